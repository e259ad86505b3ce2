/*
 * Lists a folder through a directory stream that First opens and Next reads, and that is closed as
 * soon as there is no further entry.
 */
#include "foundation/system/DirectoryWalker.h"

#include "foundation/system/Files.h"

#include <dirent.h>

namespace Nuvrel::System
{

struct CDirectoryWalker::Search
{
    explicit Search(DIR* opened) : stream(opened, closedir) {}

    const std::unique_ptr<DIR, int (*)(DIR*)> stream;
    const dirent* entry = nullptr;
};

CDirectoryWalker::CDirectoryWalker(Core::CTextView folderPath) : folder(folderPath) {}

CDirectoryWalker::~CDirectoryWalker() = default;

void CDirectoryWalker::SetEnd()
{
    search.reset();
}

void CDirectoryWalker::First()
{
    DIR* const stream = opendir(ToNativePath(folder).c_str());
    search = stream ? std::make_unique<Search>(stream) : nullptr;
    Next();
}

void CDirectoryWalker::Next()
{
    if (search)
    {
        search->entry = readdir(search->stream.get());
        if (!search->entry)
        {
            SetEnd();
        }
    }
}

// The name lies in the stream's entry, so it lasts only until the next call of First, Next or
// SetEnd.
const char* CDirectoryWalker::GetCurrent() const
{
    return search ? search->entry->d_name : "";
}

} // namespace Nuvrel::System
