/*
 * Shows the plug-in's editor as a COM property page inside a window of the host. SetObjects finds
 * the filter and takes the editor from it; until that has succeeded, calls such as Activate, Move
 * and GetPageInfo fail. Activate opens the editor in the host's window and starts a timer window
 * beside it, and Deactivate closes both but keeps the editor for another activation. The editor's
 * events travel the other way, through the page to its site, and set the dirty state that
 * IsPageDirty and Apply work with.
 */
#include "dxplugin/page/PropertyPage.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "plugin/internals/PluginGUI.h"

#include <olectl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace NuvrelExt::DXPlugin
{

namespace
{

constexpr const char* timerClassName = "_TimerWindowClass_";
constexpr int timerWindowBytes = 32;
constexpr UINT_PTR timerId = 0;
constexpr UINT timerPeriodMs = 50;
constexpr int measuringWindowSide = 10;

/// Characters of the title buffer that the host frees, the terminator included.
constexpr std::size_t titleCapacity = 256;

HINSTANCE Module()
{
    // The linker places this symbol at the start of the module, and that address is the module's
    // handle.
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

/// Each copy of the library that a host loads has a class of its own, named after the address of its module.
const std::string& MeasuringClassName()
{
    static const std::string name = [] {
        char text[64];
        std::snprintf(text, sizeof text, "%p::_DummyDXPlugPropPageWindowClass64_", static_cast<void*>(Module()));
        return std::string(text);
    }();
    return name;
}

/// A class that exists already is as good as a new one.
void RegisterWindowClass(const char* name, WNDPROC procedure, int windowBytes)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = windowBytes;
    windowClass.hInstance = Module();
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

void DestroyWindowOnce(HWND& window)
{
    // The handle is cleared before the window goes, so a call that comes back here during the
    // destruction finds nothing left to destroy.
    if (window)
        DestroyWindow(std::exchange(window, nullptr));
}

} // namespace

std::unique_ptr<CUnknown> CDXPlugPropPage::Create(IUnknown* outer, HRESULT&)
{
    return std::make_unique<CDXPlugPropPage>(outer);
}

CDXPlugPropPage::CDXPlugPropPage(IUnknown* outer) : CUnknown(outer)
{
    RegisterWindowClass(MeasuringClassName().c_str(), DefWindowProcA, 0);
    // Created without WS_VISIBLE and never shown: it only lends GetPageInfo a parent for the
    // editor.
    measuringWindow = CreateWindowExA(0, MeasuringClassName().c_str(), "Dummy", 0, 0, 0, measuringWindowSide,
                                      measuringWindowSide, nullptr, nullptr, Module(), nullptr);
}

CDXPlugPropPage::~CDXPlugPropPage()
{
    // Comes first because the editor may still sit in the measuring window, which is destroyed
    // below. The classes go last, since a class with a living window cannot be unregistered.
    Detach();
    site.Reset();
    DestroyWindowOnce(measuringWindow);

    // Fails, harmlessly, while another page still has a window of either class.
    UnregisterClassA(MeasuringClassName().c_str(), Module());
    UnregisterClassA(timerClassName, Module());
}

HRESULT CDXPlugPropPage::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (iid == IID_IUnknown)
        return OfferInterfaces<IPropertyPage>(*this, IID_IPropertyPage, object) ? S_OK : E_NOINTERFACE;
    return OfferInterfaces<IPropertyPage>(*this, iid, object) ? S_OK : E_NOINTERFACE;
}

void CDXPlugPropPage::OnTimer() {}

LRESULT CALLBACK CDXPlugPropPage::TimerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Nuvrel::System::GuardWindowProcedure(window, message, wParam, lParam, [&]() -> LRESULT {
        switch (message)
        {
        case WM_CREATE:
            // The creation parameter is the page that Activate passed as `this`; WM_TIMER reads it
            // back from here.
            SetWindowLongPtrA(
                window, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams));
            SetTimer(window, timerId, timerPeriodMs, nullptr);
            return 0;
        case WM_DESTROY:
            KillTimer(window, timerId);
            return 0;
        case WM_TIMER:
            if (auto* page = reinterpret_cast<CDXPlugPropPage*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
            {
                page->OnTimer();
                return 0;
            }
            return 1;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

// Undoes both Activate and the measuring in GetPageInfo, as either sets editorOpen. May be called
// again, or without an editor, and then finds nothing to close.
void CDXPlugPropPage::CloseEditor()
{
    if (editor && editorOpen)
        editor->CloseWindow();
    editorOpen = false;
    DestroyWindowOnce(timerWindow);
    active = false;
}

void CDXPlugPropPage::Detach()
{
    // A host may let go of the filter, or of the page, without deactivating it first.
    changeSubscription.Disconnect();
    statusSubscription.Disconnect();
    // The subscriptions are gone by now, so closing the editor cannot report to the site. The
    // editor must be closed before customData is released: that reference keeps the filter alive,
    // and the editor lives no longer than the filter.
    CloseEditor();
    editor = nullptr;
    customData.Reset();
    uiCallback.Reset();
    mediaParams.Reset();
}

void CDXPlugPropPage::SetEditorBounds(const RECT& bounds)
{
    // Turns edges into a position and a size: left 10, top 20, right 410, bottom 320 become 10,
    // 20, 400, 300. Callers check the editor first.
    editor->SetBounds({bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top});
}

void CDXPlugPropPage::OnEditorChanged()
{
    if (site)
    {
        site->OnStatusChange(PROPPAGESTATUS_DIRTY);
        dirty = true;
    }
}

void CDXPlugPropPage::OnEditorStatus()
{
    if (site)
        site->OnStatusChange(EditorStatusChanged);
}

STDMETHODIMP CDXPlugPropPage::SetPageSite(IPropertyPageSite* newSite)
{
    return CatchAll([&] {
        // Only a change between no site and a site is accepted. To replace a site the host must
        // first pass null, and a null without a site is refused too.
        if (static_cast<bool>(newSite) == static_cast<bool>(site))
            return E_UNEXPECTED;
        site = newSite;
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::Activate(HWND parent, LPCRECT bounds, BOOL)
{
    return CatchAll([&] {
        if (!editor)
            return E_FAIL;
        if (!bounds)
            return E_POINTER;
        if (timerWindow)
            return E_UNEXPECTED;

        // The editor may still be open in the measuring window after GetPageInfo; it is given its
        // new parent without being closed in between.
        editor->OpenWindow(parent);
        editorOpen = true;
        SetEditorBounds(*bounds);
        editor->SetVisible(true);
        active = true;

        RegisterWindowClass(timerClassName, TimerWindowProcedure, timerWindowBytes);
        // WM_CREATE runs inside this call, so the timer is already set when it returns. If the
        // window cannot be made, the activation still succeeds, without ticks.
        timerWindow = CreateWindowExA(0, timerClassName, "", WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, parent, nullptr, Module(), this);
        if (timerWindow)
            ShowWindow(timerWindow, SW_HIDE);
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::Deactivate()
{
    return CatchAll([&] {
        if (!editor)
            return E_FAIL;
        CloseEditor();
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::GetPageInfo(PROPPAGEINFO* info)
{
    return CatchAll([&] {
        if (!info)
            return E_POINTER;
        if (!editor)
            return E_FAIL;
        TComPtr<IMalloc> allocator;
        if (FAILED(CoGetMalloc(1, allocator.Put())) || !allocator)
            return E_FAIL;
        // The host frees the title, so it has to come from the COM task allocator.
        auto* title = static_cast<wchar_t*>(allocator->Alloc(titleCapacity * sizeof(wchar_t)));
        if (!title)
            return E_OUTOFMEMORY;
        // Converts at most 255 characters and leaves the last place for the terminator, which
        // mbstowcs does not write when it fills its limit. A title of 300 characters is cut to
        // 255; one that cannot be converted becomes empty.
        const std::size_t converted = std::mbstowcs(title, editor->GetTitle(), titleCapacity - 1);
        title[converted == static_cast<std::size_t>(-1) ? 0 : converted] = L'\0';

        // Moving an active editor would take it out of the host's window.
        if (!active && measuringWindow)
        {
            editor->OpenWindow(measuringWindow);
            // The editor stays open in the measuring window after this call. `active` remains
            // false, so a later query may open it there again, while CloseEditor knows that there
            // is something to close.
            editorOpen = true;
        }
        const Nuvrel::Core::C2DSize size = editor->GetSize();

        info->pszTitle = title;
        info->size = {size.width, size.height};
        info->pszDocString = nullptr;
        info->pszHelpFile = nullptr;
        info->dwHelpContext = 0;
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::SetObjects(ULONG count, IUnknown** objects)
{
    return CatchAll([&] {
        // The old filter is let go before the arguments are looked at, so a count of 0 simply
        // detaches the page.
        Detach();
        if (count > 0 && !objects)
            return E_POINTER;

        for (ULONG index = 0; index < count; ++index)
        {
            // The first object with media parameters wins, and the rest are ignored. The callback
            // and the custom data are optional.
            if (auto found = TComPtr<IMediaParams>::Query(objects[index]))
            {
                mediaParams = std::move(found);
                uiCallback = mediaParams.As<IMediaParamsUICallback>();
                customData = mediaParams.As<IDXCustomData>();
                break;
            }
        }
        // A filter without custom data or without an editor still gives S_OK here; the missing
        // editor shows up as E_FAIL in the later calls.
        editor = customData ? customData->GetPluginGUI() : nullptr;
        if (editor)
        {
            changeSubscription = editor->GetChangeEvents().AddListener(this, &CDXPlugPropPage::OnEditorChanged);
            statusSubscription = editor->GetSizeEvents().AddListener(this, &CDXPlugPropPage::OnEditorStatus);
        }
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::Show(UINT command)
{
    return CatchAll([&] {
        // Set for every command, hiding and refused ones included. After a change and a Show, the
        // first Apply leaves the page dirty and the second reports it clean.
        applySuppressed = true;
        if (!editor)
            return E_FAIL;
        switch (command)
        {
        case SW_HIDE:
            editor->SetVisible(false);
            return S_OK;
        case SW_SHOWNORMAL:
        case SW_SHOW:
            editor->SetVisible(true);
            return S_OK;
        default:
            return E_INVALIDARG;
        }
    });
}

STDMETHODIMP CDXPlugPropPage::Move(LPCRECT bounds)
{
    return CatchAll([&] {
        if (!editor)
            return E_FAIL;
        if (!bounds)
            return E_POINTER;
        SetEditorBounds(*bounds);
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::IsPageDirty()
{
    return CatchAll([&] {
        if (!editor)
            return E_FAIL;
        // Both results count as success, so a caller has to compare with S_OK rather than use
        // SUCCEEDED.
        return dirty ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CDXPlugPropPage::Apply()
{
    return CatchAll([&] {
        // A show arms this: the apply that follows it leaves the dirty state as it is.
        if (applySuppressed)
        {
            applySuppressed = false;
            return S_OK;
        }
        // Held during the notification below: if the site answers it by calling Apply again, that
        // inner call returns at the check above.
        applySuppressed = true;
        if (!editor)
            return E_FAIL;
        if (site && dirty)
            site->OnStatusChange(PROPPAGESTATUS_CLEAN);
        dirty = false;
        applySuppressed = false;
        return S_OK;
    });
}

STDMETHODIMP CDXPlugPropPage::Help(LPCOLESTR)
{
    return CatchAll([] { return E_FAIL; });
}

STDMETHODIMP CDXPlugPropPage::TranslateAccelerator(MSG*)
{
    // No keystroke is taken here.
    return CatchAll([] { return E_NOTIMPL; });
}

} // namespace NuvrelExt::DXPlugin
