#pragma once

#include "dxplugin/base/com/Unknown.h"
#include "dxplugin/interfaces/CustomData.h"
#include "dxplugin/interfaces/HostInterfaces.h"
#include "foundation/events/CallbackHelper.h"

#include <ocidl.h>

#include <atomic>
#include <memory>

namespace Nuvrel::Audio::Plugin
{
class IPluginGUI;
} // namespace Nuvrel::Audio::Plugin

namespace NuvrelExt::DXPlugin
{

/// The page in which a host shows the plug-in's editor.
///
/// It has no controls of its own: it finds the filter among the objects that the host hands it, asks the filter for
/// its editor, and opens that in the host's window. The host's page calls become editor calls, and the editor's
/// notifications become status reports to the page site.
///
/// The host drives it from its user-interface thread, in this order: site, objects, page info (for which the editor
/// opens once in a hidden window of the page, to learn its size), activate, any number of show, move, dirty test
/// and apply, deactivate, no objects, no site, release. A page that the host detaches or releases while it is active
/// closes the editor and stops its timer itself. The editor's two events may come on any thread; they are passed on
/// to the site on that thread.
class CDXPlugPropPage : public CUnknown, public IPropertyPage
{
public:
    /// For the library's class table.
    static std::unique_ptr<CUnknown> Create(IUnknown* outer, HRESULT& result);

    explicit CDXPlugPropPage(IUnknown* outer = nullptr);
    ~CDXPlugPropPage() override;

    NUVREL_DELEGATING_UNKNOWN

    /// Answers IUnknown and IPropertyPage.
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT bounds, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT bounds) override;
    STDMETHODIMP IsPageDirty() override;
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR helpFolder) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

    /// The status that the page passes on when the editor reports a change of its size. It is none of the standard
    /// flags, so hosts that do not know it ignore it.
    static constexpr DWORD EditorStatusChanged = 0x10000000;

protected:
    /// Called every 50 ms while the page is active, on the host's user-interface thread. Does nothing here.
    virtual void OnTimer();

private:
    static LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// Lets go of the filter: closes the editor if the page opened it, stops listening and releases the interfaces.
    void Detach();
    /// Also stops the timer.
    void CloseEditor();
    void SetEditorBounds(const RECT& bounds);

    void OnEditorChanged();
    void OnEditorStatus();

    TComPtr<IPropertyPageSite> site;
    TComPtr<IMediaParams> mediaParams;
    TComPtr<IMediaParamsUICallback> uiCallback;
    TComPtr<IDXCustomData> customData;

    /// Owned by the filter, which lives while `customData` is held.
    Nuvrel::Audio::Plugin::IPluginGUI* editor = nullptr;

    HWND timerWindow = nullptr;
    HWND measuringWindow = nullptr;
    bool active = false;
    bool editorOpen = false; ///< In the host's window or the measuring one.
    bool applySuppressed = false;
    std::atomic<bool> dirty{false};

    // Last, so that they end before the rest is destroyed.
    Nuvrel::Core::CCallbackHelper changeSubscription;
    Nuvrel::Core::CCallbackHelper statusSubscription;
};

} // namespace NuvrelExt::DXPlugin
