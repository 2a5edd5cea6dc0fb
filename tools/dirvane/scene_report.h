// dirvane scene's output: a line for each reference, problems first, then
// a summary line; or one JSON object.
#ifndef DIRVANE_SCENE_REPORT_H
#define DIRVANE_SCENE_REPORT_H

#include "scene_check.h"

#include <string>

std::string SceneText(const SceneCheck &check);
std::string SceneJson(const SceneCheck &check);

#endif
