/*
 * Lists a folder through a search handle that is closed as soon as there is no further entry.
 */
#include "foundation/system/DirectoryWalker.h"

#include "foundation/system/Files.h"
#include "foundation/system/windows/Win32.h"

namespace Nuvrel::System
{

struct CDirectoryWalker::Search
{
    explicit Search(const std::string& pattern) : handle(FindFirstFileA(pattern.c_str(), &entry)) {}
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    ~Search()
    {
        if (IsOpen())
        {
            FindClose(handle);
        }
    }

    bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }

    // Declared before `handle`, since members are initialized in this order: FindFirstFileA fills
    // it in, and clearing it later would lose the first entry.
    WIN32_FIND_DATAA entry{};
    const HANDLE handle;
};

CDirectoryWalker::CDirectoryWalker(Core::CTextView folderPath) : folder(folderPath) {}

CDirectoryWalker::~CDirectoryWalker() = default;

void CDirectoryWalker::SetEnd()
{
    search.reset();
}

void CDirectoryWalker::First()
{
    // Opening the search already yields the first entry, so Next is not called here. An empty
    // folder path lists nothing.
    search = folder.IsEmpty() ? nullptr : std::make_unique<Search>(ToNativePath(folder / "*"));
    if (search && !search->IsOpen())
    {
        SetEnd();
    }
}

void CDirectoryWalker::Next()
{
    if (search && !FindNextFileA(search->handle, &search->entry))
    {
        SetEnd();
    }
}

const char* CDirectoryWalker::GetCurrent() const
{
    return search ? search->entry.cFileName : "";
}

} // namespace Nuvrel::System
