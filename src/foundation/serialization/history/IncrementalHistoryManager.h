#pragma once

#include "foundation/serialization/history/HistoryManager.h"
#include "foundation/serialization/history/IncrementalMemDataObject.h"

#include <deque>

namespace Nuvrel::Serialization
{
/// An undo history of snapshots that share their equal values: a step costs little more than what changed in it.
///
/// It has no lock. The history and the tracked object are used by one thread at a time, and the events fire on it.
/// The results of the tracked object's `Serialize` and `DeSerialize` are ignored.
class CIncrementalHistoryManager : public virtual IHistoryManager
{
public:
    static constexpr int UnlimitedDepth = -1;

    /// `tracked` is borrowed. While it is null nothing is recorded.
    explicit CIncrementalHistoryManager(ISerializable* tracked = nullptr) : tracked(tracked) {}

    /// Clears the history, then tracks another object.
    void SetTrackedObject(ISerializable* object);

    /// The number of steps to keep. It takes effect as steps are stored: each drops at most the oldest.
    void SetMaxDepth(int depth) { maxDepth = depth; }

    /// Whether undo and redo give the object only the values that differ, as an incremental stream, rather than the
    /// whole state. Off at first.
    void SetApplyDifferences(bool apply) { applyDifferences = apply; }

    bool CanRedo() const override { return current + 1 < steps.size(); }
    bool CanUndo() const override { return current > 0; }
    void Redo() override;
    void Undo() override;
    void Store() override;
    void UpdateCurrent() override;
    void ClearHistory() override;

    Core::IEventProvider& GetCanRedoChangedEvent() override { return canRedoChanged; }
    Core::IEventProvider& GetCanUndoChangedEvent() override { return canUndoChanged; }

    /// Fires for each new step, before the other two events.
    virtual Core::IEventProvider& GetStoredEvent() { return stored; }

private:
    void MoveTo(std::size_t neighbour);
    void DropOldestIfTooDeep();
    void NotifyIfCanUndoChanged(bool couldUndo);
    void NotifyIfCanRedoChanged(bool couldRedo);

    ISerializable* tracked;

    /// Oldest first, each the reference of the next. A deque that changes only at its ends moves no element.
    std::deque<CIncrementalMemDataObject> steps;
    std::size_t current = 0; // Also 0 while there are no steps.

    int maxDepth = UnlimitedDepth;
    bool applyDifferences = false;

    Core::CEventProvider canUndoChanged;
    Core::CEventProvider canRedoChanged;
    Core::CEventProvider stored;
};
} // namespace Nuvrel::Serialization
