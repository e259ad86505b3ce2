/*
 * Runs the host program as a child process and captures what it prints through a single pipe.
 * RunHost builds the command line, starts the process and drains the pipe on a second thread while
 * it waits under the time limit. It joins that thread before it hands out the output, and failures
 * to make the pipe or start the process are thrown.
 */
#include "support/dxplugin/HostRun.h"

#include "foundation/system/windows/Win32.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

std::wstring Quote(const std::wstring& text)
{
    // Keeps a path with spaces in one argument: C:\a b.wav would otherwise arrive as two.
    return L'"' + text + L'"';
}

} // namespace

std::filesystem::path GetProgramFolder()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path();
}

HostRun RunHost(const std::vector<std::filesystem::path>& arguments, std::chrono::milliseconds timeLimit)
{
    std::wstring command = Quote(GetProgramFolder() / "host.exe");
    for (const std::filesystem::path& argument : arguments)
        command += L' ' + Quote(argument);

    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .lpSecurityDescriptor = nullptr, .bInheritHandle = TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0))
        throw std::runtime_error("cannot make a pipe for the host's output");
    const Handle readEnd(reading, CloseHandle);
    Handle writeEnd(writing, CloseHandle);
    // The child inherits all inheritable handles, so the read end is taken out and only the write
    // end is passed on.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write to the command line, which is why it gets the string's own mutable
    // buffer.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        throw std::runtime_error("cannot start the host");
    const Handle process(started.hProcess, CloseHandle);
    CloseHandle(started.hThread);
    writeEnd.reset(); // The pipe then ends with the host.

    HostRun run;
    // A pipe holds a limited amount. Without a reader during the wait, a host with much output
    // would block on writing and run into the time limit. ReadFile fails once the last write
    // handle is closed, which ends the loop.
    std::thread reader([&] {
        char buffer[4096];
        for (DWORD size = 0; ReadFile(reading, buffer, sizeof buffer, &size, nullptr) && size > 0;)
            run.output.append(buffer, size);
    });
    if (WaitForSingleObject(process.get(), static_cast<DWORD>(timeLimit.count())) != WAIT_OBJECT_0)
    {
        run.timedOut = true;
        TerminateProcess(process.get(), ~0u);
        // TerminateProcess does not wait for the end, so this does; until then the exit code is
        // not final.
        WaitForSingleObject(process.get(), INFINITE);
    }
    // From here on no other thread touches run.output.
    reader.join();
    std::erase(run.output, '\r');

    DWORD exitCode = ~0ul;
    GetExitCodeProcess(process.get(), &exitCode);
    run.exitCode = exitCode;
    return run;
}

} // namespace NuvrelExt::DXPlugin::Testing
