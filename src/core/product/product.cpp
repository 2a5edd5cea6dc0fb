/*
 * Builds the main panel's title from the product's text constants.
 */
#include "core/product/product.h"

std::string MainPanelTitle()
{
    return std::string(ProductNameAndVersion) + " - " + ProductCopyright;
}
