/*
 * Turns the attributes of one ACTION element into a custom action of the model. PreParse builds a
 * temporary action just to learn which names it needs. Parse builds the one that stays, hands it
 * to the model inside a wrapper and queues a CCustomActionConnect, which connects it in the link
 * phase.
 */
#include "SkinEngine/actions/CustomActionHandler.h"

#include "SkinEngine/actions/CustomActionWrapper.h"
#include "SkinEngine/connections/ExposedOptions.h"
#include "SkinEngine/connections/NameAndComment.h"

namespace Nuvrel::AppEngine
{
CCustomActionHandler::CCustomActionHandler(CBuildContext& context, const char* typeName,
                                           Core::TOwnership<ICustomActionFactory> factory)
    : context(context), typeName(typeName), factory(std::move(factory))
{
    this->factory->SetMessageLog(context.GetMessageLog());
}

bool CCustomActionHandler::PreParse(const Containers::IConstNamedAttributes& attributes) const
{
    const std::unique_ptr<ICustomAction> action = factory->Create(attributes);
    if (!action)
        return false;

    CPreProAppModel connection(context);
    NoteUsedNames(*action, connection);
    return true;
}

bool CCustomActionHandler::Parse(const Containers::IConstNamedAttributes& attributes) const
{
    std::unique_ptr<ICustomAction> action = factory->Create(attributes);
    if (!action)
        return false;

    const char* const id = attributes.GetAttribute("id");
    if (!id || !*id)
    {
        context.Log(Core::MessageLevel::Error,
                    Core::CCharString("Cannot create action of type ") + typeName + ": id field is empty.");
        return false;
    }

    // An id that nothing uses is no error: the action is dropped here, with neither a command nor
    // an entry in the model, and the result is still true.
    const UsageMask usage = context.GetExposure().GetStringUsage(id);
    if (usage == Usage::None)
        return true;

    // The model keeps the action even if it refuses the name, so the command always has something to connect.
    context.linkCommands.Add(std::make_unique<CCustomActionConnect>(context, *action));
    // The command above has to be made before this move, which empties the local pointer. Its
    // reference stays good, because the action keeps its address when the wrapper takes ownership.
    auto wrapper = std::make_unique<CCustomActionWrapper>(std::move(action));
    ReadEnabledOption(context, *wrapper, attributes);
    ReadNameAndComment(wrapper->GetInfo(), attributes);
    context.GetModel().AddAction(id, std::move(wrapper), usage);
    return true;
}

bool CCustomActionConnect::Execute()
{
    CLinkAppModel connection(context);
    return ConnectWithLog(action, connection, context.GetMessageLog());
}
} // namespace Nuvrel::AppEngine
