#pragma once

#include "SkinEngine/connections/BuildContext.h"
#include "foundation/commands/FunctionCommand.h"

#include <functional>

namespace Nuvrel::AppEngine
{
/// The object that `id` names, as a `Source`, or null when there is no such object or when that is no `Source`; the
/// log of the dictionary is told which.
template <class Source>
Source* ResolveAs(const CBuildContext& context, const char* id)
{
    return RequireInterface<Source>(context.Resolve(id), id, context.GetObjects().GetMessageLog(),
                                    KindWord<std::remove_const_t<Source>>);
}

/// Hands the object that an identifier names to a target, once the whole document has been read.
///
/// It fails, and leaves the target alone, when `ResolveAs` finds nothing. The context and the target must live until
/// the command has run or is deleted.
template <class Source, class Target, class Operation>
class TConnectCommand final : public IDeferredCommand
{
public:
    /// The identifier is copied; null is taken as empty.
    TConnectCommand(const CBuildContext& context, Target& target, Operation operation, const char* id)
        : context(context), target(target), operation(std::move(operation)), id(id)
    {
    }

    bool Execute() override
    {
        const char* const name = id.GetCString();
        Source* const source = ResolveAs<Source>(context, name);
        if (!source)
            return false;

        if constexpr (std::invocable<Operation&, Target&, Source&>)
            std::invoke(operation, target, *source);
        else if constexpr (std::invocable<Operation&, Target&, Source*>)
            std::invoke(operation, target, source);
        else
            std::invoke(operation, target, name, *source);
        return true;
    }

private:
    const CBuildContext& context;
    Target& target;
    Operation operation;
    Core::CCharString id;
};

/// Makes a `TConnectCommand`:
///
///     context.linkCommands.Add(MakeConnectCommand<IConstCaptureParam>(context, link, &CLink::SetSource, from));
///
/// The operation is a member of the target, or a callable that takes the target first. It takes the object by
/// reference, by pointer, or by reference after the identifier, which is valid only during the call.
template <class Source, class Target, class Operation>
std::unique_ptr<IDeferredCommand> MakeConnectCommand(const CBuildContext& context, Target& target, Operation operation,
                                                     const char* id)
{
    return std::make_unique<TConnectCommand<Source, Target, Operation>>(context, target, std::move(operation), id);
}

/// Makes the command that gives a collection its first count. It always succeeds.
inline std::unique_ptr<IDeferredCommand> MakeCountCommand(Containers::ICount& collection, int count)
{
    return Core::MakeCommand<IDeferredCommand>([&collection, count] {
        collection.SetCount(count);
        return true;
    });
}
} // namespace Nuvrel::AppEngine
