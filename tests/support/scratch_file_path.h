// A scratch path as the standard streams open it: by its UTF-16 name on
// Windows, by its bytes elsewhere.  Private to ScratchDir.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path ScratchFilePath(const std::string &utf8);
