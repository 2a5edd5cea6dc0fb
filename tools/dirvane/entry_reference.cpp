#include "entry_reference.h"

#include "entry_status.h"
#include "shown_text.h"
#include "tool_failure.h"

#include "core/catalogue/settings_catalogue.h"

#include <optional>
#include <string>

namespace {

// The reference, quoted, when it names the entry at the index and no other.
std::optional<std::string> ReferenceAlone(const SettingsDocument &catalogue, std::size_t index,
                                          const std::optional<std::string> &reference)
{
    if (reference && FindSettingsEntry(catalogue, *reference).Entry() == index)
        return Quoted(*reference);
    return std::nullopt;
}

// "#N" as the index of one entry and the name of another, and how to name
// each alone: the first by its name, the second by its own index, where
// those are not taken twice as well.
std::string Ambiguity(const CatalogueFile &file, std::string_view reference, const EntryLookup &lookup)
{
    const SettingsDocument &catalogue = file.Catalogue;
    const std::size_t indexed = *lookup.ByIndex;
    const std::size_t named = *lookup.ByName;
    const std::string first = "#" + std::to_string(indexed);
    const std::string second = "#" + std::to_string(named);
    const std::optional<std::string> firstAlone = ReferenceAlone(catalogue, indexed, catalogue.Entries[indexed].Name);
    const std::optional<std::string> secondAlone = ReferenceAlone(catalogue, named, second);
    const std::string both = Escaped(file.HolderPath) + ": " + Quoted(reference) + " answers to two entries, " +
                             EntryLabel(catalogue, indexed) + " by its index and " + EntryLabel(catalogue, named) +
                             " by its name; ";
    if (firstAlone && secondAlone)
        return both + "give " + *firstAlone + " for " + first + " or " + *secondAlone + " for " + second;
    if (firstAlone)
        return both + "give " + *firstAlone + " for " + first + "; " + second +
               " has no other reference, so its name must be changed in Layout";
    if (secondAlone)
        return both + "give " + *secondAlone + " for " + second + "; " + first + " has no other reference until " +
               second + " is renamed";
    return both + "neither has another reference, so the name of " + second + " must be changed in Layout";
}

} // namespace

std::size_t FindEntry(const CatalogueFile &file, std::string_view reference)
{
    const EntryLookup lookup = FindSettingsEntry(file.Catalogue, reference);
    if (lookup.Ambiguous())
        throw ToolFailure(ExitWrongUse, Ambiguity(file, reference, lookup));
    if (const std::optional<std::size_t> index = lookup.Entry())
        return *index;
    throw ToolFailure(ExitWrongUse,
                      Escaped(file.HolderPath) + ": no entry answers to " + Quoted(reference) + " (see dirvane list)");
}
