#pragma once

#include "SkinEngine/actions/CustomAction.h"
#include "SkinEngine/connections/BuildContext.h"

namespace Nuvrel::AppEngine
{
/// Handles the ACTION elements of one registered type, in both passes.
class CCustomActionHandler
{
public:
    /// Gives the factory the log of the context, which must outlive the handler.
    CCustomActionHandler(CBuildContext& context, const char* typeName, Core::TOwnership<ICustomActionFactory> factory);

    /// Notes the identifiers that the action will need as used, in silence. False when the factory creates none.
    bool PreParse(const Containers::IConstNamedAttributes& attributes) const;

    /// Adds the action to the model, if its "id" is used, and records its connection for the link phase.
    /// False when the factory creates none, and without an "id", which is logged.
    bool Parse(const Containers::IConstNamedAttributes& attributes) const;

private:
    CBuildContext& context;
    Core::CCharString typeName;
    Core::TOwnership<ICustomActionFactory> factory;
};

/// Connects a custom action in the link phase. Both arguments must live until it has run or is deleted.
class CCustomActionConnect final : public IDeferredCommand
{
public:
    CCustomActionConnect(const CBuildContext& context, ICustomAction& action) : context(context), action(action) {}

    bool Execute() override;

private:
    const CBuildContext& context;
    ICustomAction& action;
};
} // namespace Nuvrel::AppEngine
