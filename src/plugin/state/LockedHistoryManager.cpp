/*
 * Puts one shared lock around an incremental undo history and copies its two availability answers
 * into atomics, so that they can be asked without that lock. The history's own events come back
 * through Announce, which passes them on to outside listeners.
 */
#include "plugin/state/LockedHistoryManager.h"

namespace Nuvrel::Audio::Plugin
{

CLockedHistoryManager::CLockedHistoryManager(Serialization::ISerializable& tracked, int maxDepth,
                                             Core::ILock& sharedLock)
    : lock(sharedLock), history(&tracked),
      redoSubscription(history.GetCanRedoChangedEvent(), [this] { Announce(canRedoChanged); }),
      undoSubscription(history.GetCanUndoChangedEvent(), [this] { Announce(canUndoChanged); })
{
    history.SetMaxDepth(maxDepth);
    history.SetApplyDifferences(true);
}

void CLockedHistoryManager::Redo()
{
    const Core::CAutoLock guard(lock);
    history.Redo();
}

void CLockedHistoryManager::Undo()
{
    const Core::CAutoLock guard(lock);
    history.Undo();
}

void CLockedHistoryManager::Store()
{
    const Core::CAutoLock guard(lock);
    history.Store();
}

void CLockedHistoryManager::UpdateCurrent()
{
    const Core::CAutoLock guard(lock);
    history.UpdateCurrent();
}

void CLockedHistoryManager::ClearHistory()
{
    const Core::CAutoLock guard(lock);
    history.ClearHistory();
}

// Refreshes both flags, whichever event came, before it notifies, so a listener that asks CanUndo
// or CanRedo at once gets the new answer.
void CLockedHistoryManager::Announce(Core::INotify& event)
{
    canRedo = history.CanRedo();
    canUndo = history.CanUndo();
    event.Notify();
}

} // namespace Nuvrel::Audio::Plugin
