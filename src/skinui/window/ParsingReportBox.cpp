#include "skinui/window/ParsingReportBox.h"

#include "SkinEngine/parser/SkinParsingReport.h"
#include "gui/dialogs/MessageBoxes.h"

namespace Nuvrel::AppEngine
{

void ShowSkinParsingReport(CoreUtilities::CMemMessageLog& log, const GUI::IObject* ownerObject, bool showWarnings,
                           bool showInformation)
{
    const std::optional<CSkinParsingReport> report = ComposeSkinParsingReport(log, showWarnings, showInformation);
    if (!report)
        return;

    const HWND owner = ownerObject ? ownerObject->GetOwnerHandle() : nullptr;
    if (report->level == Core::MessageLevel::Error)
        GUI::ShowErrorMessageBox(owner, report->text, report->title);
    else if (report->level == Core::MessageLevel::Warning)
        GUI::ShowWarningMessageBox(owner, report->text, report->title);
    else
        GUI::ShowInformationMessageBox(owner, report->text, report->title);
}

} // namespace Nuvrel::AppEngine
