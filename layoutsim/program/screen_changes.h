// What a command of the prompt changed on screen: the panels opened and
// closed, the controls whose value, text, rows, drawing or state changed,
// the messages and file requests shown, Layout's content directory and scene.
#ifndef LAYOUTSIM_PROGRAM_SCREEN_CHANGES_H
#define LAYOUTSIM_PROGRAM_SCREEN_CHANGES_H

#include <optional>
#include <string>
#include <vector>

#include "layoutsim/host.h"

namespace layoutsim {

struct Screen {
    std::vector<PanelView> panels;
    std::optional<std::string> contentDir;
    std::optional<std::string> scene;
    std::size_t transcriptLines = 0;
};

Screen lookAtScreen(Host &host);

// One line for each change from before to after, none when nothing changed.
std::vector<std::string> screenChanges(const Screen &before, const Screen &after,
                                       const std::vector<std::string> &transcript);

}  // namespace layoutsim

#endif
