/*
 * Connects the filter's two pins to the streaming gate and to the format checks of the owning
 * filter. Blocks and the end of the stream come in through the input pin, which holds the gate's
 * streaming side while the owner processes them and sends the result on. Flushes and segments are
 * relayed to the output pin without that hold. While connections are made, each pin checks a
 * proposed type against the type of the other pin, so the two share the owner's transform rule.
 * The output pin depends on the input: it has no types of its own to offer until the input is
 * connected.
 */
#include "dxplugin/filter/DXPlugPins.h"

#include "dxplugin/filter/DXPlug.h"

#include <utility>

namespace NuvrelExt::DXPlugin
{
namespace
{

/// Runs a check unless it is already running further up the stack, which it then leaves to decide.
template <class Check>
HRESULT GuardAgainstReentry(bool& checking, Check&& check)
{
    // The nested call answers S_OK, which only means that it raises no objection; the outer check
    // still gives the verdict. Both callers hold the filter lock, so a plain bool is enough for
    // the flag.
    if (checking)
        return S_OK;

    checking = true;
    const HRESULT result = CatchAll(std::forward<Check>(check));
    checking = false;
    return result;
}

} // namespace

// The input pin

CDXPlugInputPin::CDXPlugInputPin(CDXPlug& owner) : CBaseInputPin(owner, L"Input"), owner(owner) {}

STDMETHODIMP CDXPlugInputPin::Receive(IMediaSample* sample)
{
    return CatchAll([&] {
        if (!sample)
            return E_POINTER;
        if (const HRESULT state = CheckStreaming(); state != S_OK)
            return state; // At once, without waiting for a block before this one.

        CStreamingGate& gate = owner.GetStreamingGate();
        const CStreamingGate::CHold hold = gate.Hold();
        // The state is asked again because a flush or a stop may have come while this thread
        // waited for the hold. A pin state other than S_OK is returned as it is, and a closed gate
        // gives VFW_E_WRONG_STATE.
        if (const HRESULT state = CheckStreaming(); state != S_OK || !gate.IsOpen())
            return state != S_OK ? state : VFW_E_WRONG_STATE;
        // The hold lasts until this call returns, so a second block can't overtake this one.
        return owner.ReceiveBlock(*sample);
    });
}

STDMETHODIMP CDXPlugInputPin::EndOfStream()
{
    return CatchAll([&] {
        if (const HRESULT state = CheckStreaming(); state != S_OK)
            return state;

        CStreamingGate& gate = owner.GetStreamingGate();
        const CStreamingGate::CHold hold = gate.HoldOrLeaveEnd();
        if (!hold)
            return S_OK; // The block in flight ends the stream after it.
        if (!gate.IsOpen())
            return VFW_E_WRONG_STATE;
        return owner.RenderTail();
    });
}

// Flushes and segments take no lock: a paused renderer may hold the streaming thread, and only what goes downstream
// lets it go.

STDMETHODIMP CDXPlugInputPin::BeginFlush()
{
    return CatchAll([&] {
        CBaseInputPin::BeginFlush();
        // An end that was left to the block in flight belongs to the data being flushed. If it
        // were kept, that block would still end the stream.
        owner.GetStreamingGate().ForgetEnd();
        return owner.GetOutputPin().IsConnected() ? owner.GetOutputPin().DeliverBeginFlush() : S_OK;
    });
}

STDMETHODIMP CDXPlugInputPin::EndFlush()
{
    return CatchAll([&] {
        if (owner.GetOutputPin().IsConnected())
        {
            // The order is the reverse of BeginFlush: downstream finishes flushing before this pin
            // does. A failure downstream returns before the base pin has ended its own flush.
            if (const HRESULT result = owner.GetOutputPin().DeliverEndFlush(); FAILED(result))
                return result;
        }
        return CBaseInputPin::EndFlush();
    });
}

STDMETHODIMP CDXPlugInputPin::NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    return CatchAll([&] {
        if (owner.GetOutputPin().IsConnected())
        {
            // The segment goes on before the base pin records it, and is not recorded here if
            // downstream refuses it.
            if (const HRESULT result = owner.GetOutputPin().DeliverNewSegment(start, stop, rate); FAILED(result))
                return result;
        }
        return CBaseInputPin::NewSegment(start, stop, rate);
    });
}

