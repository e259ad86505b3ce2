// A page whose skin refreshes on the timer thread more often than its thread can draw it, while the host automates a
// parameter nonstop: the thread's queue then never empties, the window timers of that thread never tick, and the page
// must still tell its host of the changes.

#include "HostThreads.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/PluginState.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr DWORD delayParam = 4;

/// A grid of texts that all show the Delay, each redrawn at once whenever it changes, every 10 ms.
std::string MakeBusySkin()
{
    std::string skin = R"(<SKIN refresh_priority="high" refresh_time_ms="10"><ROW>)";
    for (int column = 0; column < 20; ++column)
    {
        skin += "<COLUMN>";
        for (int row = 0; row < 20; ++row)
            skin += R"(<PARAM_TEXT param_id="dsp.input4" width="70"/>)";
        skin += "</COLUMN>";
    }
    return skin + "</ROW></SKIN>";
}

/// Serves the queue one message at a time, as a host's loop does, so that it returns also while the queue never
/// empties.
void Serve(std::chrono::milliseconds period)
{
    for (const auto end = Clock::now() + period; Clock::now() < end;)
    {
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
}

/// The host as the page sees it, counting the page's reports that its settings have changed.
class CCountingSite final : public IPropertyPageSite
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IPropertyPageSite ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnStatusChange(DWORD status) override
    {
        changes += (status & PROPPAGESTATUS_DIRTY) != 0;
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID* locale) override
    {
        *locale = LOCALE_USER_DEFAULT;
        return S_OK;
    }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

    std::atomic<int> changes{0};
};

class BusyPageTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunRegistrationTool(), 0u); }

    void TearDown() override
    {
        if (page)
        {
            page->Deactivate();
            page->SetObjects(0, nullptr);
            page->SetPageSite(nullptr);
        }
        page = {};
        frame.reset();
        plugin = {};
        std::filesystem::remove(skin);
        RunRegistrationTool(true);
    }

    const Nuvrel::System::CComApartment apartment;
    const std::filesystem::path skin = std::filesystem::temp_directory_path() / "parvella-busy.xml";
    TComPtr<IBaseFilter> plugin;
    std::unique_ptr<Host::CFrameWindow> frame;
    CCountingSite site;
    TComPtr<IPropertyPage> page;
};

TEST_F(BusyPageTest, APageThatCannotKeepUpWithItsTimersGoesOnTellingTheHostOfChanges)
{
    std::ofstream(skin) << MakeBusySkin();
    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    const auto media = TComPtr<IMediaParams>::Query(plugin.Get());
    ASSERT_TRUE(media);
    Host::ChoosePresetSkin(*plugin, skin);

    frame = OpenFrame(L"Busy");
    frame->SetClientSize({1400, 600});
    ASSERT_EQ(page.Create(pageClass), S_OK);
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
    IUnknown* objects[] = {plugin.Get()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    const RECT area{0, 0, 1400, 600};
    ASSERT_EQ(page->Activate(frame->GetHandle(), &area, FALSE), S_OK);
    page->Show(SW_SHOW);
    Serve(500ms);

    std::atomic<bool> stop{false};
    CWorker automation("automation", [&] {
        for (int step = 0; !stop; ++step)
            media->SetParam(delayParam, static_cast<float>(step % 1000) / 1000);
    });
    Serve(1s); // Long enough for the first report, which any page makes.
    const int before = site.changes;
    Serve(3s);
    const int reported = site.changes - before;
    stop = true;
    automation.Join();
    std::printf("%d changes reported in 3 s\n", reported);
    EXPECT_GE(reported, 3) << "the page fell silent";
}

} // namespace
} // namespace SystemTesting
