// A module unloaded by its host while a call of its own is still out on a
// worker stays loaded until that worker has ended, then goes: the late
// answer never runs code of an unloaded module.
#include "support/wide_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace {

bool Loaded(const std::wstring &path)
{
    return GetModuleHandleW(path.c_str()) != nullptr;
}

TEST(WorkerModule, StaysLoadedWhileItsCallIsOutAndGoesWhenItEnds)
{
    std::string path = HELD_WORKER_MODULE;
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::wstring module = Wide(path);
    const HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(gate, nullptr);
    const HMODULE loaded = LoadLibraryW(module.c_str());
    ASSERT_NE(loaded, nullptr);
    using StartHeldCall = bool (*)(HANDLE);
    const auto start =
        reinterpret_cast<StartHeldCall>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, "StartHeldCall")));
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start(gate));
    FreeLibrary(loaded);
    EXPECT_TRUE(Loaded(module));

    SetEvent(gate);
    // The worker lets go of the module with its last call; a minute is far
    // more than it takes.
    for (int tries = 0; tries < 6000 && Loaded(module); ++tries)
        Sleep(10);
    EXPECT_FALSE(Loaded(module));
    CloseHandle(gate);
}

} // namespace
