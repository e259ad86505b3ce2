/*
 * Drives the plug-in's property page through IPropertyPage as a host would, and checks what this
 * does to the editor, to the filter's reference count and to the page site. Fakes on these three
 * sides record what reaches them: the editor as short strings, the filter as a bare count, the
 * site as status flags. A test typically hands the page its site and objects, acts, then takes the
 * record, which empties it for the next step. The timer is watched from outside, by counting
 * windows of its class and by pumping messages. The last test puts a real plug-in filter in place
 * of the fake.
 */
#include "dxplugin/page/PropertyPage.h"
#include "dxplugin/filter/PlugFixture.h"
#include "support/dxplugin/ComTest.h"
#include "support/plugin/StubEditor.h"

#include <gmock/gmock.h>

#include <olectl.h>

#include <string>
#include <vector>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

/// An editor that also notes where it is shown, and how.
class CRecordingEditor final : public Nuvrel::Testing::CStubEditor
{
public:
    bool OpenWindow(NativeWindowHandle parentWindow) override
    {
        // hostWindow must be set before this runs: with both null, an open without a parent would
        // read as "open in host".
        calls.push_back(parentWindow == hostWindow ? "open in host" : "open elsewhere");
        return CStubEditor::OpenWindow(parentWindow);
    }
    void CloseWindow() override
    {
        calls.emplace_back("close");
        CStubEditor::CloseWindow();
    }
    void SetVisible(bool show) override { calls.emplace_back(show ? "show" : "hide"); }
    void SetBounds(const Nuvrel::Core::C2DRectangle& area) override
    {
        calls.push_back("bounds " + std::to_string(area.x) + " " + std::to_string(area.y) + " " +
                        std::to_string(area.width) + " " + std::to_string(area.height));
        CStubEditor::SetBounds(area);
    }
    const char* GetTitle() const override { return title.c_str(); }

    // Leaves the list empty, so each expectation covers just the calls since the previous take.
    // Calling it and dropping the result clears the record before the step under test.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    HWND hostWindow = nullptr;
    std::string title;

private:
    std::vector<std::string> calls;
};

/// The three interfaces of the filter that the page looks for. Its media parameters do nothing.
class CPageFilter final : public IMediaParams, public IMediaParamsUICallback, public IDXCustomData
{
public:
    explicit CPageFilter(Nuvrel::Audio::Plugin::IPluginGUI* editor) : editor(editor) {}

