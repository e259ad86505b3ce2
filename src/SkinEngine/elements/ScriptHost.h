#pragma once

#include "foundation/events/Notify.h"

#include <memory>

namespace Nuvrel::AppEngine
{
class ISkinModel;

/// Where a program may attach an interpreter for the scripts in a model's attributes. Without one they are ignored.
class IScriptHost
{
public:
    virtual ~IScriptHost() = default;

    /// A listener that runs `script` whenever the parameter `id` changes; null for none. The model keeps it.
    virtual std::unique_ptr<Core::INotify> CreateValueChangedCommand(const char* id, const char* script) = 0;

    /// Called once the objects of a document are linked, just before the model is enabled.
    virtual void OnModelParsed(ISkinModel& model) = 0;
};
} // namespace Nuvrel::AppEngine
