#include "support/foundation/Links.h"

#include "foundation/system/Files.h"

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include "foundation/system/windows/Handle.h"

#include <winioctl.h>

#include <cstring>
#include <vector>
#endif

namespace Nuvrel::Testing
{
namespace
{

bool Exists(const Core::CFilePath& path)
{
    std::error_code ignored;
    return std::filesystem::is_symlink(System::ToNativePath(path), ignored) ||
           std::filesystem::exists(System::ToNativePath(path), ignored);
}

#ifdef _WIN32

/// Where Wine keeps a file on the host's disk; empty when not under Wine.
std::string GetHostPath(const Core::CFilePath& path)
{
    using Convert = char* (*)(const WCHAR*);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return {};
    const std::wstring wide(path.GetView().begin(), path.GetView().end());
    char* const converted = convert(wide.c_str());
    std::string hostPath = converted ? converted : "";
    HeapFree(GetProcessHeap(), 0, converted);
    return hostPath;
}

/// Starts a program of the host, which Wine runs as it runs its own, and waits until `done` says that it has worked.
template <class Done>
bool RunOnHost(const char* program, std::string commandLine, Done done)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Such a program gives Wine no handle to wait on.
    for (int tries = 0; tries < 500 && !done(); ++tries)
        Sleep(10);
    return done();
}

/// The host's `ln -s`, since Wine's own calls make no link.
bool MakeHostLink(const Core::CFilePath& link, std::string_view target)
{
    std::string hostTarget(target);
    if (Core::CFilePath(target).IsAbsolute())
        hostTarget = GetHostPath(Core::CFilePath(target));
    for (char& character : hostTarget)
        character = character == '\\' ? '/' : character;
    const std::string hostFolder = GetHostPath(link.GetFolder());
    if (hostTarget.empty() || hostFolder.empty())
        return false;

    // Wine splits the command line as Windows does.
    return RunOnHost("Z:\\bin\\ln",
                     "/bin/ln -s \"" + hostTarget + "\" \"" + hostFolder + "/" + std::string(link.GetFileName()) + "\"",
                     [&] { return Exists(link); });
}

#endif

} // namespace

bool RemoveOnHost(const Core::CFilePath& path)
{
#ifdef _WIN32
    const std::string hostPath = GetHostPath(path);
    return !hostPath.empty() &&
           RunOnHost("Z:\\bin\\rm", "/bin/rm -rf \"" + hostPath + "\"", [&] { return !Exists(path); });
#else
    (void)path;
    return false;
#endif
}

bool MakeSymbolicLink(const Core::CFilePath& link, std::string_view target)
{
    std::error_code error;
    const std::filesystem::path native(System::ToNativePath(Core::CFilePath(target)));
    std::filesystem::create_symlink(native, System::ToNativePath(link), error);
#ifdef _WIN32
    // Wine answers that it made the link, and makes none.
    if (!Exists(link))
        return MakeHostLink(link, target) && Exists(link);
#endif
    return !error && Exists(link);
}

bool MakeJunction(const Core::CFilePath& link, const Core::CFilePath& folder)
{
#ifdef _WIN32
    if (!CreateDirectoryA(link.GetCString(), nullptr))
        return false;
    const bool made = [&] {
        const System::CHandle handle(CreateFileA(link.GetCString(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        const std::string targetText = R"(\??\)" + std::string(folder.GetView());
        const std::wstring target(targetText.begin(), targetText.end());
        const auto targetBytes = static_cast<WORD>(target.size() * sizeof(WCHAR));

        // A mount point's reparse data: its tag, the length of what follows, and two names, each ended by a NUL.
        struct Header
        {
            DWORD tag;
            WORD dataLength;
            WORD reserved;
            WORD substituteOffset;
            WORD substituteLength;
            WORD printOffset;
            WORD printLength;
        };
        constexpr WORD namesStart = sizeof(Header) - offsetof(Header, substituteOffset);
        std::vector<char> buffer(sizeof(Header) + targetBytes + 2 * sizeof(WCHAR));
        const Header header{.tag = IO_REPARSE_TAG_MOUNT_POINT,
                            .dataLength = static_cast<WORD>(namesStart + targetBytes + 2 * sizeof(WCHAR)),
                            .reserved = 0,
                            .substituteOffset = 0,
                            .substituteLength = targetBytes,
                            .printOffset = static_cast<WORD>(targetBytes + sizeof(WCHAR)),
                            .printLength = 0};
        std::memcpy(buffer.data(), &header, sizeof header);
        std::memcpy(buffer.data() + sizeof header, target.data(), targetBytes);
        DWORD written = 0;
        return handle && DeviceIoControl(handle.Get(), FSCTL_SET_REPARSE_POINT, buffer.data(),
                                         static_cast<DWORD>(buffer.size()), nullptr, 0, &written, nullptr);
    }();
    if (!made)
        RemoveDirectoryA(link.GetCString());
    return made;
#else
    (void)link;
    (void)folder;
    return false;
#endif
}

std::vector<std::string> MakeLinksOut(const Core::CFilePath& folder, const Core::CFilePath& outside,
                                      std::string_view file)
{
    const std::string name(file);
    const std::string besides = "../" + std::string(outside.GetFileName().GetView());
    std::vector<std::string> made;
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

bool MakeHardLink(const Core::CFilePath& link, const Core::CFilePath& file)
{
    std::error_code error;
    std::filesystem::create_hard_link(System::ToNativePath(file), System::ToNativePath(link), error);
    return !error && Exists(link);
}

} // namespace Nuvrel::Testing
