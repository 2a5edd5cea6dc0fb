// The benchmark's files: a scratch folder under the system's temp folder
// with a real content directory for every entry of the largest catalogue,
// and one settings directory per catalogue size.  Removed when it goes.
#ifndef DIRVANE_BENCH_TREE_H
#define DIRVANE_BENCH_TREE_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// One catalogue of the benchmark: the settings directory holding its
// Dirvane.cfg, and what a run on it must end with.
struct BenchCatalogue {
    std::size_t Entries = 0;
    std::string SettingsDir;
    std::string ConfigPath;
    std::string Bytes;       // what Dirvane.cfg holds
    std::string ContentDir;  // Layout's content directory: the first entry's
    std::string MarkedDir;   // the quick-switch entry's directory: the last entry's
    // The variables the catalogue's variable entries name, with their values.
    std::vector<std::pair<std::string, std::string>> Variables;
};

class BenchTree {
public:
    // Makes the scratch folder and the content directories of `largest`
    // entries; throws std::runtime_error when it cannot.
    explicit BenchTree(std::size_t largest);
    ~BenchTree();
    BenchTree(const BenchTree &) = delete;
    BenchTree &operator=(const BenchTree &) = delete;

    // Writes the settings file of the first `entries` entries into a settings
    // directory of its own, byte for byte as Dirvane writes it, so that
    // closing the manager without a change leaves it alone.  Four entries in five name their directory, the
    // fifth (index 2, 7, 12, ...) names a variable set to its directory; the
    // last entry carries the quick-switch mark.
    BenchCatalogue Catalogue(std::size_t entries) const;

    // A settings directory without a settings file.
    std::string EmptySettingsDir() const;

    // The folder under which further settings directories may be made.
    const std::string &SettingsRoot() const { return Root; }

private:
    std::string Root;
};

// Sets a catalogue's variables in this process's environment for one scope.
class ScopedVariables {
public:
    explicit ScopedVariables(const std::vector<std::pair<std::string, std::string>> &variables);
    ~ScopedVariables();
    ScopedVariables(const ScopedVariables &) = delete;
    ScopedVariables &operator=(const ScopedVariables &) = delete;

private:
    std::vector<std::string> Names;
};

#endif
