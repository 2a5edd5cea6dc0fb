/*
 * Tells which references would fail a render, and in which way; IsProblem joins the three ways.
 */
#include "scene_check.h"

bool NeededByRender(const CheckedReference &reference)
{
    return reference.Reference.Kind == ReferenceKind::Object || reference.Reference.Kind == ReferenceKind::Image;
}

bool Missing(const CheckedReference &reference)
{
    // An empty Exists is not equal to false, so a test without an answer is left to Unanswered.
    return NeededByRender(reference) && (!reference.Path || reference.Exists == false);
}

bool Outside(const CheckedReference &reference)
{
    // Exists plays no part here, so one reference can be both outside and missing.
    return NeededByRender(reference) && reference.Path && !reference.Inside;
}

bool Unanswered(const CheckedReference &reference)
{
    return NeededByRender(reference) && reference.Path && !reference.Exists;
}

bool IsProblem(const CheckedReference &reference)
{
    return Missing(reference) || Outside(reference) || Unanswered(reference);
}
