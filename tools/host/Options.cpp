/*
 * Turns the command line into an Options value, or throws std::runtime_error with a line for the
 * user. One pass over the arguments fills the fields, and an option that needs a value takes the
 * next argument itself. What depends on several options, or on the disk, is checked after the
 * pass, so the order of the arguments does not matter there.
 */
#include "host/Options.h"

#include <cwchar>
#include <stdexcept>

namespace Host
{

const char* const usage = R"(Usage: host [FILE.wav] [--library FILE.dll] [--skin FILE.xml] [--screenshot FILE.png]
            [--state FILE] [--measure SECONDS]

Registers a DirectX audio plug-in, plays a WAV file through it in a loop and shows its editor.
Without a file it plays a built-in stereo signal. Without an audio device it plays silently.

  --library FILE.dll     the plug-in (default: Parvella.dll in the current folder)
  --skin FILE.xml        show this skin, as the preset's own ("Set Preset Skin..." in the editor's menu); the
                         global skin stays as it is, for this run and the next
  --screenshot FILE.png  play for a moment, save a picture of the editor and exit; a box that the plug-in
                         opens meanwhile is answered and printed, and the host then exits with a failure
  --state FILE           give the plug-in these settings, as a host does from a project (the plug-in's stream),
                         before --skin chooses a skin in them
  --measure SECONDS      play this long with the editor closed and as long with it open, print the process's
                         share of a core in each, and exit
  --help                 show this text
)";

namespace
{

int ParseSeconds(const wchar_t* text)
{
    wchar_t* end = nullptr;
    const long seconds = std::wcstol(text, &end, 10);
    // The whole text must be a number: "12x" leaves `end` at the x and is refused. A number too
    // large for long comes back as LONG_MAX or LONG_MIN, which the range refuses too. Empty text
    // would read as 0, and fail likewise.
    if (*end != L'\0' || seconds < 1 || seconds > 3600)
        throw std::runtime_error("--measure needs a number of seconds from 1 to 3600");
    return static_cast<int>(seconds);
}

} // namespace

Options ParseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::filesystem::path argument = *next++;
        // Moves `next` past the value, so that the loop does not take it for an argument of its
        // own. The value is not checked for a leading dash: "--skin --help" names a skin file
        // "--help". A missing or empty value throws, so an option that was given never leaves its
        // path empty.
        const auto takeValue = [&](const char* what = "a file name") {
            if (next == arguments.end() || **next == L'\0')
                throw std::runtime_error(argument.string() + " needs " + what);
            return *next++;
        };

        // An option given twice keeps its last value. The first argument that is no option and has
        // no leading dash is the audio file; a second one ends in the error below.
        if (argument == "--help")
            options.help = true;
        else if (argument == "--library")
            options.library = takeValue();
        else if (argument == "--screenshot")
            options.screenshot = takeValue();
        else if (argument == "--state")
            options.state = takeValue();
        else if (argument == "--skin")
            options.skin = takeValue();
        else if (argument == "--measure")
            options.measureSeconds = ParseSeconds(takeValue("a number of seconds"));
        else if (options.audioFile.empty() && !argument.native().starts_with(L'-'))
            options.audioFile = argument;
        else
            throw std::runtime_error("unexpected argument " + argument.string() + "; try --help");
    }
    if (options.measureSeconds > 0 && !options.screenshot.empty())
        throw std::runtime_error("--measure and --screenshot exclude each other");

    for (std::filesystem::path* file : {&options.screenshot, &options.skin})
    {
        // An empty path means that the option was not given, and Play tests for that, so it has to
        // stay empty.
        if (!file->empty())
            *file = std::filesystem::absolute(*file);
    }
    // Found out here, a wrong path stops the host before the plug-in is even loaded.
    if (!options.skin.empty() && !std::filesystem::is_regular_file(options.skin))
        throw std::runtime_error("cannot find the skin " + options.skin.string());
    return options;
}

} // namespace Host
