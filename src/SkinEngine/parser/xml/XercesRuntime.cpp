#include "SkinEngine/parser/xml/XercesRuntime.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <array>
#include <atomic>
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

/// Room for what the library's start and shutdown ask of the heap, in pieces small enough that the heap keeps them when
/// they are given back rather than return them to the system.
///
/// Neither can fail half-way: a start that fails cannot be undone, and the shutdown takes blocks where nothing may
/// throw. So the library is started only with this reserve in hand, and keeps it until it has been shut down. While it
/// starts or shuts down, a block that the heap refuses has one piece given back for it, and is then asked for again. A
/// start and its shutdown ask for some 730 KB in all, in close to 4 000 blocks, so the reserve has room for all of it.
class CLibraryReserve
{
public:
    /// Takes the pieces that it lacks. False if the heap has not room for all of them; it keeps those that it has.
    [[nodiscard]] bool Fill()
    {
        for (std::atomic<void*>& piece : pieces)
        {
            if (!piece)
                piece = ::operator new(PieceSize, std::nothrow);
            if (!piece)
                return false;
        }
        return true;
    }

    /// Whatever is left goes back to the heap.
    void GiveBack()
    {
        for (std::atomic<void*>& piece : pieces)
            ::operator delete(piece.exchange(nullptr));
    }

    /// Gives one piece back, or throws `std::bad_alloc` once there is none. Any thread may call it.
    void GiveBackOne()
    {
        for (std::atomic<void*>& piece : pieces)
        {
            if (void* const block = piece.exchange(nullptr))
            {
                ::operator delete(block);
                return;
            }
        }
        throw std::bad_alloc();
    }

private:
    static constexpr std::size_t PieceSize = 64 * 1024;
    static constexpr int PieceCount = 16;

    std::array<std::atomic<void*>, PieceCount> pieces{};
};

/// What the start lock guards.
struct CLibraryUse
{
    std::mutex lock;
    CLibraryReserve reserve;
    int users = 0;
    bool halfStarted = false; ///< For good: no user may have the library.
};

CLibraryUse& GetLibraryUse()
{
    static CLibraryUse use;
    return use;
}

/// What `operator new` calls when the heap refuses it a block, before it asks again.
void GiveBackReservedPiece()
{
    GetLibraryUse().reserve.GiveBackOne();
}

/// While it lives, `operator new` makes room from the reserve for what the heap refuses. Only under the start lock.
///
/// The handler of `operator new` is one for all threads, so a thread that the heap refuses a block meanwhile is given
/// room as well.
class CRoomFromReserve
{
public:
    CRoomFromReserve() : previousHandler(std::set_new_handler(&GiveBackReservedPiece)) {}
    CRoomFromReserve(const CRoomFromReserve&) = delete;
    CRoomFromReserve& operator=(const CRoomFromReserve&) = delete;
    ~CRoomFromReserve() { std::set_new_handler(previousHandler); }

private:
    const std::new_handler previousHandler;
};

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
        if (!library.reserve.Fill())
        {
            library.reserve.GiveBack();
            failure = OutOfMemory;
            return;
        }
        try
        {
            const CRoomFromReserve room;
            XMLPlatformUtils::Initialize(MessageLanguage, nullptr, &panicHandler);
        }
        catch (...)
        {
            // Neither shut down nor started again, so what it made stays with it.
            library.reserve.GiveBack();
            library.halfStarted = true;
            failure = DescribeException() == OutOfMemory ? OutOfMemory : FailedStart;
            return;
        }
    }
    ++library.users;
}

CXercesUser::~CXercesUser()
{
    if (!IsInitialized())
        return;
    CLibraryUse& library = GetLibraryUse();
    const std::scoped_lock guard(library.lock);
    if (--library.users > 0)
        return;
    // What the start took from the reserve is made up for if the heap has it.
    (void)library.reserve.Fill();
    try
    {
        const CRoomFromReserve room;
        XMLPlatformUtils::Terminate();
    }
    catch (...)
    {
        // The reserve ran dry and the heap is short still: a shutdown cut short cannot be undone either, so the
        // library is left as it is, for no user, rather than end the host from a destructor.
        library.halfStarted = true;
    }
    library.reserve.GiveBack();
}

bool CXercesUser::IsLibraryStarted()
{
    CLibraryUse& library = GetLibraryUse();
    const std::scoped_lock guard(library.lock);
    return library.users > 0;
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
