#pragma once

#include "datamodel/descriptors/ProductInfo.h"
#include "gui/toplevel/Window.h"
#include "skinui/window/GUISkinWindow.h"

namespace Nuvrel::AppEngine
{

/// An About box whose content is a skin, and whose size follows that skin's.
///
/// The skin can print the defines SOFTWARE_NAME, SOFTWARE_VERSION, SOFTWARE_COPYRIGHT and SOFTWARE_COMMENT, and run the
/// action "CloseWindow". Escape closes the box too. Its creation fails if the skin does not load.
class CGUISkinAboutDialog final : public GUI::CWindow, public GUI::CWidgetEventsTarget
{
public:
    explicit CGUISkinAboutDialog(const char* path);
    ~CGUISkinAboutDialog() override;

    /// Both are for before the window is created, and keep copies.
    void SetProductInfo(const DataModel::Objects::IConstProductInfo& info) { productInfo.CopyFrom(info); }
    void SetDefine(const char* name, const char* value) { skinWindow.GetDefines().SetAttribute(name, value); }

    bool Create(HWND owner) override { return CreateToolWindow(owner); }
    /// Returns when the box has been closed. Its owner is disabled until then.
    void RunModal() { CWindow::RunModal(/*disableOwner=*/true); }

    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    bool OnCreate(const GUI::IWindowCreateEvent& event) override;

private:
    void DefineProductTexts();
    void AddCloseAction();
    void FollowSkinSize();

    Core::CCharString skinPath;
    DataModel::Objects::CProductInfo productInfo{"", "", "", "", ""};
    CGUISkinWindow skinWindow;
    Core::CCallbackHelper sizeSubscription;
};

} // namespace Nuvrel::AppEngine
