// The XML library's start when the heap refuses it a block: a read may fail then, but the next one reads as ever.

#include "support/SkinEngine/TracingParser.h"
#include "support/TimeLimit.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;

using PlainNew = void* (*)(std::size_t);
using NoThrowNew = void* (*)(std::size_t, const std::nothrow_t&) noexcept;

PlainNew originalNew = nullptr;
PlainNew originalArrayNew = nullptr;
NoThrowNew originalNoThrowNew = nullptr;

thread_local int allowance = -1; // Below 0: this thread is given every block.
thread_local bool refused = false;

bool Refuses()
{
    if (allowance < 0 || allowance-- > 0)
        return false;
    refused = true;
    return true;
}

/// Whether the heap gives the block. When it refuses, the handler of `operator new` is called to make room and the
/// block is asked for again, as `operator new` does; false if there is no handler.
bool IsGiven()
{
    while (Refuses())
    {
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            return false;
        handler();
    }
    return true;
}

void* RefusingNew(std::size_t size)
{
    if (!IsGiven())
        throw std::bad_alloc();
    return originalNew(size);
}

void* RefusingArrayNew(std::size_t size)
{
    if (!IsGiven())
        throw std::bad_alloc();
    return originalArrayNew(size);
}

void* RefusingNoThrowNew(std::size_t size, const std::nothrow_t& tag) noexcept
{
    try
    {
        return IsGiven() ? originalNoThrowNew(size, tag) : nullptr;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

/// Makes the heap refuse, on demand, a block that the XML library asks for with `operator new`, or that this program
/// asks for with the no-throw `operator new`, as a heap does that runs out of memory. Their calls go through the slots
/// of the modules' global offset tables, which are turned to the functions here; every other allocation goes on as it
/// was.
///
/// Only one may exist at a time. It puts the slots back when it goes.
class CRefusingLibraryHeap
{
public:
    CRefusingLibraryHeap() { dl_iterate_phdr(&CRefusingLibraryHeap::Hook, this); }
    CRefusingLibraryHeap(const CRefusingLibraryHeap&) = delete;
    CRefusingLibraryHeap& operator=(const CRefusingLibraryHeap&) = delete;

    ~CRefusingLibraryHeap()
    {
        Refill();
        for (const auto& [slot, original] : replaced)
            *slot = original;
    }

    /// Whether both the library's and this program's calls were found.
    bool IsHooked() const { return hookedLibrary && hookedProgram; }

    /// This thread is given `allowed` more of those blocks, and the next one is refused; the others are given.
    void RefuseAfter(int allowed)
    {
        refused = false;
        allowance = allowed;
    }
    void Refill() { allowance = -1; }
    bool HasRefused() const { return refused; }

private:
    static int Hook(dl_phdr_info* module, std::size_t, void* self)
    {
        auto& heap = *static_cast<CRefusingLibraryHeap*>(self);
        const std::string_view name = module->dlpi_name;
        if (name.empty())
            heap.hookedProgram = heap.Replace(*module, "_ZnwmRKSt9nothrow_t", &RefusingNoThrowNew, originalNoThrowNew);
        else if (name.find("libxerces-c") != std::string_view::npos)
            heap.hookedLibrary = heap.Replace(*module, "_Znwm", &RefusingNew, originalNew) &&
                                 heap.Replace(*module, "_Znam", &RefusingArrayNew, originalArrayNew);
        return 0;
    }

    /// Turns the module's calls of the function named `symbol` to `replacement`, and keeps the function in `original`.
    template <class Function>
    bool Replace(const dl_phdr_info& module, const char* symbol, Function replacement, Function& original)
    {
        // Not what the slot holds: until a first call, a program that binds lazily finds there what binds it.
        original = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, symbol));
        bool found = false;
        for (void** const slot : FindSlots(module, symbol))
        {
            // The table is read-only once the loader has filled it. It stays writable: nothing else writes to it.
            const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            void* const page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(slot) & ~(pageSize - 1));
            if (mprotect(page, pageSize, PROT_READ | PROT_WRITE) != 0)
                return false;
            replaced.emplace_back(slot, *slot);
            *slot = reinterpret_cast<void*>(replacement);
            found = true;
        }
        return found && original;
    }

    /// The slots through which `module` calls or takes the address of `symbol`.
    static std::vector<void**> FindSlots(const dl_phdr_info& module, std::string_view symbol)
    {
        const ElfW(Dyn)* dynamic = nullptr;
        for (int index = 0; index < module.dlpi_phnum; ++index)
        {
            if (module.dlpi_phdr[index].p_type == PT_DYNAMIC)
                dynamic = reinterpret_cast<const ElfW(Dyn)*>(module.dlpi_addr + module.dlpi_phdr[index].p_vaddr);
        }
        if (!dynamic)
            return {};

        // The loader has made most of these addresses absolute; a few loaders leave them relative to the module.
        const auto address = [&](ElfW(Addr) value) {
            return value < module.dlpi_addr ? value + module.dlpi_addr : value;
        };
        const ElfW(Sym)* symbols = nullptr;
        const char* names = nullptr;
        std::pair<const ElfW(Rela)*, std::size_t> tables[2] = {};
        for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry)
        {
            switch (entry->d_tag)
            {
            case DT_SYMTAB:
                symbols = reinterpret_cast<const ElfW(Sym)*>(address(entry->d_un.d_ptr));
                break;
            case DT_STRTAB:
                names = reinterpret_cast<const char*>(address(entry->d_un.d_ptr));
                break;
            case DT_JMPREL:
                tables[0].first = reinterpret_cast<const ElfW(Rela)*>(address(entry->d_un.d_ptr));
                break;
            case DT_PLTRELSZ:
                tables[0].second = entry->d_un.d_val / sizeof(ElfW(Rela));
                break;
            case DT_RELA:
                tables[1].first = reinterpret_cast<const ElfW(Rela)*>(address(entry->d_un.d_ptr));
                break;
            case DT_RELASZ:
                tables[1].second = entry->d_un.d_val / sizeof(ElfW(Rela));
                break;
            default:
                break;
            }
        }
        std::vector<void**> slots;
        for (const auto& [relocations, count] : tables)
        {
            for (std::size_t index = 0; symbols && names && relocations && index < count; ++index)
            {
                const ElfW(Rela)& relocation = relocations[index];
                const auto type = ELF64_R_TYPE(relocation.r_info);
                if ((type == R_X86_64_JUMP_SLOT || type == R_X86_64_GLOB_DAT) &&
                    symbol == names + symbols[ELF64_R_SYM(relocation.r_info)].st_name)
                    slots.push_back(reinterpret_cast<void**>(module.dlpi_addr + relocation.r_offset));
            }
        }
        return slots;
    }

    std::vector<std::pair<void**, void*>> replaced;
    bool hookedLibrary = false;
    bool hookedProgram = false;
};

