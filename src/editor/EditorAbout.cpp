// The About box and the ways to the manual, the legal texts and the maker's web pages.

#include "editor/AudioPluginSkinGUI.h"
#include "foundation/system/Files.h"
#include "foundation/system/Shell.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/handles/ObjectHelpers.h"
#include "plugin/settings/DataPath.h"
#include "skinui/window/GUISkinAboutDialog.h"

namespace Nuvrel::Audio::Plugin
{
namespace
{

// Shows the About box and hands web pages, the manual and the legal texts to the shell. The box
// takes its facts from the connections and the skin window, first as a skinned dialog built from
// the About file, else as a plain message box with text put together here. Both boxes belong to
// the skin window, so nothing is shown while the editor is closed; the other commands do not ask
// for an open window.
constexpr const char* makerName = "Tolvane";
constexpr const char* makerHost = "tolvane.example";
constexpr const char* makerSite = "https://tolvane.example";

/// The pages take the product from the query's key alone.
constexpr const char* productQuery = "?plugin";

// An empty value drops its label too, so no bare heading is left. The value is dereferenced and
// must not be null.
void Append(Core::CCharString& text, const char* label, const char* value)
{
    if (*value)
    {
        text += label;
        text += value;
    }
}

// Returns one of its two arguments without copying, so the result lives only as long as that text.
const char* OrElse(const char* text, const char* fallback)
{
    return *text ? text : fallback;
}

// The path must begin with a slash, because the site's address ends without one: "/Skins/" becomes
// the site followed by "/Skins/?plugin".
void OpenMakerPage(const char* path)
{
    Core::CCharString address(makerSite);
    address += path;
    address += productQuery;
    System::OpenWithShell(address);
}

} // namespace

void CAudioPluginSkinGUI::BuildAboutText()
{
    if (!IsOpen())
    {
        return;
    }
    const DSP::IConstFilterProductInfo* const product = connections.GetProductInfo();
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    if (paths && System::FileExists(paths->GetAboutFile()))
    {
        AppEngine::CGUISkinAboutDialog dialog(paths->GetAboutFile());
        if (product)
        {
            dialog.SetProductInfo(*product);
            dialog.SetDefine("SKIN_NAME", OrElse(skinWindow.GetName(), "No Name"));
            dialog.SetDefine("SKIN_AUTHOR", OrElse(skinWindow.GetAuthor(), "Unknown"));
            dialog.SetDefine("SKIN_ENGINE_VERSION", skinWindow.GetEngineVersion());
        }
        // Stays hidden until it has been created and centred, so that the user does not see it
        // jump.
        dialog.SetVisible(false);
        // If creation fails, control falls through to the message box below.
        if (dialog.CreateInWidget(skinWindow))
        {
            GUI::CenterWindowOnOwner(dialog);
            dialog.SetVisible(true);
            dialog.RunModal();
            return;
        }
    }

    Core::CCharString title("About ");
    Core::CCharString text;
    if (product)
    {
        // A product "X" of version "1.2" gives the title "About X" and a text that begins "X
        // (v1.2)".
        title += product->GetName();
        text += product->GetName();
        text += " (v";
        text += product->GetVersion();
        text += ")";
    }
    else
    {
        title += "This Plug-in";
        text += "This Plug-in";
    }
    text += "\nby ";
    text += makerName;
    text += " (";
    text += makerHost;
    text += ")\n";
    // Each label brings its own leading line break, so a skipped entry leaves no gap.
    Append(text, "\nSkin: ", skinWindow.GetName());
    Append(text, "\nSkin design: ", skinWindow.GetAuthor());
    Append(text, "\nSkin comment: ", skinWindow.GetComment());
    text += "\nSkinning engine version: ";
    text += skinWindow.GetEngineVersion();
    if (product)
    {
        text += "\n\nCopyright ";
        text += product->GetCopyright();
    }
    GUI::ShowInformationMessageBox(skinWindow.GetHandle(), text, title);
}

void CAudioPluginSkinGUI::OpenSkinsWebPage()
{
    OpenMakerPage("/Skins/");
}

void CAudioPluginSkinGUI::OpenProductWebPage()
{
    OpenMakerPage("/");
}

void CAudioPluginSkinGUI::OpenManual()
{
    System::OpenWithShell(GetManualPath());
}

void CAudioPluginSkinGUI::OpenLegalInformation()
{
    System::OpenWithShell(GetLegalPath());
}

} // namespace Nuvrel::Audio::Plugin
