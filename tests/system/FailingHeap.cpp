#include "FailingHeap.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string_view>

namespace SystemTesting
{
namespace
{

using Malloc = void*(__cdecl*)(std::size_t);
using Calloc = void*(__cdecl*)(std::size_t, std::size_t);
using Realloc = void*(__cdecl*)(void*, std::size_t);
using Free = void(__cdecl*)(void*);

Malloc originalMalloc = nullptr;
Calloc originalCalloc = nullptr;
Realloc originalRealloc = nullptr;
Free originalFree = nullptr;

std::atomic<DWORD> refusingThread{0};
std::atomic<int> allowance{0};
std::atomic<bool> refused{false};
std::atomic<bool> budgeted{false};
std::atomic<std::ptrdiff_t> budget{0}; // What is left, while budgeted.

/// Whether the block of `size`, which takes the place of one of `freed`, is refused.
bool Refuses(std::size_t size, std::size_t freed = 0)
{
    if (refusingThread.load() != GetCurrentThreadId())
        return false;
    if (budgeted)
    {
        const auto growth = static_cast<std::ptrdiff_t>(size) - static_cast<std::ptrdiff_t>(freed);
        if (growth <= budget)
        {
            budget -= growth;
            return false;
        }
    }
    else if (allowance.fetch_sub(1) != 0)
        return false;
    refused = true;
    return true;
}

void* __cdecl FailingMalloc(std::size_t size)
{
    return Refuses(size) ? nullptr : originalMalloc(size);
}

void* __cdecl FailingCalloc(std::size_t count, std::size_t size)
{
    return Refuses(count * size) ? nullptr : originalCalloc(count, size);
}

void* __cdecl FailingRealloc(void* block, std::size_t size)
{
    return size > 0 && Refuses(size, block ? _msize(block) : 0) ? nullptr : originalRealloc(block, size);
}

void __cdecl FailingFree(void* block)
{
    if (block && budgeted && refusingThread.load() == GetCurrentThreadId())
        budget += static_cast<std::ptrdiff_t>(_msize(block));
    originalFree(block);
}

/// The slot of the import address table through which `module` calls `function` of the runtime, or null.
void** FindImport(HMODULE module, std::string_view function)
{
    auto* const base = reinterpret_cast<std::byte*>(module);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos.e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         directory.VirtualAddress && import->Name; ++import)
    {
        if (_stricmp(reinterpret_cast<const char*>(base + import->Name), "msvcrt.dll") != 0)
            continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (function == reinterpret_cast<const char*>(name->Name))
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

template <class Function>
bool Replace(HMODULE module, std::string_view name, Function replacement, Function* original)
{
    void** const slot = FindImport(module, name);
    DWORD protection = 0;
    if (!slot || !VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
        return false;
    if (original)
        *original = reinterpret_cast<Function>(*slot);
    *slot = reinterpret_cast<void*>(replacement);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

} // namespace

CFailingHeap::CFailingHeap(HMODULE library) : library(library)
{
    hooked = library && Replace(library, "malloc", &FailingMalloc, &originalMalloc) &&
             Replace(library, "calloc", &FailingCalloc, &originalCalloc) &&
             Replace(library, "realloc", &FailingRealloc, &originalRealloc) &&
             Replace(library, "free", &FailingFree, &originalFree);
}

CFailingHeap::~CFailingHeap()
{
    Refill();
    if (originalMalloc)
        Replace<Malloc>(library, "malloc", originalMalloc, nullptr);
    if (originalCalloc)
        Replace<Calloc>(library, "calloc", originalCalloc, nullptr);
    if (originalRealloc)
        Replace<Realloc>(library, "realloc", originalRealloc, nullptr);
    if (originalFree)
        Replace<Free>(library, "free", originalFree, nullptr);
}

void CFailingHeap::RefuseAfter(int allowed)
{
    refused = false;
    budgeted = false;
    allowance = allowed;
    refusingThread = GetCurrentThreadId();
}

void CFailingHeap::LeaveOnly(std::size_t bytes)
{
    refused = false;
    budget = static_cast<std::ptrdiff_t>(bytes);
    budgeted = true;
    refusingThread = GetCurrentThreadId();
}

void CFailingHeap::Refill()
{
    refusingThread = 0;
}

bool CFailingHeap::HasRefused() const
{
    return refused;
}

} // namespace SystemTesting
