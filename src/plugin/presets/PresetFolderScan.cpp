/*
 * Walks a preset folder and those below it, adding the preset files to one flat list and mirroring
 * the folders as a tree of indexes into that list. A folder is listed in full before its
 * sub-folders are entered, and its own files are added after theirs.
 */
#include "plugin/presets/PresetFolderScan.h"

#include "foundation/system/DirectoryWalker.h"
#include "foundation/system/Files.h"
#include "plugin/presets/PresetsManager.h"

#include <algorithm>
#include <vector>

namespace Nuvrel::Audio::Plugin
{
namespace
{

struct FolderContents
{
    std::vector<Core::CFilePath> subFolders;
    std::vector<Core::CFilePath> presetFiles;
};

FolderContents ListFolder(const Core::CFilePath& path)
{
    FolderContents contents;
    System::CDirectoryWalker walker(path);
    for (walker.First(); !walker.IsEnd(); walker.Next())
    {
        const std::string_view name = walker.GetCurrent();
        if (name == "." || name == "..")
        {
            continue;
        }
        Core::CFilePath entry = path / name;
        // Asked first, so that a folder whose name ends in the preset extension still counts as a
        // folder.
        if (System::IsDirectory(entry))
        {
            contents.subFolders.push_back(std::move(entry));
        }
        else if (entry.GetExtension().IsEqual(PresetExtension))
        {
            contents.presetFiles.push_back(std::move(entry));
        }
    }
    return contents;
}

class CScan
{
public:
    CScan(CPresetFiles& list, CBasePresetsManager* instance, int offset)
        : presets(list), owner(instance), indexOffset(offset)
    {
    }

    // Positions follow the walk: if a folder holds one file and a sub-folder with two, those two
    // become 0 and 1, and the file 2.
    void Enter(const Core::CFilePath& path, Containers::Folder<int>& folder)
    {
        const FolderContents contents = ListFolder(path);

        branch.push_back(path);
        for (const Core::CFilePath& subFolder : contents.subFolders)
        {
            if (MayEnter(subFolder))
            {
                Enter(subFolder, folder.AppendSubFolder(subFolder.GetFileName().GetCString()));
            }
        }
        branch.pop_back();

        for (const Core::CFilePath& file : contents.presetFiles)
        {
            Add(file, folder);
        }
    }

private:
    bool MayEnter(const Core::CFilePath& path) const
    {
        const auto isSame = [&](const Core::CFilePath& above) { return System::IsSameFile(above, path); };
        // The branch includes the folder being read, so a limit of 3 would allow the top and two
        // levels below it. The comparison keeps a link to a folder above from being followed in
        // circles.
        return std::ssize(branch) < MaxPresetFolderDepth && std::ranges::none_of(branch, isSame);
    }

    void Add(const Core::CFilePath& file, Containers::Folder<int>& folder)
    {
        // Taken before the append, so it is the new preset's index in this list. The folder stores
        // it as it is, while the preset gets its number through both lists: position 2 with an
        // offset of 10 is 12.
        const int position = presets.GetCount();
        CXMLPresetFile& preset = presets.Append();
        preset.SetInternals(owner);
        preset.SetFile(indexOffset + position, file);
        folder.AppendItem(position);
    }

    CPresetFiles& presets;
    CBasePresetsManager* owner;
    int indexOffset;
    std::vector<Core::CFilePath> branch; // The folders from the top down to the present one.
};

} // namespace

void ScanPresetFolder(const Core::CFilePath& path, Containers::Folder<int>& folder, CPresetFiles& presets,
                      CBasePresetsManager* owner, int indexOffset)
{
    CScan(presets, owner, indexOffset).Enter(path, folder);
}

} // namespace Nuvrel::Audio::Plugin
