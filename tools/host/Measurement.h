#pragma once

#include "host/FrameWindow.h"

#include <chrono>
#include <functional>

namespace Host
{

/// What the plug-in's editor costs the host: the process's time on the processors, as a share of one core, while the
/// audio plays with the page closed and then while it is open. Each phase lasts as long, and begins a second after
/// the one before has ended, so that starting to play and opening the page are not counted.
class CEditorMeasurement
{
public:
    /// `openPage` opens the page, which the frame keeps open until it is closed. Both must outlive the measurement.
    CEditorMeasurement(CFrameWindow& frame, std::chrono::seconds phase, std::function<void()> openPage);

    /// Starts the first phase's second of settling. When the second phase has ended, the shares are printed on the
    /// standard output and the frame is closed.
    void Start();

private:
    void Advance();

    CFrameWindow& frame;
    std::chrono::milliseconds phase;
    std::function<void()> openPage;
    int step = 0;
    std::chrono::steady_clock::time_point phaseStart;
    double processSecondsAtStart = 0;
    double closedShare = 0;
};

} // namespace Host
