/*
 * Opens the first property page that the plug-in names, as a child of the frame, and keeps the
 * frame's client area at the page's size. A change of size arrives through the site as a posted
 * message, so it is handled in the frame's message loop, whatever thread reported it. The
 * destructor undoes the steps in reverse.
 */
#include "host/PluginPage.h"

#include "host/graph/Failure.h"

#include <optional>

namespace Host
{
namespace
{

using Nuvrel::System::TComPtr;

constexpr UINT resizeMessage = WM_USER;

CLSID FindPageClass(IUnknown& plugin)
{
    const auto provider = TComPtr<ISpecifyPropertyPages>::Query(&plugin);
    // Starts out zeroed, so that the array can be freed below even if there is no provider:
    // CoTaskMemFree accepts null.
    CAUUID pages{};
    std::optional<CLSID> first;
    if (provider && SUCCEEDED(provider->GetPages(&pages)) && pages.cElems > 0)
        first = pages.pElems[0];
    CoTaskMemFree(pages.pElems);

    if (!first)
        throw std::runtime_error("the plug-in has no property page");
    return *first;
}

} // namespace

CPluginPage::CPluginPage(IUnknown& plugin, CFrameWindow& frame) : frame(frame), site(frame.GetHandle(), resizeMessage)
{
    const std::string failure = "cannot open the plug-in's property page";
    IUnknown* objects[] = {&plugin};
    Require(page.Create(FindPageClass(plugin)), failure);
    Require(page->SetPageSite(&site), failure);
    Require(page->SetObjects(1, objects), failure);

    // The frame is sized before the page is activated, so that the area read next already fits the
    // page.
    FollowPageSize();
    const RECT area = frame.GetClientArea();
    Require(page->Activate(frame.GetHandle(), &area, FALSE), failure);
    page->Show(SW_SHOW);

    // Comes last because the handler captures `this`: if a step above throws, the destructor does
    // not run, and nothing would take the handler away.
    frame.On(resizeMessage, [this] { FollowPageSize(); });
}

CPluginPage::~CPluginPage()
{
    frame.Off(resizeMessage); // The frame may live on, and open another page.
    page->Deactivate();
    page->SetObjects(0, nullptr);
    // The site counts no references, so the page has to let go of it before it is destroyed with
    // this object.
    page->SetPageSite(nullptr);
}

SIZE CPluginPage::GetRequestedSize() const
{
    PROPPAGEINFO info{};
    info.cb = sizeof info;
    Require(page->GetPageInfo(&info), "the plug-in's property page does not tell its size");
    // GetPageInfo hands these strings over to the caller, who must free them even though just the
    // size is wanted.
    for (LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
        CoTaskMemFree(text);
    return info.size;
}

void CPluginPage::FollowPageSize()
{
    frame.SetClientSize(GetRequestedSize());
}

} // namespace Host
