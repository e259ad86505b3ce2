/*
 * Swaps one entry in the import address table of the running executable, so that its calls to a
 * library function land elsewhere. RedirectImport follows the PE headers to the import
 * descriptors, finds the library and then the function by name. TImportCounter calls it once to
 * install its counting function and again with the saved address to undo that.
 */
#include "support/graphics/ImportCounter.h"

#include <cstring>

namespace Nuvrel::Testing
{

bool RedirectImport(const char* library, const char* function, void* replacement, void** original)
{
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
    {
        return false;
    }
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
         ++entry)
    {
        // Without OriginalFirstThunk there are no names to search, since the loader overwrites the
        // FirstThunk table with addresses.
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), library) != 0 || !entry->OriginalFirstThunk)
        {
            continue;
        }
        const auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
        auto* address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        // The two tables run in parallel, so both pointers must advance together, also past the
        // entries that are skipped.
        for (; name->u1.AddressOfData; ++name, ++address)
        {
            // An import by ordinal holds a number in place of a name.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
            {
                continue;
            }
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0)
            {
                continue;
            }
            DWORD protection = 0;
            if (!VirtualProtect(&address->u1.Function, sizeof address->u1.Function, PAGE_READWRITE, &protection))
            {
                return false;
            }
            *original = reinterpret_cast<void*>(address->u1.Function);
            // The old address is stored before this, because the replacement may call through it
            // as soon as the entry changes.
            address->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
            VirtualProtect(&address->u1.Function, sizeof address->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

} // namespace Nuvrel::Testing