HRESULT CDXPlugInputPin::CheckMediaType(const CMediaType& type)
{
    CAutoLock lock(GetFilterLock());
    return GuardAgainstReentry(checking, [&] {
        if (const HRESULT result = owner.CheckMediaType(PINDIR_INPUT, &type); result != S_OK)
            return result;

        const CDXPlugOutputPin& output = owner.GetOutputPin();
        // With the output already connected, a new input type must also suit the type agreed
        // there. Otherwise any type that the owner takes will do.
        if (output.IsConnected() && owner.CheckTransform(type, output.CurrentMediaType()) != S_OK)
            return VFW_E_TYPE_NOT_ACCEPTED;
        return S_OK;
    });
}

HRESULT CDXPlugInputPin::SetMediaType(const CMediaType& type)
{
    // The base pin goes first, so the owner doesn't take over a format that the base has refused.
    if (const HRESULT result = CBaseInputPin::SetMediaType(type); FAILED(result))
        return result;
    return owner.SetMediaType(PINDIR_INPUT, type);
}

HRESULT CDXPlugInputPin::CompleteConnect(IPin& otherPin)
{
    if (const HRESULT result = CBaseInputPin::CompleteConnect(otherPin); FAILED(result))
        return result;

    CDXPlugOutputPin& output = owner.GetOutputPin();
    // An output connected earlier keeps its connection while its type still suits the new input
    // type; only a mismatch makes the owner reconnect it.
    if (!output.IsConnected() || owner.CheckTransform(CurrentMediaType(), output.CurrentMediaType()) == S_OK)
        return S_OK;
    return owner.ReconnectPin(output);
}

// The output pin

CDXPlugOutputPin::CDXPlugOutputPin(CDXPlug& owner, CDXPlugInputPin& input)
    : CBaseOutputPin(owner, L"Output"), owner(owner), input(input)
{
}

HRESULT CDXPlugOutputPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (CSeekingPassThrough::Serves(iid))
        return seeking.Query(iid, object);
    return CBaseOutputPin::NonDelegatingQueryInterface(iid, object);
}

STDMETHODIMP CDXPlugOutputPin::EnumMediaTypes(IEnumMediaTypes** enumerator)
{
    return CatchAll([&] {
        if (!enumerator)
            return E_POINTER;

        // The upstream pin answers for itself, without our lock.
        *enumerator = nullptr;
        // The smart pointer keeps a reference to the upstream pin for the length of the call, even
        // if the input is disconnected meanwhile.
        const TComPtr<IPin> upstream = input.GetConnected();
        return upstream ? upstream->EnumMediaTypes(enumerator) : VFW_E_NOT_CONNECTED;
    });
}

HRESULT CDXPlugOutputPin::CheckMediaType(const CMediaType& type)
{
    CAutoLock lock(GetFilterLock());
    return GuardAgainstReentry(checking, [&] {
        if (const HRESULT result = owner.CheckMediaType(PINDIR_OUTPUT, &type); result != S_OK)
            return result;
        // The output type is judged against the input's, so there is no verdict without a
        // connected input. Any answer of CheckTransform but S_OK becomes VFW_E_TYPE_NOT_ACCEPTED.
        if (!input.IsConnected())
            return VFW_E_NOT_CONNECTED;
        return owner.CheckTransform(input.CurrentMediaType(), type) == S_OK ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    });
}

HRESULT CDXPlugOutputPin::SetMediaType(const CMediaType& type)
{
    CAutoLock lock(GetFilterLock());
    if (!input.IsConnected())
        return VFW_E_NOT_CONNECTED;
    if (const HRESULT result = CBaseOutputPin::SetMediaType(type); FAILED(result))
        return result;
    return owner.SetMediaType(PINDIR_OUTPUT, type);
}

HRESULT CDXPlugOutputPin::GetMediaType(int position, CMediaType& type)
{
    // A success code that ends the enumeration, so a caller sees an empty list rather than an
    // error.
    if (!input.IsConnected())
        return VFW_S_NO_MORE_ITEMS;
    return owner.GetMediaType(position, type);
}

HRESULT CDXPlugOutputPin::DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties)
{
    CAutoLock lock(GetFilterLock());
    // Starts from the buffers agreed upstream, so that an output buffer can take what an input
    // buffer brings. Without an upstream allocator the caller's own values stand.
    if (IMemAllocator* upstream = input.PeekAllocator(); input.IsConnected() && upstream)
    {
        if (const HRESULT result = upstream->GetProperties(&properties); FAILED(result))
            return result;
    }
    if (owner.GetInputFormat().nChannels == 1 && owner.GetOutputFormat().nChannels == 2)
        properties.cbBuffer *= 2;

    ALLOCATOR_PROPERTIES actual{};
    const HRESULT result = candidate.SetProperties(&properties, &actual);
    // The allocator may grant other values than those asked for, and the caller has to work with
    // the granted ones.
    properties = actual;
    return result;
}

} // namespace NuvrelExt::DXPlugin
