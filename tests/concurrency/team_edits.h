// What a team does to its shared catalogue, round by round: the pipelines'
// runs of dirvane and the artist's edits in the manager panel.
#pragma once

#include "concurrency/expected_catalogue.h"
#include "support/scratch_dir.h"

#include <optional>
#include <string>
#include <vector>

// dirvane's command and arguments for the edit (after "--config FILE").
std::vector<std::string> DirvaneArguments(const CatalogueEdit &edit);

// The edit as a pipeline runs it, for the messages: dirvane rename 'A' 'B'.
std::string DirvaneCommand(const CatalogueEdit &edit);

// One pipeline's entry: each round it adds an entry, renames it the round
// after and removes it the round after that.  The pipelines start at
// different steps (those that start by renaming or removing with an entry
// in the file from the start), so every round adds, renames and removes.
class Pipeline {
public:
    Pipeline(int number, const ScratchDir &jobs);

    // The entry the file holds for the pipeline before the first round.
    std::optional<CatalogueEdit> Seed() const;

    // The edit of the round, whose outcome the next round builds on.
    CatalogueEdit Next(int round);

private:
    int number_;
    const ScratchDir &jobs_;
    std::string name_; // the entry's name; empty when it has none
    std::string path_;
};

// The artist's entries: each round the manager adds one, after renaming (in
// odd rounds) or removing (in even rounds) the one it added the round before.
// Their directories exist: closing the manager switches to the entry
// selected, the one it added last.
class Artist {
public:
    explicit Artist(const ScratchDir &jobs) : jobs_(jobs) {}

    std::vector<CatalogueEdit> Edits(int round);

private:
    const ScratchDir &jobs_;
    std::optional<CatalogueEdit> added_; // the entry added the round before
};

// The manager's script for the edits, in Modify mode; the rows of the
// entries it renames or removes are their places in the catalogue as read.
// None when an entry to change is not in it.
std::optional<std::vector<std::string>> ManagerScript(const std::vector<CatalogueEdit> &edits,
                                                      const std::vector<SettingsEntry> &read);
