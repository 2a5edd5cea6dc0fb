// The files a LightWave scene (LWSC, versions 1 to 5 and, with the same
// keywords, any later one) refers to: objects, images, the radiosity cache
// and the render's outputs, each with its line.
//
// How the text is taken:
// - An unquoted value (LoadObject, BGImage, SaveRGBImagesPrefix…) is the
//   rest of the line after the keyword's fixed leading tokens and the one
//   blank after each, kept exactly as written: blanks at its end stay, as
//   whether Layout keeps them is not known (Windows passes over blanks at
//   the end of a name when it opens or tests the file, so the test finds
//   the file either way).  A value of blanks alone names no file.
// - A quoted value inside blocks (Still "path") loses its quotes; one whose
//   text holds a quote is passed over, as the escape for it is not known.
// - A plug-in's data ("Plugin <class> <index> <server>" to "EndPlugin") is
//   read only for a Still value and an "IMAGEFILE <length> @<path>" line;
//   its other lines are passed over, except those of numbers and braces
//   alone.  An EndPlugin with no Plugin open is ignored.
// - A clip whose source is not a Still (a sequence, an animation) and any
//   ImageSequenceInfo line are passed over: their syntax is not known.
// - ImageEditorData's ClipObject names are the names of images loaded
//   elsewhere, not paths: neither referred to nor passed over.
// - A v1/v2 motion name other than "(unnamed)" is passed over: whether it
//   can name a motion file is not known.
#ifndef DIRVANE_SCENE_REFERENCES_H
#define DIRVANE_SCENE_REFERENCES_H

#include "core/scene/file_reference.h"

#include <string_view>

FileReading ReadSceneReferences(std::string_view bytes);

#endif
