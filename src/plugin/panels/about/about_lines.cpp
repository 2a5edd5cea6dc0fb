#include "plugin/panels/about/about_lines.h"

#include "core/product/product.h"

const char *const AboutLines[] = {
    YellowTag,
    ProductName,
    BlankLineTag,
    BlackTag,
    "Content Directory Switcher/Manager for Lightwave 3D",
    DividerTag,
    __DATE__, // the module's build date: "Jul  2 2002"
    ProductCopyright,
    DividerTag,
    ProductWebAddress,
    ProductContactAddress,
    nullptr,
};
