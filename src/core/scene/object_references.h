// The image files a LightWave object names, read from its bytes.
#ifndef DIRVANE_OBJECT_REFERENCES_H
#define DIRVANE_OBJECT_REFERENCES_H

#include "core/scene/file_reference.h"

#include <string_view>

// An object is an IFF FORM of type LWOB or LWLO (images named in its
// surfaces), LWO2 or LWO3 (images named in its clips).  Any other bytes
// are not an object, and the notes say why.  A damaged or cut object gives
// what could be read, and the notes say where the rest was lost; the work
// is bounded by the bytes' length, whatever sizes the file declares.
FileReading ReadObjectReferences(std::string_view bytes);

#endif
