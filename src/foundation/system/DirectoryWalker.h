#pragma once

#include "foundation/containers/Iterator.h"
#include "foundation/system/FilePath.h"

#include <memory>

namespace Nuvrel::System
{

/// Walks the names in a folder, in the order of the file system: files and folders alike, "." and ".." included.
///
/// A folder that is missing, or whose path is empty, has no entries.
class CDirectoryWalker final : public Containers::IConstValueIterator<const char*>
{
public:
    /// The walker starts at the end.
    explicit CDirectoryWalker(Core::CTextView folderPath);

    /// A walker of the same folder, at the end.
    CDirectoryWalker(const CDirectoryWalker& other) : CDirectoryWalker(other.folder) {}
    CDirectoryWalker& operator=(const CDirectoryWalker&) = delete;
    ~CDirectoryWalker() override;

    bool IsEnd() const override { return !search; }
    void SetEnd() override;
    void First() override;
    void Next() override;

    /// The name, without its folder; empty at the end. Valid until the walker moves.
    const char* GetCurrent() const override;

private:
    struct Search;

    const Core::CFilePath folder;
    std::unique_ptr<Search> search;
};

} // namespace Nuvrel::System
