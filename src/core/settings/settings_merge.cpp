#include "core/settings/settings_merge.h"

#include "core/settings/list_alignment.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Gives each distinct entry content one number, so that lists of entries
// compare and line up as lists of numbers.
class EntryNumbering {
public:
    std::vector<std::uint32_t> Numbers(const std::vector<SettingsEntry> &entries)
    {
        std::vector<std::uint32_t> numbers;
        numbers.reserve(entries.size());
        for (const SettingsEntry &entry : entries)
            numbers.push_back(Known.try_emplace(entry, static_cast<std::uint32_t>(Known.size())).first->second);
        return numbers;
    }

private:
    struct ContentOrder {
        bool operator()(const SettingsEntry &a, const SettingsEntry &b) const
        {
            return std::tie(a.Name, a.Mode, a.Path, a.EnvVar) < std::tie(b.Name, b.Mode, b.Path, b.EnvVar);
        }
    };
    std::map<SettingsEntry, std::uint32_t, ContentOrder> Known;
};

// One side of the merge: its document, its entries lined up with base's, and
// where each of its entries stands in the result (none when dropped).
struct Side {
    Side(const SettingsDocument &document, std::vector<std::uint32_t> numbers, const std::vector<std::uint32_t> &base)
        : Document(document), Numbers(std::move(numbers)), Alignment(AlignLists(base, Numbers)),
          Landed(Numbers.size())
    {
    }

    const SettingsDocument &Document;
    std::vector<std::uint32_t> Numbers;
    ListAlignment Alignment;
    std::vector<std::optional<std::size_t>> Landed;
};

// Items [Begin, End) of one list.
struct Range {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// A stretch between two entries of base that both sides kept, in each list.
struct Stretch {
    Range Base, Ours, Theirs;
};

bool SameItems(const std::vector<std::uint32_t> &first, Range inFirst, const std::vector<std::uint32_t> &second,
               Range inSecond)
{
    return std::equal(first.begin() + static_cast<std::ptrdiff_t>(inFirst.Begin),
                      first.begin() + static_cast<std::ptrdiff_t>(inFirst.End),
                      second.begin() + static_cast<std::ptrdiff_t>(inSecond.Begin),
                      second.begin() + static_cast<std::ptrdiff_t>(inSecond.End));
}

// An entry a side added in a stretch, and the index of the entry of base
// before it in that side's list (-1 when none in the stretch).
struct Addition {
    std::size_t Index = 0;
    std::ptrdiff_t After = -1;
};

std::vector<Addition> AdditionsOf(const Side &side, Range range)
{
    std::vector<Addition> additions;
    std::ptrdiff_t after = -1;
    for (std::size_t i = range.Begin; i < range.End; ++i) {
        if (const std::optional<std::size_t> inBase = side.Alignment.ToBase[i])
            after = static_cast<std::ptrdiff_t>(*inBase);
        else
            additions.push_back({i, after});
    }
    return additions;
}

// The entries' merge, stretch by stretch along the entries both sides kept.
class EntryMerge {
public:
    EntryMerge(const std::vector<std::uint32_t> &base, Side &ours, Side &theirs) : Base(base), Ours(ours), Theirs(theirs)
    {
        Stretch next;
        for (std::size_t i = 0; i <= Base.size(); ++i) {
            const bool last = i == Base.size();
            if (!last && !(Ours.Alignment.ToOther[i] && Theirs.Alignment.ToOther[i]))
                continue;
            next.Base.End = i;
            next.Ours.End = last ? Ours.Numbers.size() : *Ours.Alignment.ToOther[i];
            next.Theirs.End = last ? Theirs.Numbers.size() : *Theirs.Alignment.ToOther[i];
            MergeStretch(next);
            if (!last)
                Theirs.Landed[next.Theirs.End] = Take(Ours, next.Ours.End);
            next = {{i + 1, 0}, {next.Ours.End + 1, 0}, {next.Theirs.End + 1, 0}};
        }
    }

    std::vector<SettingsEntry> Entries;
    std::size_t BothVersionsKept = 0;

private:
    void MergeStretch(const Stretch &stretch)
    {
        if (SameItems(Ours.Numbers, stretch.Ours, Base, stretch.Base))
            TakeAll(Theirs, stretch.Theirs);
        else if (SameItems(Theirs.Numbers, stretch.Theirs, Base, stretch.Base))
            TakeAll(Ours, stretch.Ours);
        else if (SameItems(Ours.Numbers, stretch.Ours, Theirs.Numbers, stretch.Theirs))
            TakeSameChange(stretch);
        else
            TakeBothChanges(stretch);
    }

    // Appends the side's entry at the index; returns where it stands.
    std::size_t Take(Side &side, std::size_t index)
    {
        Entries.push_back(side.Document.Entries[index]);
        side.Landed[index] = Entries.size() - 1;
        return Entries.size() - 1;
    }

    void TakeAll(Side &side, Range range)
    {
        for (std::size_t i = range.Begin; i < range.End; ++i)
            Take(side, i);
    }

    void TakeSameChange(const Stretch &stretch)
    {
        for (std::size_t k = 0; k < stretch.Ours.End - stretch.Ours.Begin; ++k)
            Theirs.Landed[stretch.Theirs.Begin + k] = Take(Ours, stretch.Ours.Begin + k);
    }