    IUnknown* Unknown() { return static_cast<IMediaParams*>(this); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        // Each of the three bases brings its own IUnknown, so a direct cast would be ambiguous.
        // Unknown() goes through IMediaParams too, which gives the object one COM identity.
        if (iid == IID_IUnknown || iid == __uuidof(IMediaParams))
            *object = static_cast<IMediaParams*>(this);
        else if (iid == __uuidof(IMediaParamsUICallback))
            *object = static_cast<IMediaParamsUICallback*>(this);
        else if (iid == __uuidof(IDXCustomData))
            *object = static_cast<IDXCustomData*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // Counts from 0 and deletes nothing at 0, because the test owns the object. The count is
    // therefore exactly what others hold, and 0 proves that the page has let go.
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP AddEnvelope(DWORD, DWORD, MP_ENVELOPE_SEGMENT*) override { return E_NOTIMPL; }
    STDMETHODIMP FlushEnvelope(DWORD, REFERENCE_TIME, REFERENCE_TIME) override { return E_NOTIMPL; }
    STDMETHODIMP GetParam(DWORD, MP_DATA*) override { return E_NOTIMPL; }
    STDMETHODIMP SetParam(DWORD, MP_DATA) override { return E_NOTIMPL; }
    STDMETHODIMP SetTimeFormat(GUID, MP_TIMEDATA) override { return E_NOTIMPL; }

    STDMETHODIMP ParamsBeginCapture(const DWORD*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP ParamsChanged(const DWORD*, DWORD, const MP_DATA*) override { return E_NOTIMPL; }
    STDMETHODIMP ParamsEndCapture(const DWORD*, DWORD) override { return E_NOTIMPL; }

    const Nuvrel::Audio::Plugin::IPluginGUIConnections* STDMETHODCALLTYPE GetConnections() override { return nullptr; }
    // May be null: the filter then offers all three interfaces but has no editor behind them.
    Nuvrel::Audio::Plugin::IPluginGUI* STDMETHODCALLTYPE GetPluginGUI() override { return editor; }

    ULONG references = 0;

private:
    Nuvrel::Audio::Plugin::IPluginGUI* editor;
};

/// A host's page site, which notes every status that it is told.
class CPageSite final : public IPropertyPageSite
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP OnStatusChange(DWORD flags) override
    {
        statuses.push_back(flags);
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

    std::vector<DWORD> TakeStatuses() { return std::exchange(statuses, {}); }

    ULONG references = 0;

private:
    std::vector<DWORD> statuses;
};

/// Counts the ticks of the page's timer, and notes when the first and the last came.
class CTickingPage final : public CDXPlugPropPage
{
public:
    using CDXPlugPropPage::CDXPlugPropPage;
    void OnTimer() override
    {
        last = GetTickCount64();
        // The first tick finds 0 and sets both times alike, so later there are ticks - 1 gaps
        // between first and last.
        if (!ticks++)
            first = last;
    }

    int ticks = 0;
    ULONGLONG first = 0;
    ULONGLONG last = 0;
};

// The new page carries one reference of its own. The query adds the one that face keeps, and the
// release drops the original, so the returned pointer is the sole owner. The pointer given through
// created owns nothing and is good only while that owner holds the page.
template <class Page = CDXPlugPropPage>
TComPtr<IPropertyPage> MakePage(Page** created = nullptr)
{
    auto* page = new Page();
    if (created)
        *created = page;
    TComPtr<IPropertyPage> face;
    page->NonDelegatingQueryInterface(IID_IPropertyPage, face.PutVoid());
    page->NonDelegatingRelease();
    return face;
}

// Walks all descendants of the parent; the address of count travels through the LPARAM, and each
// matching class name adds 1. The callback must return TRUE, or the walk would end at the first
// child.
int CountTimerWindows(HWND parent)
{
    int count = 0;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM found) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            *reinterpret_cast<int*>(found) += std::string(name) == "_TimerWindowClass_";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

/// Lets the thread's windows have their messages, timers among them, for a while.
void PumpMessages(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    // The signed difference survives the wrap of the 32-bit tick count. With end at 0x10 and the
    // clock still at 0xFFFFFFF0, it is 32, so the loop goes on; a plain comparison would stop at
    // once.
    while (static_cast<LONG>(end - GetTickCount()) > 0)
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(5);
    }
}

// The editor is declared before the filter that stores its address, and so outlives it. Pages are
// locals of the test bodies, which end before the host window and these members are destroyed.
class PropertyPage : public ComTest
{
protected:
    PropertyPage()
    {
        host = CreateWindowExA(0, "STATIC", "Host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                               nullptr);
        editor.hostWindow = host;
    }
    ~PropertyPage() override { DestroyWindow(host); }

    /// Site and filter given, as a host does before it shows the page.
    void Attach(IPropertyPage& target)
    {
        // A failed ASSERT returns from this helper only, and the test body carries on after the
        // call.
        ASSERT_EQ(target.SetPageSite(&site), S_OK);
        IUnknown* objects[] = {filter.Unknown()};
        ASSERT_EQ(target.SetObjects(1, objects), S_OK);
    }

    void Activate(IPropertyPage& target) { ASSERT_EQ(target.Activate(host, &bounds, FALSE), S_OK); }

    HWND host = nullptr;
    // Left, top, right and bottom, while the editor records position and size: 110 - 10 and 70 -
    // 20 give "bounds 10 20 100 50".
    const RECT bounds{10, 20, 110, 70};
    CRecordingEditor editor;
    CPageFilter filter{&editor};
    CPageSite site;
};

TEST_F(PropertyPage, RunsTheEditorThroughTheHostsSequence)
{
    auto page = MakePage();
    Attach(*page);
    EXPECT_EQ(filter.references, 3u) << "Media parameters, UI callback and private interface";

    PROPPAGEINFO info{};
    info.cb = sizeof info;
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_THAT(editor.TakeCalls(), ElementsAre("open elsewhere")) << "Opened to learn its size";
    EXPECT_EQ(info.size.cx, 320);
    EXPECT_EQ(info.size.cy, 200);
    EXPECT_STREQ(info.pszTitle, L"");
    EXPECT_EQ(info.pszDocString, nullptr);
    EXPECT_EQ(info.cb, sizeof info);
    // The title is allocated for the caller even when it is empty, so each successful GetPageInfo
    // needs this.
    CoTaskMemFree(info.pszTitle);

    Activate(*page);
    // No "close" comes first: the editor was still open from the size query, and activation opens
    // it again under the host's window.
    EXPECT_THAT(editor.TakeCalls(), ElementsAre("open in host", "bounds 10 20 100 50", "show"));
    EXPECT_EQ(CountTimerWindows(host), 1);

    EXPECT_EQ(page->Show(SW_HIDE), S_OK);
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    const RECT moved{0, 0, 50, 40};
    EXPECT_EQ(page->Move(&moved), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_THAT(editor.TakeCalls(), ElementsAre("hide", "show", "bounds 0 0 50 40"));

    EXPECT_EQ(page->Deactivate(), S_OK);
    EXPECT_THAT(editor.TakeCalls(), ElementsAre("close"));
    EXPECT_EQ(CountTimerWindows(host), 0);

    EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
    EXPECT_EQ(filter.references, 0u);
    // The site is still set at this point. An empty status list thus shows that the page dropped
    // its subscription to the editor, and not merely that it had nobody to tell.
    editor.changed.Notify();
    EXPECT_THAT(site.TakeStatuses(), IsEmpty()) << "No longer listening";
    EXPECT_EQ(page->SetPageSite(nullptr), S_OK);
    EXPECT_EQ(site.references, 0u);

    page.Reset();
    EXPECT_THAT(editor.TakeCalls(), IsEmpty());
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), "_TimerWindowClass_", &windowClass))
        << "The last page takes its window classes with it, so that the library can be unloaded";
}

