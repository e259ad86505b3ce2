/*
 * Shows a skin as the content of an about window. OnCreate supplies the product texts and the
 * close action first and loads the skin afterwards, because the skin refers to them by name while
 * it is being read. From then on the subscription made in the constructor keeps the content as
 * large as the skin.
 */
#include "skinui/window/GUISkinAboutDialog.h"

#include "datamodel/actions/Action.h"
#include "foundation/threads/AsyncCommand.h"

namespace Nuvrel::AppEngine
{

CGUISkinAboutDialog::CGUISkinAboutDialog(const char* path)
    : CWidgetEventsTarget(CWindow::GetEventsTarget()), skinPath(path),
      sizeSubscription(skinWindow.GetSizeEvents().Subscribe([this] { FollowSkinSize(); }))
{
}

CGUISkinAboutDialog::~CGUISkinAboutDialog()
{
    // Disconnected first, so that a size change during the teardown cannot call back into a dialog
    // that is being destroyed.
    sizeSubscription.Disconnect();
    DetachAndDestroy();
}

bool CGUISkinAboutDialog::OnCreate(const GUI::IWindowCreateEvent& event)
{
    SetDestroyOnEscape(true);
    CWidgetEventsTarget::OnCreate(event);
    SetTitle((Core::CCharString("About ") + productInfo.GetName()).GetCString());

    GUI::IWidget* const content = GetContentWidget();
    if (!content)
        return false;

    DefineProductTexts();
    AddCloseAction();
    // A failed load fails the creation of the window, as does a missing content widget above.
    if (!skinWindow.Load(content, skinPath.GetCString(), /*visible=*/true))
        return false;

    // Fits the content once by hand, without relying on a size event having come during the load.
    FollowSkinSize();
    return true;
}

void CGUISkinAboutDialog::DefineProductTexts()
{
    // The array owns its strings, so the pointers passed below stay valid throughout the loop.
    const std::pair<const char*, Core::CCharString> texts[] = {{"SOFTWARE_NAME", productInfo.GetName()},
                                                               {"SOFTWARE_VERSION", productInfo.GetVersion()},
                                                               {"SOFTWARE_COPYRIGHT", productInfo.GetCopyright()},
                                                               {"SOFTWARE_COMMENT", productInfo.GetComment()}};
    for (const auto& [name, text] : texts)
        SetDefine(name, text.GetCString());
}

void CGUISkinAboutDialog::AddCloseAction()
{
    // Posted, since closing deletes the button that runs the action.
    auto close =
        std::make_unique<System::TAsyncCommand<ISystemObject>>(GetThreadInvoker(), this, &ISystemObject::Destroy);
    skinWindow.GetSkinUI().GetSkinModel().AddAction("CloseWindow",
                                                    std::make_unique<DataModel::Objects::CAction>(std::move(close)));
}

void CGUISkinAboutDialog::FollowSkinSize()
{
    // A size event can find no content widget, for instance before the window is created, and is
    // then ignored.
    if (GUI::IWidget* const content = GetContentWidget())
        content->SetSize(skinWindow.GetSize());
}

} // namespace Nuvrel::AppEngine
