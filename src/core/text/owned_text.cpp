#include "core/text/owned_text.h"

#include <cstring>
#include <new>

OwnedText DupString(const char *text)
{
    if (!text)
        return nullptr;
    return DupString(std::string_view(text));
}

OwnedText DupString(std::string_view text)
{
    OwnedText copy(new (std::nothrow) char[text.size() + 1]);
    if (copy) {
        std::memcpy(copy.get(), text.data(), text.size());
        copy[text.size()] = '\0';
    }
    return copy;
}

void SetString(OwnedText &slot, const char *text)
{
    slot.reset();
    if (text && *text)
        slot = DupString(text);
}
