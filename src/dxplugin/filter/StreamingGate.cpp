#include "dxplugin/filter/StreamingGate.h"

namespace NuvrelExt::DXPlugin
{
namespace
{

/// A refresh that changes an input again is refreshed after, as often as this; a loop beyond is left to the next
/// change.
constexpr int maxRefreshPasses = 4;

} // namespace

CStreamingGate::CHold::~CHold()
{
    if (gate)
        gate->Release();
}

CStreamingGate::CHold CStreamingGate::Hold()
{
    streamingLock.Lock();
    return CHold(this);
}

CStreamingGate::CHold CStreamingGate::HoldOrLeaveEnd()
{
    if (streamingLock.TryLock())
    {
        flags &= ~endPending; // This end stands for any that was left before it.
        return CHold(this);
    }

    // The holder looks for the end after it has let go, so either it sees the end or this second try succeeds.
    flags |= endPending;
    if (!streamingLock.TryLock())
        return CHold(nullptr);
    if ((flags.fetch_and(~endPending) & endPending) == 0)
    {
        Release(); // Taken by an earlier holder in the meantime.
        return CHold(nullptr);
    }
    return CHold(this);
}

void CStreamingGate::Release()
{
    for (;;)
    {
        streamingLock.Unlock();
        if ((flags & endPending) == 0 || !streamingLock.TryLock())
            return;
        if ((flags.fetch_and(~endPending) & endPending) != 0 && IsOpen())
            work.EndStream();
    }
}

void CStreamingGate::Open()
{
    CAutoLock guard(changeLock);
    flags |= open;
}

void CStreamingGate::Close()
{
    CAutoLock guard(changeLock);
    flags &= ~(open | endPending);
    RefreshPending();
}

void CStreamingGate::OnInputChanged()
{
    // While the gate is open the change is only noted, without the lock: automation and MIDI change inputs on the
    // streaming thread in the middle of a block. A gate that closes after this look applies the note as it closes;
    // one that has closed before it is seen closed here.
    flags |= refreshPending;
    if (IsOpen())
        return;

    CAutoLock guard(changeLock);
    if (!IsOpen())
        RefreshPending();
}

void CStreamingGate::RefreshPending()
{
    if (refreshing)
        return; // A change made by the refresh under way, on this thread; it refreshes again when it is done.

    struct Guard
    {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing = true};
    for (int pass = 0; pass < maxRefreshPasses && (flags.fetch_and(~refreshPending) & refreshPending) != 0; ++pass)
        work.Refresh();
}

} // namespace NuvrelExt::DXPlugin
