#pragma once

#include "dxplugin/base/CritSec.h"

#include <atomic>
#include <utility>

namespace NuvrelExt::DXPlugin
{

/// Decides who may touch the plug-in's filter: the streaming side while the filter streams, the thread that changed an
/// input while it is stopped, and never two at once.
///
/// **The streaming side** is whoever holds the streaming lock: a block of the host's, an end of the stream, or one of
/// the two state changes between which the gate is open, the pause that leaves the stopped state and the stop. A
/// block holds it from its arrival until it has been delivered downstream, which may last as long as a paused renderer
/// keeps it there.
///
/// **Changes of inputs.** While the gate is open a block may begin at any moment, so a change is only noted, with no
/// lock taken (automation and MIDI change inputs on the streaming thread, in the middle of a block): the next block
/// takes the inputs as every block does, and a stop that comes first applies the change itself. While it is
/// closed no block can be in flight, and the change is applied at once on the thread that made it, once for each
/// change, under the gate's own lock.
///
/// **Ends of the stream.** One that arrives while somebody else holds the streaming side is left to the holder, which
/// ends the stream as it lets go, after the block that it was delivering.
///
/// **Waiting.** The streaming thread never takes the gate's own lock and the changing threads never take the streaming
/// lock, so neither waits for the other. A block waits for the block or the state change before it, and a stop for the
/// block in flight, which a graph lets go by stopping the filters downstream first. Nothing else waits here.
class CStreamingGate
{
public:
    /// What the gate has done, by whoever may touch the filter at the time.
    class IWork
    {
    public:
        /// Brings the filter up to date with its inputs and publishes its outputs.
        virtual void Refresh() = 0;

        /// Ends the stream downstream, for an end that was left to the holder of the streaming side.
        virtual void EndStream() = 0;

    protected:
        ~IWork() = default;
    };

    /// Holds the streaming side until the end of the scope, or nothing if it was not taken.
    class [[nodiscard]] CHold
    {
    public:
        CHold(CHold&& other) noexcept : gate(std::exchange(other.gate, nullptr)) {}
        CHold& operator=(CHold&&) = delete;
        ~CHold();

        explicit operator bool() const { return gate != nullptr; }

    private:
        friend class CStreamingGate;
        explicit CHold(CStreamingGate* gate) : gate(gate) {}

        CStreamingGate* gate;
    };

    /// `work` must outlive the gate. The gate starts closed.
    explicit CStreamingGate(IWork& work) : work(work) {}
    CStreamingGate(const CStreamingGate&) = delete;
    CStreamingGate& operator=(const CStreamingGate&) = delete;

    // The streaming side

    /// Waits for the block or the state change that holds the streaming side, if any.
    CHold Hold();

    /// For an end of the stream, on any thread: the streaming side if it is free, or else nothing, and the end is left
    /// to its holder.
    CHold HoldOrLeaveEnd();

    /// From the pause that leaves the stopped state, under a hold.
    void Open();

    /// At a stop, under a hold, once no block can come: applies a change that was left to a block that never came,
    /// and forgets an end that was left to the holder.
    void Close();

    bool IsOpen() const { return (flags & open) != 0; }

    /// A block is about to take the inputs, and with them every change noted so far. Takes no lock.
    void NoteBlock() { flags &= ~refreshPending; }

    // Any thread

    /// The input-change command: applies the change at once if the gate is closed, else leaves it to a block.
    void OnInputChanged();

    /// Forgets an end of the stream that was left to the holder, as a flush discards it.
    void ForgetEnd() { flags &= ~endPending; }

private:
    enum EFlag : unsigned
    {
        open = 1,
        refreshPending = 2,
        endPending = 4
    };

    /// Refreshes while changes are pending, a change that a refresh itself makes included. Under the gate's lock.
    void RefreshPending();

    void Release();

    IWork& work;
    CCritSec streamingLock;
    CCritSec changeLock; // The gate's own: taken to apply a change at once, and to open and close the gate.
    std::atomic<unsigned> flags{0};
    bool refreshing = false; // Under the gate's own lock.
};

} // namespace NuvrelExt::DXPlugin
