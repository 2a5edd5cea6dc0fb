#include "scene_check.h"

namespace {

bool Counts(const CheckedReference &reference)
{
    return reference.Reference.Kind == ReferenceKind::Object || reference.Reference.Kind == ReferenceKind::Image;
}

} // namespace

bool Missing(const CheckedReference &reference)
{
    return Counts(reference) && (!reference.Path || reference.Exists == false);
}

bool Outside(const CheckedReference &reference)
{
    return Counts(reference) && reference.Path && !reference.Inside;
}

bool Unanswered(const CheckedReference &reference)
{
    return Counts(reference) && reference.Path && !reference.Exists;
}
