// The image files an LWO2 object's CLIP chunk names.
#ifndef DIRVANE_LWO2_CLIP_H
#define DIRVANE_LWO2_CLIP_H

#include "core/scene/file_reference.h"

#include <string_view>

// The data of a CLIP chunk: its index, then sub-chunks with two-byte sizes
// of which the first is the clip's source (a still, a sequence of frames,
// a movie, a colour-cycled still, or a copy of another clip, which names
// no file); the sub-chunks after it change the images, naming no file.
void ReadLwo2Clip(std::string_view data, FileReading &reading);

#endif
