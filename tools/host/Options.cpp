#include "host/Options.h"

#include <stdexcept>

namespace Host
{

const char* const usage = R"(Usage: host [FILE.wav] [--library FILE.dll] [--screenshot FILE.png]

Registers a DirectX audio plug-in, plays a WAV file through it in a loop and shows its editor.
Without a file it plays a built-in stereo signal. Without an audio device it plays silently.

  --library FILE.dll     the plug-in (default: Parvella.dll in the current folder)
  --screenshot FILE.png  play for a moment, save a picture of the editor and exit; a box that the plug-in
                         opens meanwhile is answered and printed, and the host then exits with a failure
  --help                 show this text
)";

Options ParseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::filesystem::path argument = *next++;
        const auto takeValue = [&] {
            if (next == arguments.end() || **next == L'\0')
                throw std::runtime_error(argument.string() + " needs a file name");
            return *next++;
        };

        if (argument == "--help")
            options.help = true;
        else if (argument == "--library")
            options.library = takeValue();
        else if (argument == "--screenshot")
            options.screenshot = takeValue();
        else if (options.audioFile.empty() && !argument.native().starts_with(L'-'))
            options.audioFile = argument;
        else
            throw std::runtime_error("unexpected argument " + argument.string() + "; try --help");
    }
    return options;
}

} // namespace Host
