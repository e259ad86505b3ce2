/*
 * Walks a deque of snapshots to undo and redo. `Store` serializes the tracked object against the
 * current step and discards the result when nothing changed; `MoveTo` gives a neighbouring step
 * back to the object. Each operation notes what could be undone and redone before it touches the
 * steps, and fires an event afterwards only if that answer differs.
 */
#include "foundation/serialization/history/IncrementalHistoryManager.h"

#include <utility>

namespace Nuvrel::Serialization
{
void CIncrementalHistoryManager::SetTrackedObject(ISerializable* object)
{
    ClearHistory();
    tracked = object;
}

void CIncrementalHistoryManager::Redo()
{
    if (!CanRedo())
        return;

    const bool couldUndo = CanUndo();
    MoveTo(current + 1);
    NotifyIfCanRedoChanged(true);
    NotifyIfCanUndoChanged(couldUndo);
}

void CIncrementalHistoryManager::Undo()
{
    if (!CanUndo())
        return;

    const bool couldRedo = CanRedo();
    MoveTo(current - 1);
    NotifyIfCanUndoChanged(true);
    NotifyIfCanRedoChanged(couldRedo);
}

void CIncrementalHistoryManager::Store()
{
    if (!tracked)
        return;

    // The first step has no reference, so it counts as changed and is recorded even if the object
    // writes nothing.
    CIncrementalMemDataObject snapshot(steps.empty() ? nullptr : &steps[current]);
    tracked->Serialize(snapshot);
    if (snapshot.IsUnchanged())
        return;

    const bool couldUndo = CanUndo();
    const bool couldRedo = CanRedo();
    // With five steps and `current` at 2, steps 3 and 4 go and the snapshot becomes step 3. Its
    // reference, step 2, stays in place.
    while (steps.size() > current + 1)
        steps.pop_back();
    steps.push_back(std::move(snapshot));
    DropOldestIfTooDeep();
    current = steps.empty() ? 0 : steps.size() - 1;

    stored.Notify();
    NotifyIfCanUndoChanged(couldUndo);
    NotifyIfCanRedoChanged(couldRedo);
}

void CIncrementalHistoryManager::UpdateCurrent()
{
    if (!CanRedo())
    {
        Store();
        return;
    }

    // Retaken in place, so that the next step's reference to it stays valid.
    CIncrementalMemDataObject& snapshot = steps[current];
    snapshot.Clear();
    snapshot.ResetUnchanged();
    tracked->Serialize(snapshot);
}

void CIncrementalHistoryManager::ClearHistory()
{
    const bool couldUndo = CanUndo();
    const bool couldRedo = CanRedo();
    steps.clear();
    current = 0;
    NotifyIfCanRedoChanged(couldRedo);
    NotifyIfCanUndoChanged(couldUndo);
}

void CIncrementalHistoryManager::MoveTo(std::size_t neighbour)
{
    // The object reads from a copy, because its listeners may store or clear while it does.
    CIncrementalMemDataObject state;
    if (applyDifferences)
        BuildDifference(steps[current], steps[neighbour], state);
    else
        state = steps[neighbour];

    // Moved before the object reads, so that a listener that stores meanwhile compares with the
    // restored step and appends after it.
    current = neighbour;
    tracked->DeSerialize(state);
}

void CIncrementalHistoryManager::DropOldestIfTooDeep()
{
    if (maxDepth == UnlimitedDepth || std::cmp_less_equal(steps.size(), maxDepth))
        return;

    steps.pop_front();
    // The new front still refers to the step just destroyed.
    if (!steps.empty())
        steps.front().SetReference(nullptr);
}

void CIncrementalHistoryManager::NotifyIfCanUndoChanged(bool couldUndo)
{
    if (CanUndo() != couldUndo)
        canUndoChanged.Notify();
}

void CIncrementalHistoryManager::NotifyIfCanRedoChanged(bool couldRedo)
{
    if (CanRedo() != couldRedo)
        canRedoChanged.Notify();
}
} // namespace Nuvrel::Serialization
