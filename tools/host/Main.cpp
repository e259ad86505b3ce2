// A small DirectShow host, in which to see and to test the plug-in. It knows the plug-in only as any host does:
// by its registration and through public COM interfaces; only to choose a skin does it read the plug-in's settings.

#include "foundation/system/windows/ComApartment.h"
#include "host/BoxAnswerer.h"
#include "host/DemoSignal.h"
#include "host/Measurement.h"
#include "host/Options.h"
#include "host/Player.h"
#include "host/PluginLibrary.h"
#include "host/PluginPage.h"
#include "host/PluginState.h"
#include "host/Screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Host
{
namespace
{

constexpr UINT playerMessage = WM_APP;
constexpr UINT_PTR screenshotTimer = 1;

/// Long enough to fill a display that shows one second.
constexpr UINT screenshotDelayMilliseconds = 2000;

void ScheduleScreenshot(CFrameWindow& frame, const std::filesystem::path& file)
{
    frame.On(WM_TIMER, [&frame, file] {
        SaveScreenshot(frame.GetHandle(), file);
        frame.Close();
    });
    SetTimer(frame.GetHandle(), screenshotTimer, screenshotDelayMilliseconds, nullptr);
}

void Play(const std::filesystem::path& file, const Options& options)
{
    const Nuvrel::System::CComApartment apartment;

    // Taking a picture, the host runs unattended, and no one would see a box of the plug-in's.
    std::optional<CBoxAnswerer> answerer;
    if (!options.screenshot.empty())
        answerer.emplace(GetCurrentThreadId());

    const TComPtr<IBaseFilter> plugin = CreatePlugin(options.library);
    if (!options.state.empty())
        LoadPluginState(*plugin, options.state);
    if (!options.skin.empty())
        ChoosePresetSkin(*plugin, options.skin);

    CFrameWindow frame(options.library.stem());
    CPlayer player(file, *plugin);
    std::optional<CPluginPage> page;
    const auto openPage = [&] { page.emplace(*plugin, frame); };
    CEditorMeasurement measurement(frame, std::chrono::seconds(options.measureSeconds), openPage);
    if (options.measureSeconds > 0)
        measurement.Start();
    else
        openPage();

    frame.On(playerMessage, [&] { player.HandleEvents(); });
    player.Start(frame.GetHandle(), playerMessage);
    if (!options.screenshot.empty())
        ScheduleScreenshot(frame, options.screenshot);
    frame.Run();

    if (answerer && answerer->GetAnswered() > 0)
        throw std::runtime_error("the plug-in asked what no one was there to answer: " + answerer->GetFirstText());
}

void Run(const Options& options)
{
    if (options.help)
        std::fputs(usage, stdout);
    else if (options.audioFile.empty())
        Play(WriteDemoSignal().GetPath(), options);
    else
        Play(options.audioFile, options);
}

} // namespace
} // namespace Host

int wmain(int argumentCount, wchar_t** arguments)
{
    try
    {
        Host::Run(Host::ParseOptions({arguments + 1, arguments + argumentCount}));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "host: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
