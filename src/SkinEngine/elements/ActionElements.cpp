#include "SkinEngine/actions/OpenUrlFunctionWrapperCommand.h"
#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "datamodel/capture/CaptureString.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace ModelVocabulary;
using Attributes = Containers::IConstNamedAttributes;

/// An argument between apostrophes is a text; any other names a string.
bool IsQuotedLiteral(Core::CTextView argument)
{
    return argument.size() >= 2 && argument.starts_with('\'') && argument.ends_with('\'');
}

std::unique_ptr<Core::ICommand> CreateOpenUrlCommand(CElementContext& context, const char* argument)
{
    auto command = std::make_unique<COpenUrlFunctionWrapperCommand>();
    context.GetModel().AddDisconnectable(*command);
    if (IsQuotedLiteral(argument))
    {
        const std::string_view quoted(argument);
        const Core::CCharString url(quoted.substr(1, quoted.size() - 2));
        command->Connect(context.GetModel().AddOwnedObject(std::make_unique<CConstCaptureString>(url.GetCString())));
    }
    else
    {
        context.ConnectLater<IConstCaptureString>(*command, &COpenUrlFunctionWrapperCommand::Connect, argument);
    }
    return command;
}

bool PreParseFunctionAction(CElementContext& context, const Attributes& attributes)
{
    if (AttributeEquals(attributes, Attribute::Function, Keyword::OpenUrl) &&
        !IsQuotedLiteral(attributes.GetAttribute(Attribute::ArgUrl)))
    {
        context.RegisterUsedAttribute(attributes, Attribute::ArgUrl);
    }
    return true;
}

bool ParseFunctionAction(CElementContext& context, const Attributes& attributes)
{
    const char* const id = GetTextAttribute(attributes, Attribute::Id);
    if (!*id)
        return context.Fail("Cannot create action, id field is empty.");

    const UsageMask usage = context.GetExposure().GetStringUsage(id);
    if (usage == Usage::None)
        return true;

    const Core::CCharString function = attributes.GetAttribute(Attribute::Function);
    if (function.IsEmpty())
        return context.Fail("Cannot create action, 'function' field is empty.");
    if (function != Keyword::OpenUrl)
        return context.Fail(function + ": unkown function");

    const char* const argument = attributes.GetAttribute(Attribute::ArgUrl);
    if (!argument)
        return context.Fail("Cannot create action, 'arg_url' field is empty.");

    // A name that is taken is logged, but does not fail the element.
    context.GetModel().AddAction(id, std::make_unique<CAction>(CreateOpenUrlCommand(context, argument)), usage);
    return true;
}

bool PreParseCustomAction(CElementContext& context, const Attributes& attributes)
{
    const CCustomActionHandler* const handler = context.FindCustomActionHandler(attributes);
    return handler && handler->PreParse(attributes);
}

/// What is wrong with an action of a known type is logged, but does not fail the element.
bool ParseCustomAction(CElementContext& context, const Attributes& attributes)
{
    const CCustomActionHandler* const handler = context.FindCustomActionHandler(attributes);
    if (handler)
        handler->Parse(attributes);
    return handler != nullptr;
}

constexpr CModelElement Elements[] = {
    {Element::FunctionInvokeAction, PreParseFunctionAction, ParseFunctionAction},
    {Element::Action, PreParseCustomAction, ParseCustomAction},
};
} // namespace

std::span<const CModelElement> GetActionElements()
{
    return Elements;
}
} // namespace Nuvrel::AppEngine
