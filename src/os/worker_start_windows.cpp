// Starting a worker on Windows.  The thread pins the module holding this
// code before it starts and lets go of it with its very last call, so that
// the module (the plug-in, which the host may unload at any moment) is never
// unloaded under a worker still out on a slow call.
#include "os/worker_start.h"

#include <windows.h>

#include <memory>

namespace {

struct Worker {
    HMODULE Module;
    std::function<void()> Body;
};

// A worker's stack: a reservation, committed as it is used; the calls it
// makes need little.
constexpr SIZE_T WorkerStack = 256 * 1024;

DWORD WINAPI RunWorker(void *parameter)
{
    HMODULE module = nullptr;
    {
        const std::unique_ptr<Worker> worker(static_cast<Worker *>(parameter));
        module = worker->Module;
        worker->Body();
    }
    FreeLibraryAndExitThread(module, 0);
}

} // namespace

bool StartWorker(std::function<void()> body)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&RunWorker), &module))
        return false;
    auto worker = std::make_unique<Worker>(Worker{module, std::move(body)});
    const HANDLE thread =
        CreateThread(nullptr, WorkerStack, RunWorker, worker.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) {
        FreeLibrary(module);
        return false;
    }
    worker.release();
    CloseHandle(thread);
    return true;
}