// Covers two ways to lose an active page without Deactivate: its last reference goes, or its
// objects are taken away while the page lives on. Both must close the editor, remove the timer
// window and release the filter.
TEST_F(PropertyPage, LetGoWhileActiveItClosesTheEditorAndStopsItsTimer)
{
    for (const bool released : {true, false})
    {
        CTickingPage* ticking = nullptr;
        // ticking dangles once page.Reset() has destroyed the page, so only the detached round may
        // read it.
        auto page = MakePage(&ticking);
        Attach(*page);
        Activate(*page);
        editor.TakeCalls();

        if (released)
            page.Reset();
        else
            EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
        EXPECT_THAT(editor.TakeCalls(), ElementsAre("close")) << (released ? "released" : "detached");
        EXPECT_EQ(CountTimerWindows(host), 0);
        EXPECT_EQ(filter.references, 0u);
        PumpMessages(120); // A timer left behind would call into the freed page.

        if (released)
            EXPECT_EQ(site.references, 0u) << "The destructor lets go of the site too";
        else
            EXPECT_EQ(ticking->ticks, 0);
    }
}

// The size reported is that of the activation rectangle, 100 by 50, where the editor opened just
// for the query gave 320 by 200. Opening it again here would pull it out of the host's window.
TEST_F(PropertyPage, PageInfoLeavesAnActiveEditorInTheHostsWindow)
{
    auto page = MakePage();
    Attach(*page);
    Activate(*page);
    editor.TakeCalls();

    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    CoTaskMemFree(info.pszTitle);
    EXPECT_THAT(editor.TakeCalls(), IsEmpty());
    EXPECT_EQ(editor.parent, host);
    EXPECT_EQ(info.size.cx, 100);
    EXPECT_EQ(info.size.cy, 50);
}

TEST_F(PropertyPage, TheEditorsEventsBecomeStatusesAndAnApplyCleansThePage)
{
    auto page = MakePage();
    Attach(*page);

    editor.changed.Notify();
    editor.sizeChanged.Notify();
    EXPECT_THAT(site.TakeStatuses(), ElementsAre(PROPPAGESTATUS_DIRTY, CDXPlugPropPage::EditorStatusChanged));
    EXPECT_EQ(page->IsPageDirty(), S_OK);

    // The command is refused, yet it still counts as a show: the next Apply succeeds without doing
    // anything, and the page stays dirty until the one after.
    EXPECT_EQ(page->Show(SW_SHOWMAXIMIZED), E_INVALIDARG);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_THAT(site.TakeStatuses(), IsEmpty()) << "The first apply after a show does nothing";
    EXPECT_EQ(page->IsPageDirty(), S_OK);

    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_THAT(site.TakeStatuses(), ElementsAre(PROPPAGESTATUS_CLEAN));
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_THAT(site.TakeStatuses(), IsEmpty()) << "A clean page has nothing to report";

    // The page is clean at this point, so a change noticed without a site would show up as S_OK
    // below.
    page->SetPageSite(nullptr);
    editor.changed.Notify();
    EXPECT_EQ(page->IsPageDirty(), S_FALSE) << "Without a site a change goes unnoticed";
}

// Two kinds of object lead to the same failures: one with none of the filter's interfaces, and one
// that has them all but returns a null editor.
TEST_F(PropertyPage, WithoutAnEditorEveryCallThatNeedsOneFails)
{
    CPageFilter withoutEditor(nullptr);
    CUnknown notAFilter;
    auto page = MakePage();
    for (IUnknown* object : {notAFilter.GetInner(), withoutEditor.Unknown()})
    {
        // The null entry checks that the page passes over it and accepts the list. In the second
        // round the new list replaces the first without a detach in between.
        IUnknown* objects[] = {nullptr, object};
        ASSERT_EQ(page->SetObjects(2, objects), S_OK);
        PROPPAGEINFO info{};
        EXPECT_EQ(page->Activate(host, &bounds, FALSE), E_FAIL);
        EXPECT_EQ(page->Show(SW_SHOW), E_FAIL);
        EXPECT_EQ(page->Move(&bounds), E_FAIL);
        EXPECT_EQ(page->IsPageDirty(), E_FAIL);
        EXPECT_EQ(page->GetPageInfo(&info), E_FAIL);
        EXPECT_EQ(page->Deactivate(), E_FAIL);
        // The failed Show above has already armed the suppression, so this Apply returns before it
        // needs an editor; the next one does need it.
        EXPECT_EQ(page->Apply(), S_OK) << "Suppressed by the show";
        EXPECT_EQ(page->Apply(), E_FAIL);
    }
    page->SetObjects(0, nullptr);
    EXPECT_EQ(withoutEditor.references, 0u);
    EXPECT_EQ(CountTimerWindows(host), 0);
}

