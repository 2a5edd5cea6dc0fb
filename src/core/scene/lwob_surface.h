// The image files an LWOB or LWLO object's SURF chunk names.
#ifndef DIRVANE_LWOB_SURFACE_H
#define DIRVANE_LWOB_SURFACE_H

#include "core/scene/file_reference.h"

#include <string_view>

// The data of a SURF chunk: the surface's name, then sub-chunks with
// two-byte sizes; those of a texture image (TIMG), its alpha image (TALP)
// and a reflection image (RIMG) hold a file's name.  Texture and shader
// sub-chunks hold the names of texture kinds and plug-ins, not files.
void ReadLwobSurface(std::string_view data, FileReading &reading);

#endif
