#include "SkinEngine/parser/xml/XercesRuntime.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <mutex>

namespace Nuvrel::AppEngine
{
using Resource = CExpansionBudget::Resource;
using xercesc::XMLPlatformUtils;

namespace
{
constexpr const char* MessageLanguage = "en_US";

std::mutex& GetInitializationLock()
{
    static std::mutex lock;
    return lock;
}

struct TranscodedTextDeleter
{
    void operator()(char* text) const { xercesc::XMLString::release(&text); }
};
} // namespace

CXercesUser::CXercesUser()
{
    const std::scoped_lock guard(GetInitializationLock());
    try
    {
        XMLPlatformUtils::Initialize(MessageLanguage);
        initialized = true;
    }
    catch (const xercesc::XMLException&)
    {
        initialized = false;
    }
}

CXercesUser::~CXercesUser()
{
    const std::scoped_lock guard(GetInitializationLock());
    if (initialized)
        XMLPlatformUtils::Terminate();
}

CReaderMemory::~CReaderMemory()
{
    for (const auto& [pointer, block] : blocks)
        budget.Refund(Resource::ReaderMemory, block.size);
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

    Block block{std::make_unique_for_overwrite<std::byte[]>(size), cost};
    void* const pointer = block.bytes.get();
    blocks.emplace(pointer, std::move(block));
    return pointer;
}

void CReaderMemory::deallocate(void* pointer)
{
    if (const auto released = blocks.extract(pointer))
        budget.Refund(Resource::ReaderMemory, released.mapped().size);
}

Core::CCharString Transcode(const XMLCh* text)
{
    const std::unique_ptr<char, TranscodedTextDeleter> transcoded(xercesc::XMLString::transcode(text));
    return transcoded.get();
}
} // namespace Nuvrel::AppEngine
