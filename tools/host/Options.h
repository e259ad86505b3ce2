#pragma once

#include <filesystem>
#include <span>

namespace Host
{

/// The text that --help prints.
extern const char* const usage;

struct Options
{
    std::filesystem::path library = "Parvella.dll";
    std::filesystem::path audioFile;  ///< Empty for the built-in signal.
    std::filesystem::path screenshot; ///< Empty to run until the window is closed.
    std::filesystem::path state;      ///< Empty for the plug-in's defaults.
    int measureSeconds = 0;           ///< 0 for no measurement.
    bool help = false;
};

/// Reads the arguments that follow the program's name. Throws if they make no sense.
Options ParseOptions(std::span<wchar_t* const> arguments);

} // namespace Host