struct XmlStartOnAHostileHeapTest : Test, Testing::CTracingParser
{
    CRefusingLibraryHeap heap;
};

TEST_F(XmlStartOnAHostileHeapTest, AReadThatTheHeapRefusedABlockLeavesEveryLaterReadAsItWouldBe)
{
    // Two starts of the library for each block that it asks for, thousands of them: well over half a minute under the
    // sanitizers on an idle machine, and several times as long on a busy one.
    Testing::AllowTestTime(std::chrono::minutes{8});
    ASSERT_TRUE(heap.IsHooked());
    const std::string document = "<A x='1'><B/></A>";

    // Each read starts the library and shuts it down again, so the blocks refused in turn are those of the start first.
    int allowed = 0;
    int failedReads = 0;
    for (bool wasRefused = true; wasRefused; ++allowed)
    {
        SCOPED_TRACE(testing::Message() << "block " << allowed << " refused");
        heap.RefuseAfter(allowed);
        const bool read = ParseBody(document);
        wasRefused = heap.HasRefused();
        heap.Refill();
        if (!read)
        {
            ++failedReads;
            EXPECT_THAT(GetMessages(), Contains(HasSubstr("Out of memory")));
        }

        ASSERT_TRUE(ParseBody(document)) << testing::PrintToString(GetMessages());
        ASSERT_EQ(trace, "(A x=1(B))");
    }
    std::printf("%d blocks refused in turn, %d reads failed\n", allowed, failedReads);
    EXPECT_GT(allowed, 1'000) << "The library's start takes thousands of blocks";
    EXPECT_GT(failedReads, 0) << "A read whose start cannot have its reserve fails";
}

} // namespace
} // namespace Nuvrel::AppEngine
