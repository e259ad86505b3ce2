#pragma once

#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/text/CharString.h"

#include <xercesc/framework/MemoryManager.hpp>

#include <cstddef>

/// \file
/// What the XML library needs around a reader. Only for the sources of this folder.

namespace Nuvrel::AppEngine
{
/// Keeps the library started while one exists. The library counts its starts without a lock, so this class counts
/// its users under one, starts the library for the first and shuts it down after the last.
///
/// A start that fails part-way cannot be undone: the library's shutdown then releases what the start never made. And
/// the shutdown itself takes memory where it cannot fail. So the library is started only with a reserve of memory in
/// hand, which makes room for whatever the heap refuses its start and its shutdown; a start that cannot have the
/// reserve does not begin, and the next user tries again. Only a start that fails for another reason leaves the library
/// half started; that failure is remembered, and from then on no user is given the library. The library also ends the
/// process where it cannot go on (its "panic"): here it throws instead, as any other failure of it does.
class CXercesUser
{
public:
    CXercesUser();
    CXercesUser(const CXercesUser&) = delete;
    CXercesUser& operator=(const CXercesUser&) = delete;
    ~CXercesUser();

    /// If false, nothing else of the library may be used, and `GetFailure` tells why.
    [[nodiscard]] bool IsInitialized() const { return failure == nullptr; }
    [[nodiscard]] const char* GetFailure() const { return failure; }

    /// Whether any user holds the library now.
    [[nodiscard]] static bool IsLibraryStarted();

private:
    const char* failure = nullptr;
};

/// What to tell the user of the exception that is being handled, one of the library's or our own.
[[nodiscard]] const char* DescribeException();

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
    /// Put before each block that it hands out, so that a block is found and freed without a search: a reader with
    /// thousands of attributes or files makes hundreds of thousands of blocks.
    struct alignas(std::max_align_t) Header
    {
        Header* previous;
        Header* next;
        std::int64_t size;
    };

    CExpansionBudget budget;
    Header* newest = nullptr;
    bool refused = false;
};

/// A text of the library in the local code page.
[[nodiscard]] Core::CCharString Transcode(const XMLCh* text);
} // namespace Nuvrel::AppEngine
