// The product's name, version and addresses, as the panels show them.
#ifndef DIRVANE_PRODUCT_H
#define DIRVANE_PRODUCT_H

#include <string>

constexpr const char *ProductName = "Dirvane";
constexpr const char *ProductVersion = DIRVANE_VERSION_TEXT;
constexpr const char *ProductNameAndVersion = "Dirvane " DIRVANE_VERSION_TEXT;
constexpr const char *ProductCopyright = "Copyright (c) 2026 the Dirvane authors";
constexpr const char *ProductWebAddress = "https://dirvane.org";
constexpr const char *ProductContactAddress = "support@dirvane.org";

// "Dirvane 1.0.0 - Copyright (c) 2026 the Dirvane authors"
std::string MainPanelTitle();

#endif
