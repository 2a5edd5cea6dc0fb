/*
 * Copies texts into owned buffers, with SetString building on DupString and leaving the slot at
 * none for empty input.
 */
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
    OwnedText copy;
    copy.text_.reset(new (std::nothrow) char[text.size() + 1]);
    if (copy.text_) {
        std::memcpy(copy.text_.get(), text.data(), text.size());
        copy.text_[text.size()] = '\0';
        copy.size_ = text.size();
    }
    return copy;
}

void SetString(OwnedText &slot, const char *text)
{
    SetString(slot, text ? std::string_view(text) : std::string_view());
}

void SetString(OwnedText &slot, std::string_view text)
{
    // The old buffer is freed before the copy is made, so text must not view the slot's own
    // contents.
    slot.reset();
    if (!text.empty())
        slot = DupString(text);
}
