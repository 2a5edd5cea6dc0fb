// The three-way merge on any three settings files the reader reads to the
// end, given as one input cut in three at NUL bytes (base, ours, theirs; the
// last part takes the rest).  The merge must never crash, overflow or hang;
// what it gives must write and read back the same; every entry a side added
// must be in it (an entry a side holds n more times than base, at least n
// times); and a side that changed nothing must give the other side whole,
// as must two sides that made the same change.
#include "core/settings/settings_document.h"
#include "core/settings/settings_merge.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

std::size_t Count(const std::vector<SettingsEntry> &entries, const SettingsEntry &entry)
{
    return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), entry));
}

// Every entry the side holds more often than base, as often at least.
void RequireAdditions(const SettingsDocument &base, const SettingsDocument &side, const SettingsDocument &merged)
{
    for (const SettingsEntry &entry : side.Entries) {
        const std::size_t inSide = Count(side.Entries, entry);
        const std::size_t inBase = Count(base.Entries, entry);
        Require(inSide <= inBase || Count(merged.Entries, entry) >= inSide - inBase);
    }
}

void CheckMerge(const SettingsDocument &base, const SettingsDocument &ours, const SettingsDocument &theirs)
{
    const SettingsMerge merge = MergeSettingsDocuments(base, ours, theirs);
    const SettingsDocument &merged = merge.Document;
    Require(!merged.Failure && ReadSettingsDocument(WriteSettingsDocument(merged)) == merged);
    RequireAdditions(base, ours, merged);
    RequireAdditions(base, theirs, merged);
    if (theirs == base)
        Require(merged == ours && merge.BothVersionsKept == 0);
    if (ours == base)
        Require(merged == theirs && merge.BothVersionsKept == 0);
    if (ours == theirs)
        Require(merged == ours && merge.BothVersionsKept == 0);
}

// The next part of the input, up to a NUL byte or, for the last, the end.
std::string_view NextPart(std::string_view &rest, bool last)
{
    const std::size_t end = last ? rest.size() : rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + (last ? 0 : 1));
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    const SettingsDocument base = ReadSettingsDocument(NextPart(rest, false));
    const SettingsDocument ours = ReadSettingsDocument(NextPart(rest, false));
    const SettingsDocument theirs = ReadSettingsDocument(NextPart(rest, true));
    if (base.Failure || ours.Failure || theirs.Failure)
        return 0;
    CheckMerge(base, ours, theirs);
    CheckMerge(base, ours, base);
    CheckMerge(base, base, theirs);
    CheckMerge(base, ours, ours);
    return 0;
}
