#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/serialization/history/IncrementalHistoryManager.h"

#include <atomic>

namespace Nuvrel::Audio::Plugin
{

/// An undo history that the host may record into on its thread while the editor records and undoes on another.
///
/// Undo and redo give the tracked object only the values that differ. Both events fire under the lock, on the thread
/// that made the change, and any thread may listen to them.
class CLockedHistoryManager final : public virtual Serialization::IHistoryManager
{
public:
    /// Both objects must outlive the history. The lock must be re-entrant.
    CLockedHistoryManager(Serialization::ISerializable& tracked, int maxDepth, Core::ILock& sharedLock);

    /// These two take no lock, so an editor may ask while another thread waits to record the editor's state.
    bool CanRedo() const override { return canRedo; }
    bool CanUndo() const override { return canUndo; }

    void Redo() override;
    void Undo() override;
    void Store() override;
    void UpdateCurrent() override;
    void ClearHistory() override;

    Core::IEventProvider& GetCanRedoChangedEvent() override { return canRedoChanged; }
    Core::IEventProvider& GetCanUndoChangedEvent() override { return canUndoChanged; }

private:
    void Announce(Core::INotify& event);

    Core::ILock& lock;
    Serialization::CIncrementalHistoryManager history;
    std::atomic<bool> canRedo{false};
    std::atomic<bool> canUndo{false};
    System::CMTEventProvider canRedoChanged;
    System::CMTEventProvider canUndoChanged;
    Core::CCallbackHelper redoSubscription;
    Core::CCallbackHelper undoSubscription;
};

} // namespace Nuvrel::Audio::Plugin