// A site can be set only when there is none and cleared only when there is one. The refused second
// call must not take another reference, so the count stays at 1.
TEST_F(PropertyPage, RefusesCallsOutOfTurnAndWhatItDoesNotOffer)
{
    auto page = MakePage();
    EXPECT_EQ(page->SetPageSite(nullptr), E_UNEXPECTED);
    Attach(*page);
    EXPECT_EQ(page->SetPageSite(&site), E_UNEXPECTED);
    EXPECT_EQ(site.references, 1u);

    EXPECT_EQ(page->Activate(host, nullptr, FALSE), E_POINTER);
    EXPECT_EQ(page->Move(nullptr), E_POINTER);
    EXPECT_EQ(page->GetPageInfo(nullptr), E_POINTER);
    EXPECT_EQ(page->SetObjects(1, nullptr), E_POINTER);
    // The objects are given again, so that the activation below does not depend on what the
    // refused SetObjects left behind.
    IUnknown* objects[] = {filter.Unknown()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    Activate(*page);
    editor.TakeCalls();
    // A second activation must neither touch the editor nor add another timer window.
    EXPECT_EQ(page->Activate(host, &bounds, FALSE), E_UNEXPECTED);
    EXPECT_THAT(editor.TakeCalls(), IsEmpty());
    EXPECT_EQ(CountTimerWindows(host), 1);

    EXPECT_EQ(page->Help(L"."), E_FAIL);
    EXPECT_EQ(page->TranslateAccelerator(nullptr), E_NOTIMPL);
    TComPtr<IUnknown> other;
    EXPECT_EQ(page->QueryInterface(IID_IPropertyPage2, other.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(page->QueryInterface(IID_IUnknown, other.PutVoid()), S_OK);
    EXPECT_EQ(other.Get(), page.Get()) << "Its identity is the page";
}

TEST_F(PropertyPage, TheTitleIsCutTo255Characters)
{
    auto page = MakePage();
    Attach(*page);
    editor.title = std::string(300, 'T');

    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(std::wstring(info.pszTitle), std::wstring(255, L'T'));
    CoTaskMemFree(info.pszTitle);
}

TEST_F(PropertyPage, TicksEvery50msWhileActiveOnly)
{
    CTickingPage* ticking = nullptr;
    auto page = MakePage(&ticking);
    Attach(*page);
    Activate(*page);
    PumpMessages(600);
    // At 50 ms, 600 ms leave room for about twelve ticks. Three are enough, and they also keep the
    // divisor below at 2 or more.
    ASSERT_GE(ticking->ticks, 3);
    // A busy machine may drop a tick now and then, but never brings one early.
    const double meanGap = static_cast<double>(ticking->last - ticking->first) / (ticking->ticks - 1);
    // The bounds are loose because GetTickCount64 itself advances in steps of some 10 to 16 ms and
    // late ticks stretch the mean. Twelve ticks over 550 ms would give 550 / 11 = 50.
    EXPECT_GE(meanGap, 40);
    EXPECT_LE(meanGap, 90);

    page->Deactivate();
    // Taken after Deactivate, so that the 120 ms of pumping, more than two periods, must leave it
    // unchanged.
    const int ticks = ticking->ticks;
    PumpMessages(120);
    EXPECT_EQ(ticking->ticks, ticks);
}

using PropertyPageOfTheFilter = PlugFixture;

TEST_F(PropertyPageOfTheFilter, FindsTheEditorOfTheFilterThatItIsGiven)
{
    // The cast to a reference throws if the sandbox's editor is not the stub. The log is emptied
    // next, so that only the page's calls are compared.
    auto& editor = dynamic_cast<Nuvrel::Testing::CStubEditor&>(plug->GetInternals().GetEditor());
    editor.TakeLog();
    auto page = MakePage();
    IUnknown* objects[] = {plug.Get()->GetOwner()};
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);

    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    CoTaskMemFree(info.pszTitle);
    EXPECT_EQ(editor.TakeLog(), "open");
    // Page info left the editor open; it is the detach that closes it.
    EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
    EXPECT_EQ(editor.TakeLog(), "close");
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
