#pragma once

#include "foundation/events/EventProvider.h"
#include "foundation/ownership/Destroy.h"

#include <memory>
#include <vector>

namespace Nuvrel::AppEngine
{
/// What a skin model owns, deleted newest first. The record of each of the model's objects offers it.
///
/// Other models that are bound to these objects do not share them from the start: an item of a collection would then
/// own the model that owns it. They wait for the release instead, and only those still connected by then take a share.
class COwnedObjects final
{
public:
    using CReleaseEvent = Core::TArgEventProvider<const std::shared_ptr<COwnedObjects>&>;

    ~COwnedObjects();

    void Add(std::unique_ptr<Core::IDestroy> object) { objects.push_back(std::move(object)); }

    /// Fired by the model as it lets go of the objects. A listener that copies the pointer keeps them alive.
    CReleaseEvent& GetReleaseEvent() const { return released; }

private:
    std::vector<std::unique_ptr<Core::IDestroy>> objects;
    mutable CReleaseEvent released;
};
} // namespace Nuvrel::AppEngine
