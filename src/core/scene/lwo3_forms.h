// The image files an LWO3 object names.
#ifndef DIRVANE_LWO3_FORMS_H
#define DIRVANE_LWO3_FORMS_H

#include "core/scene/file_reference.h"

#include <string_view>

// The chunks of an LWO3 object after its form type.  Every chunk has a
// four-byte size, and aggregates are forms nested in it: a clip is a FORM
// CLIP whose header chunk (its identifier four spaces) holds its index and
// whose first form is its source; a still's header chunk holds its file's
// name.  Forms are searched for clips down to a bounded depth.
void ReadLwo3Forms(std::string_view body, FileReading &reading);

#endif
