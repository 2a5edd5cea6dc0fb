// A fresh, uniquely named directory under the Windows temp directory for one
// test, removed with everything in it when the object goes.  Paths are UTF-8
// and may name anything the system can hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScratchDir {
public:
    // Throws std::runtime_error when no directory can be made.
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    // The directory as a Windows path, without a trailing backslash.
    const std::string &Path() const { return path_; }

    // The path of something inside: Path(), a backslash, then the relative text.
    std::string Inside(std::string_view relative) const;

    // Makes an empty file inside; false when it cannot.
    bool MakeFile(std::string_view relative) const;

    // Writes a file inside with exactly these bytes; false when it cannot.
    bool Write(std::string_view relative, std::string_view bytes) const;

    // The bytes of a file inside; none when it cannot be read.
    std::optional<std::string> Read(std::string_view relative) const;

    // Everything below the directory, as sorted paths relative to it with
    // backslashes (a\b), directories and files alike, at any depth.
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};
