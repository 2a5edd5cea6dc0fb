// The logo's picture in the module's data, made at build time from
// assets/dirvane-logo.png: 100 x 200 pixels of red, green and blue bytes,
// rows from the top, in blocks of 8192 bytes (the last one shorter).
#ifndef DIRVANE_LOGO_DATA_H
#define DIRVANE_LOGO_DATA_H

inline constexpr int LogoWidth = 100;
inline constexpr int LogoHeight = 200;
inline constexpr int LogoBytesPerPixel = 3;
inline constexpr int LogoBlockSize = 8192;
inline constexpr int LogoBlockCount = 8;

extern const unsigned char *const LogoBlocks[LogoBlockCount];

#endif
