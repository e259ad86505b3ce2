/*
 * Turns the framework's paths into native ones for the link makers that work on std::filesystem
 * paths, and combines these to build a set of links leading out of a folder.
 */
#include "foundation/system/Files.h"
#include "support/foundation/Links.h"

#include <system_error>

// The forms on the framework's paths.

namespace Nuvrel::Testing
{
namespace
{

std::filesystem::path ToNative(Core::CTextView path)
{
    return System::ToNativePath(path);
}

} // namespace

bool MakeSymbolicLink(const Core::CFilePath& link, std::string_view target)
{
    // Native arguments select the other overload, so this does not call itself.
    return MakeSymbolicLink(ToNative(link), ToNative(target));
}

bool MakeJunction(const Core::CFilePath& link, const Core::CFilePath& folder)
{
    return MakeJunction(ToNative(link), ToNative(folder));
}

bool MakeHardLink(const Core::CFilePath& link, const Core::CFilePath& file)
{
    std::error_code error;
    // The standard call takes the existing file first and the new name second, the reverse of this
    // function.
    std::filesystem::create_hard_link(ToNative(file), ToNative(link), error);
    return !error && std::filesystem::exists(ToNative(link), error);
}

std::vector<std::string> MakeLinksOut(const Core::CFilePath& folder, const Core::CFilePath& outside,
                                      std::string_view file)
{
    const std::string name(file);
    // A relative target is resolved from the link's own folder: for a/in and a/out it is "../out",
    // which holds only while both share a parent.
    const std::string besides = "../" + std::string(outside.GetFileName().GetView());
    std::vector<std::string> made;
    // Links that could not be made are left out, so the result has between zero and five paths.
    const auto add = [&](bool madeOne, const std::string& path) {
        if (madeOne)
            made.push_back(path);
    };
    add(MakeSymbolicLink(folder / ("relative-" + name).c_str(), besides + "/" + name), "relative-" + name);
    add(MakeSymbolicLink(folder / ("absolute-" + name).c_str(), outside / name.c_str()), "absolute-" + name);
    add(MakeSymbolicLink(folder / "relative-folder", besides), "relative-folder/" + name);
    add(MakeSymbolicLink(folder / "absolute-folder", outside), "absolute-folder/" + name);
    add(MakeJunction(folder / "junction", outside), "junction/" + name);
    return made;
}

} // namespace Nuvrel::Testing
