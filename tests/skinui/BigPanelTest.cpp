#include "gui/resources/ActivationContext.h"
#include "skinui/window/GUISkinWindow.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/skinui/StripPanel.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <chrono>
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

// The host's window thread waits while a skin opens. Every tooltip is a window of the system's own, which takes as long
// as the system takes to make one: under Wine, where each is a window of the display's too, from under two to over
// five milliseconds, as busy as the machine is. All the rest of a panel of 128 strips opens within a second beside
// them, timed in the same run.
TEST(BigPanelTimedTest, APanelOf128StripsOpensWithinASecondBesideWhatItsTooltipWindowsCostTheSystem)
{
    constexpr int strips = 128;
    const CTempFolder folder;
    WriteStripPanel(folder, strips);
    const CTestWindow host{{800, 600}};
    GUI::InitializeCommonControls();
    TimeTooltipWindows(host.GetHandle(), 1); // The control's class is registered on its first use.

    const auto windowsBefore = TimeTooltipWindows(host.GetHandle(), 2 * strips);
    CGUISkinWindow window;
    window.SetShowReport(false);
    const auto start = Clock::now();
    ASSERT_TRUE(window.Load(&host.GetWidget(), folder.GetPath("skin.xml").GetCString(), true));
    PumpMessages();
    const auto opening = Clock::now() - start;
    window.Destroy();
    const auto windowsAfter = TimeTooltipWindows(host.GetHandle(), 2 * strips);

    const auto windows = (windowsBefore + windowsAfter) / 2;
    EXPECT_LT(opening - windows, std::chrono::seconds(1))
        << "opening took " << std::chrono::duration<double>(opening).count() << " s, the tooltip windows alone "
        << std::chrono::duration<double>(windows).count() << " s";
}

} // namespace
} // namespace Nuvrel::AppEngine
