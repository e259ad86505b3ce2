#pragma once

#include "foundation/events/EventProvider.h"

namespace Nuvrel::Serialization
{
/// The undo history of one object: a chain of its states, one of which is current.
class IHistoryManager
{
public:
    virtual ~IHistoryManager() = default;

    virtual bool CanRedo() const = 0;
    virtual bool CanUndo() const = 0;

    /// Gives the object the next state, when there is one.
    virtual void Redo() = 0;

    /// Gives the object the previous state, when there is one.
    virtual void Undo() = 0;

    /// Records the object's state as the newest step and drops the steps that were undone.
    /// Does nothing when the state equals the current step.
    virtual void Store() = 0;

    /// Makes the current step match the object without losing the steps that can be redone:
    /// the same as `Store` at the newest step, a silent retake anywhere else.
    virtual void UpdateCurrent() = 0;

    virtual void ClearHistory() = 0;

    virtual Core::IEventProvider& GetCanRedoChangedEvent() = 0;
    virtual Core::IEventProvider& GetCanUndoChangedEvent() = 0;
};
} // namespace Nuvrel::Serialization
