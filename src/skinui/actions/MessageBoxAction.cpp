/*
 * Implements a skin action that shows a message box, stores the number of the answer in a
 * parameter and runs the action tied to that button. The constructor turns attributes into a
 * reusable request and a list of buttons, and Connect resolves the ids to model objects. Execute
 * shows the box and passes the answer to ReportAnswer, unless the action was destroyed meanwhile.
 * Button numbers index the labels and the button list alike, so both must be filled in the same
 * order.
 */
#include "skinui/actions/MessageBoxAction.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "gui/dialogs/CustomMessageBox.h"
#include "gui/objects/Lifetime.h"

#include <vector>

namespace Nuvrel::AppEngine
{
namespace
{

using GUI::EMessageSeverity;

// These words serve twice: as the names of the label attributes, and as the values that
// "close_button" accepts.
constexpr TKeyword<int> buttonNames[] = {{"button0", 0}, {"button1", 1}, {"button2", 2}, {"button3", 3}};
constexpr TKeyword<EMessageSeverity> styles[] = {{"info", EMessageSeverity::Information},
                                                 {"warning", EMessageSeverity::Warning},
                                                 {"error", EMessageSeverity::Error}};

class CShowMessageBoxAction final : public CBaseCustomAction
{
public:
    explicit CShowMessageBoxAction(const Containers::IConstNamedAttributes& attributes);

    bool Connect(IAppModelConnect& connection) override;
    void Disconnect() override;
    void Execute() override;

private:
    struct CButton
    {
        Core::CCharString actionId;
        IConstAction* action = nullptr;
    };

    void ReportAnswer(int button);

    GUI::CMessageBoxRequest box;
    std::vector<CButton> buttons;
    const int closeButton;
    const Core::CCharString resultParamId;
    ICaptureParam* resultParam = nullptr;
    GUI::CLifetime lifetime;
};

CShowMessageBoxAction::CShowMessageBoxAction(const Containers::IConstNamedAttributes& attributes)
    : box{.text = attributes.GetAttribute("message"),
          .caption = attributes.GetAttribute("title"),
          .severity = GetKeywordAttribute(attributes, "style", styles, EMessageSeverity::None)},
      closeButton(GetKeywordAttribute(attributes, "close_button", buttonNames, GUI::noMessageBoxButton)),
      resultParamId(attributes.GetAttribute("result_param_id"))
{
    // Stops at the first missing label to keep the numbers without gaps: with "button0" and
    // "button2" alone, the box has one button, and "button2" is ignored.
    for (const auto& name : buttonNames)
    {
        const char* const label = attributes.GetAttribute(name.word);
        if (!label)
            break;

        box.buttonLabels.emplace_back(label);
        buttons.push_back({GetTextAttribute(attributes, Core::CCharString(name.word) + "_action_id")});
    }
}

bool CShowMessageBoxAction::Connect(IAppModelConnect& connection)
{
    bool connected = true;
    for (auto& [actionId, action] : buttons)
    {
        if (actionId.IsEmpty())
            continue;

        action = LookUpObject<IConstAction>(connection, actionId.GetCString(), messageLog, "action");
        // Goes on after a failure, so that every missing action is looked up and not just the
        // first.
        connected &= action != nullptr;
    }

    // A parameter that cannot be found does not make the connection fail; ReportAnswer then skips
    // that part.
    if (!resultParamId.IsEmpty())
        resultParam =
            LookUpObject<ICaptureParam>(connection, resultParamId.GetCString(), messageLog, "writable parameter");
    return connected;
}

void CShowMessageBoxAction::Disconnect()
{
    for (CButton& button : buttons)
        button.action = nullptr;
    resultParam = nullptr;
}

void CShowMessageBoxAction::Execute()
{
    // The host may close the editor, and so unload the skin, while the box is open.
    const auto self = lifetime.Watch();
    // The box works on a local copy, which stays valid even if this action is destroyed while it
    // is open.
    GUI::CMessageBoxRequest request = box;
    request.owner = GetActiveWindow();
    const int answer = GUI::ShowCustomMessageBox(request);
    // With "close_button" set to "button1", closing the box turns a negative answer into 1, which
    // is then reported just like a click on that button.
    if (self.IsAlive())
        ReportAnswer(answer < 0 ? closeButton : answer);
}

void CShowMessageBoxAction::ReportAnswer(int button)
{
    // Not through the member: the new value may remove the collection item that this action is in, and disconnect it.
    if (ICaptureParam* const result = resultParam)
    {
        result->BeginCapture();
        result->SetValue(button);
        result->EndCapture();
    }

    // The range check is needed because "close_button" may name a button that the box lacks:
    // "button3" with two buttons stores 3 and runs nothing. The null check covers buttons without
    // an action, and a disconnect caused by the new value above.
    if (button >= 0 && button < std::ssize(buttons) && buttons[button].action)
        buttons[button].action->Execute();
}

} // namespace

std::unique_ptr<ICustomAction> CShowMessageBoxActionFactory::Create(
    const Containers::IConstNamedAttributes& attributes) const
{
    return std::make_unique<CShowMessageBoxAction>(attributes);
}

} // namespace Nuvrel::AppEngine
