#include "support/dxplugin/HostRun.h"

#include "foundation/system/windows/Win32.h"

#include <cstdio>
#include <stdexcept>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

std::wstring Quote(const std::wstring& text)
{
    return L'"' + text + L'"';
}

} // namespace

std::filesystem::path GetProgramFolder()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path();
}

HostRun RunHost(const std::vector<std::filesystem::path>& arguments)
{
    std::wstring command = Quote(GetProgramFolder() / "host.exe");
    for (const std::filesystem::path& argument : arguments)
        command += L' ' + Quote(argument);

    // The command interpreter takes the outermost quotation marks off.
    FILE* pipe = _wpopen(Quote(command + L" 2>&1").c_str(), L"rt");
    if (!pipe)
        throw std::runtime_error("cannot start the host");

    HostRun run;
    for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe))
        run.output += static_cast<char>(character);
    run.exitCode = static_cast<unsigned long>(_pclose(pipe));
    return run;
}

} // namespace NuvrelExt::DXPlugin::Testing
