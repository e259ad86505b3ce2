#include "support/foundation/Links.h"

#include <system_error>

#ifdef _WIN32
#include "foundation/system/windows/Win32.h"

#include <winioctl.h>

#include <cstddef>
#include <cstring>
#endif

// Only the standard library and the system: programs that see nothing of the framework use these.

namespace Nuvrel::Testing
{
namespace
{

bool Exists(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_symlink(path, ignored) || std::filesystem::exists(path, ignored);
}

#ifdef _WIN32

/// Where Wine keeps a file on the host's disk; empty when not under Wine.
std::string GetHostPath(const std::filesystem::path& path)
{
    using Convert = char* (*)(const WCHAR*);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return {};
    char* const converted = convert(path.wstring().c_str());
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
bool MakeHostLink(const std::filesystem::path& link, const std::filesystem::path& target)
{
    std::string hostTarget = target.is_absolute() ? GetHostPath(target) : target.generic_string();
    const std::string hostFolder = GetHostPath(link.parent_path());
    if (hostTarget.empty() || hostFolder.empty())
        return false;

    // Wine splits the command line as Windows does.
    return RunOnHost("Z:\\bin\\ln",
                     "/bin/ln -s \"" + hostTarget + "\" \"" + hostFolder + "/" + link.filename().string() + "\"",
                     [&] { return Exists(link); });
}

#endif

} // namespace

bool MakeSymbolicLink(const std::filesystem::path& link, const std::filesystem::path& target)
{
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
#ifdef _WIN32
    // Wine answers that it made the link, and makes none.
    if (!Exists(link))
        return MakeHostLink(link, target) && Exists(link);
#endif
    return !error && Exists(link);
}

bool MakeJunction(const std::filesystem::path& link, const std::filesystem::path& folder)
{
#ifdef _WIN32
    if (!CreateDirectoryW(link.c_str(), nullptr))
        return false;
    const bool made = [&] {
        const HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const std::wstring target = L"\\??\\" + folder.wstring();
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
        std::string buffer(sizeof(Header) + targetBytes + 2 * sizeof(WCHAR), '\0');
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
        const bool set = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                                         static_cast<DWORD>(buffer.size()), nullptr, 0, &written, nullptr);
        CloseHandle(handle);
        return set != FALSE;
    }();
    if (!made)
        RemoveDirectoryW(link.c_str());
    return made;
#else
    (void)link;
    (void)folder;
    return false;
#endif
}

bool RemoveOnHost(const std::filesystem::path& path)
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

} // namespace Nuvrel::Testing
