#include "SkinEngine/parser/xml/XercesRuntime.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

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

std::mutex& GetInitializationLock()
{
    static std::mutex lock;
    return lock;
}

/// Whether a start of the library has failed, and so no other may be tried. Only under the lock.
bool& HasFailedToStart()
{
    static bool failed = false;
    return failed;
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

    const std::scoped_lock guard(GetInitializationLock());
    if (HasFailedToStart())
    {
        failure = FailedStart;
        return;
    }
    try
    {
        XMLPlatformUtils::Initialize(MessageLanguage, nullptr, &panicHandler);
    }
    catch (...)
    {
        HasFailedToStart() = true;
        failure = DescribeException() == OutOfMemory ? OutOfMemory : FailedStart;
    }
}

CXercesUser::~CXercesUser()
{
    const std::scoped_lock guard(GetInitializationLock());
    if (IsInitialized())
        XMLPlatformUtils::Terminate();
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
