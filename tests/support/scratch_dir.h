// A fresh, uniquely named directory under the system's temp directory for
// one test, removed with everything in it when the object goes.  Paths are
// UTF-8 and may name anything the system can hold.  One implementation per
// system: scratch_dir_windows.cpp and scratch_dir_posix.cpp.
#pragma once

#include <cstdint>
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

    // The directory as the system's path, without a trailing separator.
    const std::string &Path() const { return path_; }

    // The path of something inside: Path(), a separator, then the relative
    // text.  The relative text separates its levels with backslashes, which
    // on POSIX systems become slashes.
    std::string Inside(std::string_view relative) const;

    // Makes a directory inside, and any missing above it; its path (see
    // Inside).  A directory that cannot be made shows when the test uses it.
    std::string MakeDir(std::string_view relative) const;

    // Makes an empty file inside; false when it cannot.
    bool MakeFile(std::string_view relative) const;

    // Makes a file inside of the size without writing a byte of it: only
    // its length is set, which leaves it sparse (it costs no disk) where the
    // file system can, as under Wine; false when it cannot.
    bool MakeSparseFile(std::string_view relative, std::uint64_t size) const;

    // Writes a file inside with exactly these bytes; false when it cannot.
    bool Write(std::string_view relative, std::string_view bytes) const;

    // The bytes of a file inside; none when it cannot be read.
    std::optional<std::string> Read(std::string_view relative) const;

    // Everything below the directory, as sorted paths relative to it with
    // backslashes (a\b) on every system, directories and files alike, at any
    // depth.
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};
