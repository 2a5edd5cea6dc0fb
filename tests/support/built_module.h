// The built Dirvane.p (DIRVANE_MODULE_PATH, which the test program is given)
// loaded the way Layout loads it, and unloaded when the object goes.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

class BuiltModule {
public:
    BuiltModule() : path_(DIRVANE_MODULE_PATH)
    {
        std::replace(path_.begin(), path_.end(), '/', '\\');
        module_ = LoadLibraryA(path_.c_str());
    }
    ~BuiltModule()
    {
        if (module_)
            FreeLibrary(module_);
    }
    BuiltModule(const BuiltModule &) = delete;
    BuiltModule &operator=(const BuiltModule &) = delete;

    const std::string &Path() const { return path_; }
    HMODULE Handle() const { return module_; }

    // The module's one export, as the test declares its type; null when the
    // module did not load or lacks it.
    template <class Descriptor> const Descriptor *Export() const
    {
        return module_ ? reinterpret_cast<const Descriptor *>(GetProcAddress(module_, "_mod_descrip")) : nullptr;
    }

private:
    std::string path_;
    HMODULE module_ = nullptr;
};
