/*
 * Keeps a uniquely named folder under the system's temporary directory for the lifetime of one
 * object. The path is held in the framework's notation, so it goes through System::ToNativePath
 * before the standard library uses it. Write, Read and List resolve their names with GetPath.
 */
#include "support/foundation/TempFolder.h"

#include "foundation/system/Files.h"
#include "support/foundation/Links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace Nuvrel::Testing
{

CTempFolder::CTempFolder()
{
    std::random_device random;
    std::filesystem::path candidate;
    // create_directory gives false for a folder that already exists, so a taken name leads to
    // another draw and the loop ends with a new folder.
    do
    {
        candidate = std::filesystem::temp_directory_path() / ("nuvrel-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(candidate));
    path = System::FromNativePath(candidate.string());
    path.Normalize();
}

CTempFolder::~CTempFolder()
{
    // Wine can neither remove a link to a folder nor tell it from the folder.
    RemoveOnHost(System::ToNativePath(path));
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(System::ToNativePath(path), ignored);
}

Core::CFilePath CTempFolder::GetPath(Core::CTextView name) const
{
    Core::CFilePath inside = path / name;
    inside.Normalize();
    return inside;
}

Core::CFilePath CTempFolder::Write(Core::CTextView name, std::string_view bytes) const
{
    const Core::CFilePath file = GetPath(name);
    System::CreateFolderPath(file.GetFolder());
    std::ofstream stream(System::ToNativePath(file), std::ios::binary);
    EXPECT_TRUE(stream << bytes << std::flush) << "Cannot write " << file;
    return file;
}

std::string CTempFolder::Read(Core::CTextView name) const
{
    return System::LoadFile(GetPath(name)).value_or("");
}

std::vector<std::string> CTempFolder::List(Core::CTextView name) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives the end iterator at once, so the list comes out empty.
    for (const auto& entry : std::filesystem::directory_iterator(System::ToNativePath(GetPath(name)), ignored))
    {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order, so tests could not compare the names without
    // this.
    std::ranges::sort(names);
    return names;
}

} // namespace Nuvrel::Testing
