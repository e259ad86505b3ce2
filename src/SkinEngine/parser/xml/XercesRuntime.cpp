#include "SkinEngine/parser/xml/XercesRuntime.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace Nuvrel::AppEngine
{
using Resource = CExpansionBudget::Resource;
using xercesc::XMLPlatformUtils;

namespace
{
constexpr const char* MessageLanguage = "en_US";
constexpr const char* OutOfMemory = "Out of memory";
constexpr const char* FailedStart = "Unknown internal error";

/// Room for everything that one start of the library asks for, its short-lived blocks and their alignment included:
/// about 610 KB in some 4 400 blocks on Windows, and 730 KB on Linux.
constexpr std::size_t StartReserveSize = std::size_t{1} << 20;

/// Where the library takes the memory of its own tables and of what it makes outside a reader's memory.
///
/// Its blocks come from the heap. Only during a start, a block that the heap refuses is cut from the reserve that the
/// start took beforehand; those blocks are never given back one by one, and the reserve goes back to the heap as a whole
/// once the library is shut down.
///
/// Any thread that holds the library may allocate and free without a lock. The reserve changes only under the start
/// lock and while the library has no user, so each of those threads took the lock after the last change; and only the
/// thread that starts the library allocates while it starts.
class CLibraryMemory final : public xercesc::MemoryManager
{
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }

    void* allocate(XMLSize_t size) override
    {
        if (void* const block = ::operator new(size, std::nothrow))
            return block;
        if (void* const block = starting ? CutFromReserve(size) : nullptr)
            return block;
        throw xercesc::OutOfMemoryException();
    }

    void deallocate(void* block) override
    {
        if (!IsInReserve(block))
            ::operator delete(block);
    }

    /// False if the heap cannot give the reserve, and then nothing may start.
    [[nodiscard]] bool BeginStart()
    {
        reserve.reset(static_cast<std::byte*>(::operator new(StartReserveSize, std::nothrow)));
        used = 0;
        starting = reserve != nullptr;
        return starting;
    }

    /// The reserve goes back now if the start took nothing from it; otherwise with `ReturnReserve`.
    void EndStart()
    {
        starting = false;
        if (used == 0)
            ReturnReserve();
    }

    /// Once the library holds no block any more.
    void ReturnReserve() { reserve.reset(); }

private:
    void* CutFromReserve(std::size_t size)
    {
        constexpr std::size_t alignment = alignof(std::max_align_t);
        const std::size_t start = (used + alignment - 1) / alignment * alignment;
        if (!reserve || size > StartReserveSize - start)
            return nullptr;
        used = start + size;
        return reserve.get() + start;
    }

    [[nodiscard]] bool IsInReserve(const void* block) const
    {
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        const auto first = reinterpret_cast<std::uintptr_t>(reserve.get());
        return reserve && address >= first && address < first + StartReserveSize;
    }

    struct BlockDeleter
    {
        void operator()(std::byte* block) const { ::operator delete(block); }
    };

    std::unique_ptr<std::byte, BlockDeleter> reserve;
    std::size_t used = 0;
    bool starting = false;
};

/// What the start lock guards.
struct CLibraryUse
{
    std::mutex lock;
    CLibraryMemory memory;
    int users = 0;
    bool halfStarted = false; ///< For good: no user may have the library.
};

CLibraryUse& GetLibraryUse()
{
    static CLibraryUse use;
    return use;
}

/// Thrown where the library would end the process.
struct LibraryPanic
{
    xercesc::PanicHandler::PanicReasons reason;
};

class CThrowingPanicHandler final : public xercesc::PanicHandler
{
public:
    void panic(const PanicReasons reason) override { throw LibraryPanic{reason}; }
};

struct TranscodedTextDeleter
{
    void operator()(char* text) const { xercesc::XMLString::release(&text); }
};
} // namespace

CXercesUser::CXercesUser()
{
    // The library keeps it until it is shut down.
    static CThrowingPanicHandler panicHandler;

    CLibraryUse& library = GetLibraryUse();
    const std::scoped_lock guard(library.lock);
    if (library.halfStarted)
    {
        failure = FailedStart;
        return;
    }
    if (library.users == 0)
    {
        if (!library.memory.BeginStart())
        {
            failure = OutOfMemory;
            return;
        }
        try
        {
            XMLPlatformUtils::Initialize(MessageLanguage, nullptr, &panicHandler, &library.memory);
        }
        catch (...)
        {
            // Neither shut down nor started again, so what it made stays with it.
            library.memory.EndStart();
            library.halfStarted = true;
            failure = DescribeException() == OutOfMemory ? OutOfMemory : FailedStart;
            return;
        }
        library.memory.EndStart();
    }
    ++library.users;
}

CXercesUser::~CXercesUser()
{
    if (!IsInitialized())
        return;
    CLibraryUse& library = GetLibraryUse();
    const std::scoped_lock guard(library.lock);
    if (--library.users == 0)
    {
        XMLPlatformUtils::Terminate();
        library.memory.ReturnReserve();
    }
}

const char* DescribeException()
{
    try
    {
        throw;
    }
    catch (const xercesc::OutOfMemoryException&)
    {
        return OutOfMemory;
    }
    catch (const std::bad_alloc&)
    {
        return OutOfMemory;
    }
    catch (...)
    {
        return "Internal error";
    }
}

CReaderMemory::~CReaderMemory()
{
    while (newest)
        deallocate(newest + 1);
}

xercesc::MemoryManager* CReaderMemory::getExceptionMemoryManager()
{
    return XMLPlatformUtils::fgMemoryManager;
}

void* CReaderMemory::allocate(XMLSize_t size)
{
    const auto cost = static_cast<std::int64_t>(size);
    budget.Spend(Resource::ReaderAllocations, cost);
    if (!budget.Spend(Resource::ReaderMemory, cost) && !std::exchange(refused, true))
        throw xercesc::OutOfMemoryException();

    auto* const header = static_cast<Header*>(::operator new(sizeof(Header) + size));
    *header = {nullptr, newest, cost};
    if (newest)
        newest->previous = header;
    newest = header;
    return header + 1;
}

void CReaderMemory::deallocate(void* pointer)
{
    if (!pointer)
        return;

    Header* const header = static_cast<Header*>(pointer) - 1;
    (header->previous ? header->previous->next : newest) = header->next;
    if (header->next)
        header->next->previous = header->previous;
    budget.Refund(Resource::ReaderMemory, header->size);
    ::operator delete(header);
}

Core::CCharString Transcode(const XMLCh* text)
{
    const std::unique_ptr<char, TranscodedTextDeleter> transcoded(xercesc::XMLString::transcode(text));
    return transcoded.get();
}
} // namespace Nuvrel::AppEngine
