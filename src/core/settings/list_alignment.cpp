#include "core/settings/list_alignment.h"

#include <algorithm>

namespace {

// The positions, within the middle, of the items the other middle holds too:
// the others can match nothing, so the table leaves them out.
std::vector<std::size_t> SharedItems(std::span<const std::uint32_t> middle, std::span<const std::uint32_t> other)
{
    std::vector<std::uint32_t> held(other.begin(), other.end());
    std::sort(held.begin(), held.end());
    std::vector<std::size_t> shared;
    for (std::size_t i = 0; i < middle.size(); ++i)
        if (std::binary_search(held.begin(), held.end(), middle[i]))
            shared.push_back(i);
    return shared;
}

// A table of the longest common run of every pair of suffixes of two lists.
class SuffixTable {
public:
    SuffixTable(const std::vector<std::uint32_t> &first, const std::vector<std::uint32_t> &second)
        : Columns(second.size() + 1), Cells((first.size() + 1) * Columns)
    {
        for (std::size_t i = first.size(); i-- > 0;)
            for (std::size_t j = second.size(); j-- > 0;)
                Cells[i * Columns + j] = first[i] == second[j] ? At(i + 1, j + 1) + 1
                                                                : std::max(At(i + 1, j), At(i, j + 1));
    }

    std::uint32_t At(std::size_t i, std::size_t j) const { return Cells[i * Columns + j]; }

private:
    std::size_t Columns;
    std::vector<std::uint32_t> Cells;
};

// Lines up the middles of the two lists, matching through `match` the
// positions of the items, counted within the middles.
template <typename Match>
void AlignMiddles(std::span<const std::uint32_t> base, std::span<const std::uint32_t> other, Match match)
{
    const std::vector<std::size_t> baseShared = SharedItems(base, other);
    const std::vector<std::size_t> otherShared = SharedItems(other, base);
    std::vector<std::uint32_t> first, second;
    for (const std::size_t i : baseShared)
        first.push_back(base[i]);
    for (const std::size_t j : otherShared)
        second.push_back(other[j]);
    const SuffixTable table(first, second);
    std::size_t i = 0, j = 0;
    while (i < first.size() && j < second.size()) {
        if (first[i] == second[j])
            match(baseShared[i++], otherShared[j++]);
        else if (table.At(i + 1, j) >= table.At(i, j + 1))
            ++i;
        else
            ++j;
    }
}

} // namespace

ListAlignment AlignLists(std::span<const std::uint32_t> base, std::span<const std::uint32_t> other)
{
    ListAlignment alignment{std::vector<std::optional<std::size_t>>(base.size()),
                            std::vector<std::optional<std::size_t>>(other.size())};
    const auto match = [&alignment](std::size_t inBase, std::size_t inOther) {
        alignment.ToOther[inBase] = inOther;
        alignment.ToBase[inOther] = inBase;
    };
    std::size_t start = 0;
    while (start < base.size() && start < other.size() && base[start] == other[start]) {
        match(start, start);
        ++start;
    }
    std::size_t baseEnd = base.size(), otherEnd = other.size();
    while (baseEnd > start && otherEnd > start && base[baseEnd - 1] == other[otherEnd - 1])
        match(--baseEnd, --otherEnd);
    AlignMiddles(base.subspan(start, baseEnd - start), other.subspan(start, otherEnd - start),
                 [&match, start](std::size_t inBase, std::size_t inOther) { match(start + inBase, start + inOther); });
    return alignment;
}
