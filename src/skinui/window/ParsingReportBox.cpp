#include "skinui/window/ParsingReportBox.h"

#include "SkinEngine/parser/SkinParsingReport.h"
#include "gui/dialogs/MessageBoxes.h"

namespace Nuvrel::AppEngine
{

void ShowSkinParsingReport(CoreUtilities::CMemMessageLog& log, const GUI::IObject* owner, bool showWarnings,
                           bool showInformation)
{
    ShowSkinParsingReport(log, owner ? owner->GetOwnerHandle() : nullptr, showWarnings, showInformation);
}

void ShowSkinParsingReport(CoreUtilities::CMemMessageLog& log, HWND owner, bool showWarnings, bool showInformation)
{
    const std::optional<CSkinParsingReport> report = ComposeSkinParsingReport(log, showWarnings, showInformation);
    if (!report)
        return;

    if (report->level == Core::MessageLevel::Error)
        GUI::ShowErrorMessageBox(owner, report->text, report->title);
    else if (report->level == Core::MessageLevel::Warning)
        GUI::ShowWarningMessageBox(owner, report->text, report->title);
    else
        GUI::ShowInformationMessageBox(owner, report->text, report->title);
}

} // namespace Nuvrel::AppEngine
