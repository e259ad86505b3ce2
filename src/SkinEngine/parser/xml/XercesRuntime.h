#pragma once

#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/text/CharString.h"

#include <xercesc/framework/MemoryManager.hpp>

#include <cstddef>
#include <memory>
#include <unordered_map>

/// \file
/// What the XML library needs around a reader. Only for the sources of this folder.

namespace Nuvrel::AppEngine
{
/// Keeps the library initialised. The library counts its users without a lock, so this class supplies one.
class CXercesUser
{
public:
    CXercesUser();
    CXercesUser(const CXercesUser&) = delete;
    CXercesUser& operator=(const CXercesUser&) = delete;
    ~CXercesUser();

    /// If false, nothing else of the library may be used.
    [[nodiscard]] bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

/// The memory of one reader, charged to the budget of the load.
///
/// The library limits only the entities that it expands in the body of a document, and only their number. Those in a
/// document type, and a few very long ones, show up nowhere but here. Whatever an interrupted reader forgets to free
/// goes with this object.
class CReaderMemory final : public xercesc::MemoryManager
{
public:
    ~CReaderMemory() override;

    xercesc::MemoryManager* getExceptionMemoryManager() override;

    /// Throws the library's `OutOfMemoryException` when the budget runs out; but only once, so that it can clean up.
    void* allocate(XMLSize_t size) override;
    void deallocate(void* pointer) override;

private:
    struct Block
    {
        std::unique_ptr<std::byte[]> bytes;
        std::int64_t size;
    };

    CExpansionBudget budget;
    std::unordered_map<void*, Block> blocks;
    bool refused = false;
};

/// A text of the library in the local code page.
[[nodiscard]] Core::CCharString Transcode(const XMLCh* text);
} // namespace Nuvrel::AppEngine
