// The About panel: the logo on the left and, beside it, centred lines of
// text with coloured titles, blank lines and dividers.  Built, shown and
// destroyed afresh at every press of "About".
#ifndef DIRVANE_ABOUT_PANEL_H
#define DIRVANE_ABOUT_PANEL_H

#include "plugin/host/host_services.h"
#include "plugin/panels/about/logo_image.h"

class AboutPanel {
public:
    // Builds and sizes the panel for the lines (ended by a null entry) and,
    // when asked, opens it centred over the parent (the screen when none);
    // then returns only once the user has closed it.
    AboutPanel(const HostServices &host, const char *productName, const char *const *lines, PanelID parent,
               bool openNow);
    ~AboutPanel();
    AboutPanel(const AboutPanel &) = delete;
    AboutPanel &operator=(const AboutPanel &) = delete;

    // False when the host could not create the panel.
    bool Created() const { return Panel != nullptr; }
    PanelID Handle() const { return Panel; }

    // Centres the panel, opens it and runs its events until it closes.
    void Open();

    // The panel's callbacks, reached through its user data.
    static void HOST_CALL Draw(PanelID panel, void *userData, int drawMode);
    static int HOST_CALL Keys(PanelID panel, void *userData, unsigned short key);

private:
    int TextHeight() const;
    void Measure(int &contentHeight, int &widest);
    void DrawLines() const;

    const HostServices &Host;
    PanelID Panel = nullptr;
    PanelID Parent;
    const char *const *Lines;
    int TopMargin = 10;
    LogoImage Logo;
};

// The "About" handler: shows Dirvane's About panel over the main panel.
void HOST_CALL ShowAbout(ControlID control, void *userData);

#endif
