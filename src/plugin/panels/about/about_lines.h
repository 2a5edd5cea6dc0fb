// What the About panel shows beside the logo: text lines and markup tags.
#ifndef DIRVANE_ABOUT_LINES_H
#define DIRVANE_ABOUT_LINES_H

// The tags, recognised in any case: a colour for the lines after them, a
// blank line, a divider.
inline constexpr const char *YellowTag = "<YELLOW>";
inline constexpr const char *BlackTag = "<BLACK>";
inline constexpr const char *BlankLineTag = "<VTAB>";
inline constexpr const char *DividerTag = "<HDIV>";

// Dirvane's table, ended by a null entry.
extern const char *const AboutLines[];

#endif
