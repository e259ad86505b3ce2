#pragma once

#include "foundation/system/windows/ComPtr.h"
#include "host/FrameWindow.h"
#include "host/PageSite.h"

namespace Host
{

/// A plug-in's first property page, open in a window that follows the page's size.
class CPluginPage
{
public:
    /// The window must outlive the page, and must not be run again once the page is gone. Throws on failure.
    CPluginPage(IUnknown& plugin, CFrameWindow& frame);
    CPluginPage(const CPluginPage&) = delete;
    CPluginPage& operator=(const CPluginPage&) = delete;
    ~CPluginPage();

    /// The size that the page asks of its host now.
    SIZE GetRequestedSize() const;

private:
    void FollowPageSize();

    CFrameWindow& frame;
    CPageSite site;
    Nuvrel::System::TComPtr<IPropertyPage> page;
};

} // namespace Host
