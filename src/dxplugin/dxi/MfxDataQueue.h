#pragma once

#include "dxplugin/interfaces/HostInterfaces.h"

#include <vector>

namespace NuvrelExt::DXPlugin
{

/// A queue of MIDI messages that lives on its owner's stack or in its owner, never in a host's hands.
///
/// It is not reference counted: AddRef and Release give 0 and it answers no interface. Its memory grows only, so the
/// audio thread may reuse one without allocating.
class CMfxDataQueue final : public IMfxDataQueue
{
public:
    CMfxDataQueue() = default;
    CMfxDataQueue(const CMfxDataQueue&) = delete;
    CMfxDataQueue& operator=(const CMfxDataQueue&) = delete;

    /// Keeps the memory.
    void Clear() { messages.clear(); }
    void Reserve(int count) { messages.reserve(count); }
    bool IsEmpty() const { return messages.empty(); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 0; }
    STDMETHODIMP_(ULONG) Release() override { return 0; }

    STDMETHODIMP Add(const ShortMessage& message) override;
    STDMETHODIMP GetCount(int* count) override;

    /// E_FAIL for an index outside the queue.
    STDMETHODIMP GetAt(int index, ShortMessage* message) override;

private:
    std::vector<ShortMessage> messages;
};

} // namespace NuvrelExt::DXPlugin
