/*
 * Collects variable names from an environment block into an array that owns each as a separate
 * character array.
 */
#include "core/environment/environment_names.h"

#include "core/text/owned_text.h"
#include "os/os_services.h"

#include <string_view>

void TakeEnvVarNames(PtrArray &names)
{
    // The copy must outlive the scan, which reads it through a bare pointer.
    const std::string block = EnvironmentBlock();
    TakeEnvVarNamesFromBlock(names, block.c_str());
}

void TakeEnvVarNamesFromBlock(PtrArray &names, const char *block)
{
    FreeEnvVarNames(names);
    names.Reset(PtrArray::InitialCapacity);
    for (const char *entry = block; *entry; entry += std::string_view(entry).size() + 1) {
        const std::string_view text(entry);
        // Entries such as "=C:=C:\dir" have nothing before the first equals sign and are skipped.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        OwnedText name = DupString(text.substr(0, equals));
        // If Append fails, the name keeps its owner and is freed here.
        if (name && names.Append(name.get()))
            name.release();
    }
}

void FreeEnvVarNames(PtrArray &names)
{
    for (std::uint32_t i = 0; i < names.Count; ++i)
        delete[] names.At<char>(i);
    names.Count = 0;
}
