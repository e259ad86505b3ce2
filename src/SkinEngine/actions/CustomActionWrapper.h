#pragma once

#include "SkinEngine/actions/CustomAction.h"
#include "datamodel/actions/Action.h"

namespace Nuvrel::AppEngine
{
/// Presents a custom action as an action of a model, with a descriptor and an enabled state.
class CCustomActionWrapper final : public DataModel::Objects::CAction,
                                   public virtual DataModel::Objects::IConstActionWrapper
{
public:
    /// With null, it does nothing.
    explicit CCustomActionWrapper(std::unique_ptr<ICustomAction> wrapped);

    using CAction::GetInfo;

    void Disconnect() override;

private:
    std::unique_ptr<ICustomAction> action;
};
} // namespace Nuvrel::AppEngine
