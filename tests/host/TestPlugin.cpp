// A pass-through plug-in with a plain page of one colour: black before any audio, blue while the first pass of a file
// plays and green once it has started over. The page opens at 100 by 50 and at once grows to 320 by 200.
//
// A file starts over where a frame of two 16-bit minima comes again, which a test's file holds at its start and no
// other signal does. When the filter goes, it prints the longest wait between two blocks that reached it, if the
// environment variable PARVELLA_TEST_GAPS is set. When PARVELLA_TEST_WORKING_FOLDER names a folder, the page makes
// it the process's working folder as it opens, as a plug-in's file dialog may do.

#include "dxplugin/base/com/ModuleUse.h"
#include "dxplugin/base/server/Registry.h"
#include "dxplugin/base/server/ServerRegistration.h"
#include "support/dxplugin/PassThroughFilter.h"

#include <ocidl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

constexpr CLSID filterClass = {0x2C8E61B7, 0x4D03, 0x4F5A, {0x9B, 0x6E, 0x10, 0xA4, 0x3F, 0xD2, 0x85, 0x01}};
constexpr CLSID pageClass = {0x2C8E61B7, 0x4D03, 0x4F5A, {0x9B, 0x6E, 0x10, 0xA4, 0x3F, 0xD2, 0x85, 0x02}};

std::atomic<int> passes{0};

/// The frame with which a test's file starts: two 16-bit minima.
constexpr std::uint8_t passMark[] = {0x00, 0x80, 0x00, 0x80};

class CFilter final : public CPassThroughFilter, public ISpecifyPropertyPages
{
public:
    using CPassThroughFilter::CPassThroughFilter;

    ~CFilter() override
    {
        // The first blocks wait for the graph to run, which is no gap in the stream.
        if (blocks > ignoredBlocks + 1 && std::getenv("PARVELLA_TEST_GAPS"))
            std::fprintf(stderr, "longest gap between blocks: %lld ms\n", static_cast<long long>(longestGap.count()));
    }

    NUVREL_DELEGATING_UNKNOWN

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (OfferInterfaces<ISpecifyPropertyPages>(*this, iid, object))
            return S_OK;
        return CPassThroughFilter::NonDelegatingQueryInterface(iid, object);
    }

    STDMETHODIMP GetPages(CAUUID* pages) override
    {
        *pages = {.cElems = 1, .pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)))};
        pages->pElems[0] = pageClass;
        return S_OK;
    }

private:
    void Observe(IMediaSample& sample) override
    {
        const auto now = std::chrono::steady_clock::now();
        if (++blocks > ignoredBlocks + 1)
            longestGap = std::max(longestGap, std::chrono::duration_cast<std::chrono::milliseconds>(now - lastBlock));
        lastBlock = now;

        if (passes == 0)
            passes = 1;
        BYTE* data = nullptr;
        sample.GetPointer(&data);
        constexpr long frameSize = sizeof passMark;
        for (long at = 0; at + frameSize <= sample.GetActualDataLength(); at += frameSize, ++frames)
        {
            if (frames > 0 && std::memcmp(data + at, passMark, frameSize) == 0)
                ++passes;
        }
    }

    static constexpr int ignoredBlocks = 2;
    // Touched only on the streaming thread, and read once it has ended.
    long long frames = 0;
    int blocks = 0;
    std::chrono::steady_clock::time_point lastBlock;
    std::chrono::milliseconds longestGap{0};
};

LRESULT CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER)
        return InvalidateRect(window, nullptr, FALSE);
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);

    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    SetDCBrushColor(context, RGB(0, passes > 1 ? 255 : 0, passes == 1 ? 255 : 0));
    FillRect(context, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EndPaint(window, &paint);
    return 0;
}

class CPage final : public CUnknown, public IPropertyPage
{
public:
    using CUnknown::CUnknown;

    NUVREL_DELEGATING_UNKNOWN

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (OfferInterfaces<IPropertyPage>(*this, iid, object))
            return S_OK;
        return CUnknown::NonDelegatingQueryInterface(iid, object);
    }

    STDMETHODIMP SetPageSite(IPropertyPageSite* newSite) override
    {
        site = newSite;
        return S_OK;
    }

    STDMETHODIMP Activate(HWND parent, LPCRECT, BOOL) override
    {
        constexpr DWORD sizeChangedStatus = 0x10000000;
        size = {320, 200};
        window =
            CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, size.cx, size.cy, parent, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PageProcedure));
        SetTimer(window, 1, 20, nullptr);
        if (const wchar_t* folder = _wgetenv(L"PARVELLA_TEST_WORKING_FOLDER"))
            SetCurrentDirectoryW(folder);
        return site->OnStatusChange(sizeChangedStatus);
    }

    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override
    {
        info->size = size;
        return S_OK;
    }

    STDMETHODIMP Show(UINT command) override
    {
        ShowWindow(window, static_cast<int>(command));
        return S_OK;
    }

    STDMETHODIMP Deactivate() override { return DestroyWindow(window) ? S_OK : E_FAIL; }
    STDMETHODIMP SetObjects(ULONG, IUnknown**) override { return S_OK; }
    STDMETHODIMP Move(LPCRECT) override { return E_NOTIMPL; }
    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

private:
    TComPtr<IPropertyPageSite> site;
    HWND window = nullptr;
    SIZE size{100, 50};
};

template <class Object>
std::unique_ptr<CUnknown> Create(IUnknown* outer, HRESULT&)
{
    return std::make_unique<Object>(outer);
}

const CFactoryTemplate classes[] = {{L"Test plug-in", &filterClass, Create<CFilter>},
                                    {L"Test page", &pageClass, Create<CPage>}};

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing

using namespace NuvrelExt::DXPlugin;

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    return GetClassObject(Testing::classes, classId, iid, object);
}

STDAPI DllCanUnloadNow()
{
    return ModuleUse::CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    HRESULT result = AMovieDllRegisterServer2(Testing::classes, true);
    KeepFirstFailure(result, WriteRegistryText(L"DXPlugins\\" + ToRegistryText(Testing::filterClass), L"", L""));
    return result;
}
