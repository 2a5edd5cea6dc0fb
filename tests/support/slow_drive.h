// A folder on a real slow file server: a FUSE file system (slow_fs/, on
// Debian's libfuse 3) mounted for one test and unmounted when the object
// goes.  Every lookup in it answers after the delay; a lookup of
// anything inside its folder "dead" never answers while the drive is there.
// Files are made and read through the folder behind it, so that the test
// itself never waits on the drive.
//
// A thread held in a lookup sits in the kernel where no signal reaches it,
// so nothing that waits for it to stop, suspend or end (a host's end, Wine's
// own, a debugger) gets on until the lookup is let go: a test lets them go
// (LetHeldLookupsGo) before it ends whatever made them.
#pragma once

#include "support/scratch_dir.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SlowDrive {
public:
    explicit SlowDrive(unsigned delayMilliseconds);
    // Lets the held lookups go, if not yet, then unmounts.
    ~SlowDrive();
    SlowDrive(const SlowDrive &) = delete;
    SlowDrive &operator=(const SlowDrive &) = delete;

    // Whether it is mounted; when not, why.
    bool Mounted() const { return problem_.empty(); }
    const std::string &Problem() const { return problem_; }

    // The path of something inside, through the drive (see ScratchDir::Inside).
    std::string Inside(std::string_view relative) const;
    // The same inside the folder that never answers.
    std::string Dead(std::string_view relative) const;

    // Makes a directory, writes or reads a file, lists everything: behind
    // the drive, at once.
    std::string MakeDir(std::string_view relative) const;
    bool Write(std::string_view relative, std::string_view bytes) const;
    std::optional<std::string> Read(std::string_view relative) const;
    std::vector<std::string> Entries() const { return backing_.Entries(); }

    // Lets every lookup held in the dead folder answer, and every one to
    // come; returns once the drive says it has.
    void LetHeldLookupsGo() const;

    // Every name the drive was asked to look up so far, in the drive's own
    // form ("/dead/Team.cfg"), in order.
    std::vector<std::string> Lookups() const;

private:
    ScratchDir backing_;
    ScratchDir mount_;
    ScratchDir records_;
    std::string problem_;
};

// Why no slow drive can be had on this machine (no FUSE device), or empty.
std::string SlowDriveUnavailable();
