/*
 * Compares the processor time that the process uses with the page closed and with it open. Start
 * hooks the frame's WM_TIMER, and each tick runs Advance, which ends one interval and sets the
 * timer for the next. A share is the difference between two readings, so it relies on the baseline
 * that the tick before has stored.
 */
#include "host/Measurement.h"

#include <cstdio>
#include <utility>

namespace Host
{
namespace
{

constexpr UINT_PTR measurementTimer = 2;
constexpr std::chrono::milliseconds settling{1000};

/// The time that all threads of this process have spent on the processors, in seconds.
double GetProcessSeconds()
{
    FILETIME creation{}, exit{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto toSeconds = [](const FILETIME& time) {
        // FILETIME counts in units of 100 ns: 10,000,000 of them make one second.
        return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) * 1e-7;
    };
    return toSeconds(kernel) + toSeconds(user);
}

} // namespace

CEditorMeasurement::CEditorMeasurement(CFrameWindow& frame, std::chrono::seconds phase, std::function<void()> openPage)
    : frame(frame), phase(phase), openPage(std::move(openPage))
{
}

void CEditorMeasurement::Start()
{
    frame.On(WM_TIMER, [this] { Advance(); });
    SetTimer(frame.GetHandle(), measurementTimer, static_cast<UINT>(settling.count()), nullptr);
}

void CEditorMeasurement::Advance()
{
    const auto now = std::chrono::steady_clock::now();
    const double processSeconds = GetProcessSeconds();
    const auto shareSinceStart = [&] {
        // With 0.5 s of processor time in a phase of 10 s this gives 0.05, printed as 5.0%.
        // Several busy threads can bring it above 1.
        return (processSeconds - processSecondsAtStart) / std::chrono::duration<double>(now - phaseStart).count();
    };

    // Settle, measure with the page closed, open it and settle, measure with it open.
    std::chrono::milliseconds next = phase;
    // With a phase of 10 s, steps 0 to 3 come about 1, 11, 12 and 22 s after Start.
    switch (step++)
    {
    case 0:
    case 2:
        break;
    case 1:
        closedShare = shareSinceStart();
        openPage();
        next = settling;
        break;
    default:
        KillTimer(frame.GetHandle(), measurementTimer);
        const double openShare = shareSinceStart();
        std::printf("host process, editor closed: %5.1f%% of a core\n", 100 * closedShare);
        std::printf("host process, editor open:   %5.1f%% of a core\n", 100 * openShare);
        std::printf("the editor's share:          %5.1f%% of a core\n", 100 * (openShare - closedShare));
        std::fflush(stdout);
        frame.Close();
        return;
    }
    phaseStart = now;
    processSecondsAtStart = processSeconds;
    // Setting the same timer again replaces its interval, which thus begins after openPage has
    // returned.
    SetTimer(frame.GetHandle(), measurementTimer, static_cast<UINT>(next.count()), nullptr);
}

} // namespace Host
