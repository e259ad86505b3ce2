#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace NuvrelExt::DXPlugin::Testing
{

/// How a run of the host program went.
struct HostRun
{
    unsigned long exitCode = 0;
    std::string output;    ///< Standard output and standard error together.
    bool timedOut = false; ///< The host was still running at the time limit, and was ended.
};

/// The folder of the running test program, in which the host is built too.
std::filesystem::path GetProgramFolder();

/// Runs the host and waits for its end, or for the time limit, when it ends the host. No argument may hold a
/// quotation mark or end in a backslash.
HostRun RunHost(const std::vector<std::filesystem::path>& arguments,
                std::chrono::milliseconds timeLimit = std::chrono::seconds(60));

} // namespace NuvrelExt::DXPlugin::Testing