    // Base's entries of the stretch go; what each side added stays, an entry
    // both added once, in the order of both lists.
    void TakeBothChanges(const Stretch &stretch)
    {
        const std::vector<Addition> ours = AdditionsOf(Ours, stretch.Ours);
        std::multimap<std::uint32_t, std::size_t> oursUnmatched;
        for (const Addition &addition : ours)
            oursUnmatched.emplace(Ours.Numbers[addition.Index], addition.Index);
        std::vector<Addition> theirs;
        std::vector<std::pair<std::size_t, std::size_t>> addedByBoth; // theirs's index, ours's
        for (const Addition &addition : AdditionsOf(Theirs, stretch.Theirs)) {
            const auto same = oursUnmatched.lower_bound(Theirs.Numbers[addition.Index]);
            if (same != oursUnmatched.end() && same->first == Theirs.Numbers[addition.Index]) {
                addedByBoth.emplace_back(addition.Index, same->second);
                oursUnmatched.erase(same);
            } else {
                theirs.push_back(addition);
            }
        }
        if (!oursUnmatched.empty() && !theirs.empty())
            BothVersionsKept += KeptByNeither(stretch.Base);
        std::size_t o = 0, t = 0;
        while (o < ours.size() || t < theirs.size()) {
            if (t == theirs.size() || (o < ours.size() && ours[o].After <= theirs[t].After))
                Take(Ours, ours[o++].Index);
            else
                Take(Theirs, theirs[t++].Index);
        }
        for (const auto &[inTheirs, inOurs] : addedByBoth)
            Theirs.Landed[inTheirs] = Ours.Landed[inOurs];
    }

    std::size_t KeptByNeither(Range range) const
    {
        std::size_t count = 0;
        for (std::size_t i = range.Begin; i < range.End; ++i)
            count += !Ours.Alignment.ToOther[i] && !Theirs.Alignment.ToOther[i];
        return count;
    }

    const std::vector<std::uint32_t> &Base;
    Side &Ours;
    Side &Theirs;
};

// The entry a document's mark points at; none when it points outside the list.
const SettingsEntry *MarkedEntry(const SettingsDocument &document)
{
    const std::optional<std::int32_t> index = document.QuickIndex;
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= document.Entries.size())
        return nullptr;
    return &document.Entries[static_cast<std::size_t>(*index)];
}

// Whether the side moved the mark to another index or another entry.
bool MovedMark(const SettingsDocument &base, const SettingsDocument &side)
{
    const SettingsEntry *was = MarkedEntry(base);
    const SettingsEntry *is = MarkedEntry(side);
    return side.QuickIndex != base.QuickIndex || (was && is ? !(*was == *is) : was != is);
}

// The side's mark in the result: where its marked entry stands, none when
// that entry was dropped; a mark pointing outside the side's list as it is.
std::optional<std::int32_t> MarkFrom(const Side &side)
{
    if (!MarkedEntry(side.Document))
        return side.Document.QuickIndex;
    const std::optional<std::size_t> landed = side.Landed[static_cast<std::size_t>(*side.Document.QuickIndex)];
    return landed ? std::optional<std::int32_t>(static_cast<std::int32_t>(*landed)) : std::nullopt;
}

std::optional<std::int32_t> MergedMark(const SettingsDocument &base, const Side &ours, const Side &theirs)
{
    if (MovedMark(base, ours.Document))
        return MarkFrom(ours);
    if (MovedMark(base, theirs.Document))
        return MarkFrom(theirs);
    // Neither moved it: the result's list follows ours's, or theirs's where
    // ours kept base's list.
    return MarkFrom(ours.Document.Entries == base.Entries ? theirs : ours);
}

template <typename Value> const Value &Changed(const Value &base, const Value &ours, const Value &theirs)
{
    return ours != base ? ours : theirs;
}

} // namespace

SettingsMerge MergeSettingsDocuments(const SettingsDocument &base, const SettingsDocument &ours,
                                     const SettingsDocument &theirs)
{
    EntryNumbering numbering;
    const std::vector<std::uint32_t> baseNumbers = numbering.Numbers(base.Entries);
    Side oursSide(ours, numbering.Numbers(ours.Entries), baseNumbers);
    Side theirsSide(theirs, numbering.Numbers(theirs.Entries), baseNumbers);
    EntryMerge entries(baseNumbers, oursSide, theirsSide);

    SettingsMerge merge;
    SettingsDocument &document = merge.Document;
    document.RemotePath = Changed(base.RemotePath, ours.RemotePath, theirs.RemotePath);
    document.QuickIndex = MergedMark(base, oursSide, theirsSide);
    document.CreateBase = Changed(base.CreateBase, ours.CreateBase, theirs.CreateBase);
    document.CreateTemplate = Changed(base.CreateTemplate, ours.CreateTemplate, theirs.CreateTemplate);
    document.Entries = std::move(entries.Entries);
    document.UseRemotePath = Changed(base.UseRemotePath, ours.UseRemotePath, theirs.UseRemotePath);
    merge.BothVersionsKept = entries.BothVersionsKept;
    return merge;
}
