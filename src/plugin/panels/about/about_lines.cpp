#include "plugin/panels/about/about_lines.h"

#include "core/product/product.h"

const char *const AboutLines[] = {
    YellowTag,
    ProductNameAndVersion,
    BlankLineTag,
    BlackTag,
    "Content Directory Switcher/Manager for Lightwave 3D",
    DividerTag,
    DIRVANE_SOURCE_DATE, // the date of the commit the module is built from: "Jul  2 2002"
    ProductCopyright,
    DividerTag,
    ProductWebAddress,
    ProductContactAddress,
    nullptr,
};
