/*
 * Keeps short MIDI messages in the order they were added and gives out copies by index; reading
 * removes nothing.
 */
#include "dxplugin/dxi/MfxDataQueue.h"

namespace NuvrelExt::DXPlugin
{

// Refuses every interface, IUnknown included, but still nulls the result, as COM asks of a failed
// query.
STDMETHODIMP CMfxDataQueue::QueryInterface(REFIID, void** object)
{
    return CatchAll([&] {
        if (object)
            *object = nullptr;
        return E_FAIL;
    });
}

STDMETHODIMP CMfxDataQueue::Add(const ShortMessage& message)
{
    return CatchAll([&] {
        messages.push_back(message);
        return S_OK;
    });
}

STDMETHODIMP CMfxDataQueue::GetCount(int* count)
{
    return CatchAll([&] {
        if (!count)
            return E_POINTER;
        *count = static_cast<int>(messages.size());
        return S_OK;
    });
}

STDMETHODIMP CMfxDataQueue::GetAt(int index, ShortMessage* message)
{
    return CatchAll([&] {
        if (!message)
            return E_POINTER;
        // Compared as signed numbers, so that -1 is refused and not taken for a huge index.
        if (index < 0 || index >= static_cast<int>(messages.size()))
            return E_FAIL;
        *message = messages[index];
        return S_OK;
    });
}

} // namespace NuvrelExt::DXPlugin
