/*
 * Drives the filter and its property page through COM as a host does, and checks the page's size,
 * parent window and clean-up over repeated activations. Both objects come straight from the
 * module's class factories. The page is given its site and the filter first; each activation then
 * asks for the size, activates, shows and pumps messages. The editor inspected here is the one
 * reached through the filter, so the filter's references are held until the end.
 */
#include "dxplugin/interfaces/CustomData.h"
#include "editor/AudioPluginSkinGUI.h"
#include "product/ProductDefinition.h"
#include "support/dxplugin/ComTest.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/FakeEnvironment.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/plugin/PluginSandbox.h"
#include "support/product/ProductEnvironment.h"

#include <olectl.h>

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object);

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel;
using namespace Nuvrel::Testing;
using Audio::Plugin::CAudioPluginSkinGUI;

/// A site that only counts what the page tells it.
class CCountingSite final : public IPropertyPageSite
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IPropertyPageSite ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // The site lives on the test's stack, so its lifetime is the scope and no Release may delete
    // it. The page must let go of it before the test returns.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnStatusChange(DWORD) override { return S_OK; }
    STDMETHODIMP GetLocaleID(LCID* locale) override
    {
        *locale = LOCALE_USER_DEFAULT;
        return S_OK;
    }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }
};

// The caller owns the one reference returned and must release it.
template <class Interface>
Interface* Create(const CLSID& classId)
{
    IClassFactory* factory = nullptr;
    EXPECT_EQ(DllGetClassObject(classId, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    Interface* object = nullptr;
    EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(Interface), reinterpret_cast<void**>(&object)), S_OK);
    factory->Release();
    return object;
}

class ProductPageTest : public NuvrelExt::DXPlugin::Testing::ComTest
{
protected:
    CFakeEnvironment& environment = GetProductEnvironment();
    const CTestWindow measuring{{10, 10}};
    const CTestWindow frame{{800, 500}};
};

// As a host shows a page: it learns the size from a hidden measuring window, then activates the page in its frame.
TEST_F(ProductPageTest, TheHostsPageShowsTheSkinAtItsSizeAndIsRebuiltAtEachActivation)
{
    const CMessageBoxAnswer boxes;
    IUnknown* filter = Create<IUnknown>(FilterClassId);
    NuvrelExt::DXPlugin::IDXCustomData* data = nullptr;
    ASSERT_EQ(filter->QueryInterface(__uuidof(NuvrelExt::DXPlugin::IDXCustomData), reinterpret_cast<void**>(&data)),
              S_OK);
    // A cast to a reference throws if the GUI is of another type, which fails the test without a
    // null check.
    auto& editor = dynamic_cast<CAudioPluginSkinGUI&>(*data->GetPluginGUI());
    CEventCounter passes(editor.GetSkinWindow().GetReportEvents());
    CCountingSite site;
    IPropertyPage* page = Create<IPropertyPage>(PropertyPageClassId);
    ASSERT_EQ(page->SetPageSite(&site), S_OK);
    ASSERT_EQ(page->SetObjects(1, &filter), S_OK);

    const auto activate = [&] {
        PROPPAGEINFO info{};
        // The structure's size has to be set before the call, as COM uses it to tell which layout
        // the caller passes.
        info.cb = sizeof info;
        EXPECT_EQ(page->GetPageInfo(&info), S_OK);
        // The page allocates these strings and the caller frees them; CoTaskMemFree accepts null
        // for those left unset.
        for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
            CoTaskMemFree(text);
        const RECT area{0, 0, info.size.cx, info.size.cy};
        EXPECT_EQ(page->Activate(frame.GetHandle(), &area, FALSE), S_OK);
        page->Show(SW_SHOW);
        PumpMessages();
        return Core::C2DSize{info.size.cx, info.size.cy};
    };

    const Core::C2DSize pageSize = activate();
    EXPECT_EQ(pageSize, editor.GetSize()) << "the page has the skin's size";
    EXPECT_GT(pageSize.width, 600);
    EXPECT_TRUE(editor.GetSkinWindow().IsLoaded());
    // One build reports two passes, so parsing again on activation would give 4.
    EXPECT_EQ(passes.TakeCount(), 2) << "parsed once, in the measuring window, and moved";
    EXPECT_EQ(GetParent(static_cast<HWND>(editor.GetWindowHandle())), frame.GetHandle());
    EXPECT_TRUE(IsWindowVisible(static_cast<HWND>(editor.GetWindowHandle())));

    page->Deactivate();
    PumpMessages();
    // The baseline is taken after one full activation and deactivation, so whatever is created
    // once and kept does not count as a leak.
    const int windows = CountThreadWindows();
    const CGdiObjectCounter gdiObjects;
    // Ten rounds make a small leak plain: one window left behind each time would end 10 above the
    // baseline.
    for (int cycle = 0; cycle < 10; ++cycle)
    {
        activate();
        page->Deactivate();
        PumpMessages();
    }
    EXPECT_EQ(passes.TakeCount(), 2 * 10);
    EXPECT_EQ(CountThreadWindows(), windows);
    // An upper bound, because ending with fewer objects than at the start is no leak.
    EXPECT_LE(gdiObjects.GetCount(), 0);
    EXPECT_TRUE(boxes.GetSeen().empty());

    // The page drops the filter and the site while both still exist, and only then is it released.
    page->SetObjects(0, nullptr);
    page->SetPageSite(nullptr);
    page->Release();
    // QueryInterface added a reference of its own, so this pointer and the filter's are released
    // separately.
    data->Release();
    filter->Release();
    PumpMessages();
}

} // namespace
} // namespace PluginsFilters
