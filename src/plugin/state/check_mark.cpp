/*
 * Picks the list's check-mark text by host version: 6.1 gets the image, 6.0 and 7.0 the word.
 */
#include "plugin/state/check_mark.h"

#include "layout/host_interface.h"

namespace {

const char CheckMarkImage[] = "\003(i:MIMG_CHECKMARK)";
const char CheckMarkWord[] = "Yes";

} // namespace

const char *ChooseCheckMarkText(std::uint32_t productWord)
{
    const bool drawsImage = PRODUCT_MAJOR(productWord) == 6 && PRODUCT_MINOR(productWord) >= 1;
    return drawsImage ? CheckMarkImage : CheckMarkWord;
}
