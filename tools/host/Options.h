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
    std::filesystem::path skin;       ///< Empty for the skin that the plug-in's settings name.
    int measureSeconds = 0;           ///< 0 for no measurement.
    bool help = false;
};

/// Reads the arguments that follow the program's name. Throws if they make no sense.
///
/// The files that are used after the start, the picture and the skin, come back as absolute paths: a plug-in's file
/// dialog may move the working folder meanwhile, and the plug-in reads a relative skin from a folder of its own.
Options ParseOptions(std::span<wchar_t* const> arguments);

} // namespace Host
