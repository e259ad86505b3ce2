/*
 * Implements a skin action that shows a file dialog and puts the chosen path into a string of the
 * application model. The factory builds the action from its attributes, Connect looks up the
 * target string by its id, Execute fills it, and Disconnect drops the pointer.
 */
#include "skinui/actions/FileOpenDialogAction.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "gui/dialogs/FileDialog.h"
#include "gui/objects/Lifetime.h"

namespace Nuvrel::AppEngine
{
namespace
{

class CLaunchFileOpenDialogAction final : public CBaseCustomAction
{
public:
    explicit CLaunchFileOpenDialogAction(const Containers::IConstNamedAttributes& attributes)
        : stringId(attributes.GetAttribute("file_path_string_id")),
          fileTypes(GetTextAttribute(attributes, "file_types", "*"))
    {
    }

    bool Connect(IAppModelConnect& connection) override
    {
        // An action without an id still connects. Its dialog opens as usual, but the choice goes
        // nowhere because pathString stays null.
        if (stringId.IsEmpty())
            return true;

        pathString = LookUpObject<ICaptureString>(connection, stringId.GetCString(), messageLog, "writable string");
        return pathString != nullptr;
    }

    void Disconnect() override { pathString = nullptr; }

    void Execute() override
    {
        GUI::Dialogs::CFileOpenDialog dialog;
        dialog.AddFilter("Files", fileTypes);

        // The host may close the editor, and so unload the skin, while the dialog is open.
        const auto self = lifetime.Watch();
        const std::optional<Core::CFilePath> path = dialog.ShowOver(GetActiveWindow());
        // The order matters: pathString is a member, so it may be read only once the watcher, a
        // local, has shown that this object still exists.
        if (path && self.IsAlive() && pathString)
            pathString->SetValue(path->GetCString());
    }

private:
    const Core::CCharString stringId;
    const Core::CCharString fileTypes;
    ICaptureString* pathString = nullptr;
    GUI::CLifetime lifetime;
};

} // namespace

std::unique_ptr<ICustomAction> CLaunchFileOpenDialogActionFactory::Create(
    const Containers::IConstNamedAttributes& attributes) const
{
    return std::make_unique<CLaunchFileOpenDialogAction>(attributes);
}

} // namespace Nuvrel::AppEngine
