#include "gui/resources/ActivationContext.h"
#include "skinui/window/GUISkinWindow.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/skinui/StripPanel.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <vector>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Clock = std::chrono::steady_clock;

/// What the system takes to make and destroy so many tooltip windows for one owner, and nothing else.
Clock::duration TimeTooltipWindows(HWND owner, int count)
{
    const auto start = Clock::now();
    std::vector<HWND> windows;
    for (int index = 0; index < count; ++index)
    {
        windows.push_back(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                                          0, owner, nullptr, nullptr, nullptr));
    }
    for (const HWND window : windows)
        DestroyWindow(window);
    return Clock::now() - start;
}

/// What a panel takes to open in the host's window and show itself, in seconds.
double TimeOpening(const CTestWindow& host, const CTempFolder& folder)
{
    CGUISkinWindow window;
    window.SetShowReport(false);
    const auto start = Clock::now();
    EXPECT_TRUE(window.Load(&host.GetWidget(), folder.GetPath("skin.xml").GetCString(), true));
    PumpMessages();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The host's window thread waits while a skin opens. Every tooltip is a window of the system's own, which takes as long
// as the system takes to make one: under Wine, where each is a window of the display's too, from under two to over
// five milliseconds, as busy as the machine is. All the rest of a panel of 128 strips opens within a second beside
// them. Both are timed in turn, and the quieter of two rounds counts.
TEST(BigPanelTimedTest, APanelOf128StripsOpensWithinASecondBesideWhatItsTooltipWindowsCostTheSystem)
{
    constexpr int strips = 128;
    const CTempFolder folder;
    WriteStripPanel(folder, strips);
    const CTestWindow host{{800, 600}};
    GUI::InitializeCommonControls();
    TimeTooltipWindows(host.GetHandle(), 1); // The control's class is registered on its first use.

    double least = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 2; ++round)
    {
        const auto windowsBefore = TimeTooltipWindows(host.GetHandle(), 2 * strips);
        const double opening = TimeOpening(host, folder);
        const auto windowsAfter = TimeTooltipWindows(host.GetHandle(), 2 * strips);
        const double windows = std::chrono::duration<double>(windowsBefore + windowsAfter).count() / 2;
        least = std::min(least, opening - windows);
        std::cout << "opening " << opening << " s, the tooltip windows alone " << windows << " s\n";
    }
    EXPECT_LT(least, 1.0);
}

} // namespace
} // namespace Nuvrel::AppEngine
