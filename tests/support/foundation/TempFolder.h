#pragma once

#include "foundation/system/FilePath.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nuvrel::Testing
{

/// A new, empty folder that is deleted with everything in it.
///
/// Its paths are absolute and in the framework's notation on every platform; System::ToNativePath converts them.
class CTempFolder
{
public:
    CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    ~CTempFolder();

    /// Without a trailing separator.
    const Core::CFilePath& GetPath() const { return path; }

    /// The path of something inside. Names may have several levels, with either kind of slash.
    Core::CFilePath GetPath(Core::CTextView name) const;

    /// Writes a file, creating the folders on its way, and gives its path.
    Core::CFilePath Write(Core::CTextView name, std::string_view bytes) const;

    /// Empty if the file cannot be read.
    std::string Read(Core::CTextView name) const;

    /// The sorted names in the folder, or in one inside it.
    std::vector<std::string> List(Core::CTextView name = "") const;

private:
    Core::CFilePath path;
};

} // namespace Nuvrel::Testing
