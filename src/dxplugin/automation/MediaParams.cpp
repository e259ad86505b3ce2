/*
 * Presents the parameters to a DirectX host as COM media parameters, inputs first and then
 * outputs, with one envelope at each index. Values set by the host go into an envelope, and a
 * change of its current value is passed to the matching adapter. Adapters report their own changes
 * through the same object, which updates the envelopes before it calls the host's callback. For
 * rendering, it lists the times within a block at which envelopes change, and moves all envelopes
 * to a sample position, which needs a positive sample rate.
 */
#include "dxplugin/automation/MediaParams.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

namespace NuvrelExt::DXPlugin
{
namespace
{

/// Stands for every parameter in AddEnvelope and FlushEnvelope.
constexpr DWORD allParams = 0xFFFFFFFF;

// The bypass adapter has to be the first input, because the constructor picks it out by this
// index.
constexpr DWORD bypassIndex = 0;
constexpr const char* bypassLabel = "Bypass";
constexpr const char* outputPrefix = "OUT:";

/// Two-state parameters only jump.
constexpr MP_CAPS jumpCaps = MP_CAPS_CURVE_JUMP;

/// Jump, linear, square and inverse square: all that the ramps of a block can follow.
constexpr MP_CAPS continuousCaps =
    MP_CAPS_CURVE_JUMP | MP_CAPS_CURVE_LINEAR | MP_CAPS_CURVE_SQUARE | MP_CAPS_CURVE_INVSQUARE;

// The length of one reference time unit, 100 nanoseconds, in seconds.
constexpr double secondsPerTime = 1e-7;

/// Fills a text field of the record from a name in the ANSI code page, cut so that it stays terminated.
template <std::size_t Size>
void CopyLabel(const std::string& name, WCHAR (&field)[Size])
{
    // Clearing the whole field leaves an empty label if the name is empty or cannot be converted,
    // and terminates any shorter text.
    std::fill(std::begin(field), std::end(field), L'\0');
    if (name.empty())
        return;

    // The first call only measures. As the length is passed explicitly, the count includes no
    // terminator.
    const int needed = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    if (needed <= 0)
        return;
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(), needed);

    // One place is kept for the terminator: a field of 32 takes at most 31 characters.
    std::size_t length = std::min(wide.size(), Size - 1);
    if (length < wide.size() && length > 0 && IS_HIGH_SURROGATE(wide[length - 1]))
        --length; // Half a character would be no character at all.
    std::copy_n(wide.begin(), length, field);
}

// Describes a parameter as the host sees it: the range is 0 to 1 whatever the descriptor's own
// range, because the adapter does the mapping.
MP_PARAMINFO MakeParamInfo(const CDXParamAdapter& adapter, const std::string& label, bool isBypass)
{
    const Nuvrel::DataModel::Objects::IConstParamInfo& descriptor = adapter.GetInfo();
    const bool twoState = isBypass || Nuvrel::DataModel::Objects::IsTwoState(descriptor.GetType());

    MP_PARAMINFO info{};
    info.mpType = twoState ? MPT_BOOL : MPT_FLOAT;
    info.mopCaps = twoState ? jumpCaps : continuousCaps;
    info.mpdMinValue = 0;
    info.mpdMaxValue = 1;
    // The default must be mapped as well: without a setting, 10 in a range of -20 to 20 becomes
    // 0.75. Bypass uses 0 whatever its descriptor says.
    info.mpdNeutralValue = static_cast<MP_DATA>(adapter.ParamToControl(isBypass ? 0.0 : descriptor.GetDefault()));
    CopyLabel(label, info.szLabel);
    return info;
}

std::string NameOf(const CDXParamAdapter& adapter)
{
    // A null name becomes an empty one, since a std::string must not be built from null.
    const char* name = adapter.GetInfo().GetName();
    return name ? name : "";
}

} // namespace

void CMediaParams::Deleter::operator()(CMediaParams* media) const
{
    delete media;
}

CMediaParams::Owned CMediaParams::Create(IUnknown& outer, IMediaParamsOwner& owner)
{
    return Owned(new CMediaParams(outer, owner));
}

CMediaParams::CMediaParams(IUnknown& outer, IMediaParamsOwner& owner) : outer(outer), owner(owner)
{
    CDXParamsAdapter& inputs = owner.GetInputAdapters();
    CConstDXParamsAdapter& outputs = owner.GetOutputAdapters();

    const int count = inputs.GetCount() + outputs.GetCount();
    // The envelopes must all exist before the loops below, which reach them by index.
    envelopes.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        envelopes.push_back(std::make_unique<CParamEnvelope>());

    for (int index = 0; index < inputs.GetCount(); ++index)
    {
        const bool isBypass = index == static_cast<int>(bypassIndex);
        envelopes[index]->SetParamInfo(
            MakeParamInfo(inputs[index], isBypass ? bypassLabel : NameOf(inputs[index]), isBypass));
    }
    for (int index = 0; index < outputs.GetCount(); ++index)
    {
        // Outputs follow the inputs: with 5 inputs, output 2 has index 7.
        envelopes[inputs.GetCount() + index]->SetParamInfo(
            MakeParamInfo(outputs[index], outputPrefix + NameOf(outputs[index]), false));
    }
    // Starting values go through SetParam, so that a change reaches the adapters too. Bypass is
    // left out and keeps the value its envelope starts with.
    for (DWORD index = bypassIndex + 1; index < GetCount(); ++index)
        SetParam(index, envelopes[index]->GetParamInfo().mpdNeutralValue);

    // Attaching comes last, because from here on a change in an adapter calls into this object and
    // needs its envelopes.
    inputs.AttachMediaParams(this);
    outputs.AttachMediaParams(this);
}

CMediaParams::~CMediaParams()
{
    // The adapters belong to the owner and can outlive this object, so they must drop their
    // pointers to it. The owner's lists must still exist at this point.
    owner.GetInputAdapters().AttachMediaParams(nullptr);
    owner.GetOutputAdapters().AttachMediaParams(nullptr);
}

// IUnknown

STDMETHODIMP CMediaParams::QueryInterface(REFIID iid, void** object)
{
    // Identity and lifetime are those of the outer object; this one keeps no reference count of
    // its own.
    return CatchAll([&] { return outer.QueryInterface(iid, object); });
}

STDMETHODIMP_(ULONG) CMediaParams::AddRef()
{
    return outer.AddRef();
}

STDMETHODIMP_(ULONG) CMediaParams::Release()
{
    return outer.Release();
}

// IMediaParams

template <class Action>
HRESULT CMediaParams::ForEachTargeted(DWORD index, Action&& action)
{
    // The index must already be checked, as it is used directly. With all parameters targeted, the
    // first failure ends the loop, and envelopes before it keep what was done to them.
    if (index != allParams)
        return action(*envelopes[index]);

    for (const std::unique_ptr<CParamEnvelope>& envelope : envelopes)
    {
        if (const HRESULT result = action(*envelope); FAILED(result))
            return result;
    }
    return S_OK;
}

STDMETHODIMP CMediaParams::AddEnvelope(DWORD index, DWORD count, MP_ENVELOPE_SEGMENT* segments)
{
    return CatchAll([&] {
        if (index != allParams && !IsValid(index))
            return E_INVALIDARG;
        // An empty list succeeds even with a null pointer, so this test has to precede the one for
        // null.
        if (count == 0)
            return S_OK;
        if (!segments)
            return E_POINTER;

        // All of the parameters take the segments, or none does.
        std::vector<CParamEnvelope*> targets;
        if (index == allParams)
        {
            for (const std::unique_ptr<CParamEnvelope>& envelope : envelopes)
                targets.push_back(envelope.get());
        }
        else
        {
            targets.push_back(envelopes[index].get());
        }
        return CParamEnvelope::AddSegmentsToEach(targets, {segments, count}, SamplesPerTime());
    });
}

STDMETHODIMP CMediaParams::FlushEnvelope(DWORD index, REFERENCE_TIME start, REFERENCE_TIME end)
{
    return CatchAll([&] {
        if (index != allParams && !IsValid(index))
            return E_INVALIDARG;
        // Equal times are accepted and passed on to the envelope.
        if (start > end)
            return E_INVALIDARG;

        return ForEachTargeted(index, [&](CParamEnvelope& envelope) {
            envelope.Flush(start, end);
            return S_OK;
        });
    });
}

STDMETHODIMP CMediaParams::GetParam(DWORD index, MP_DATA* value)
{
    return CatchAll([&] {
        if (!IsValid(index))
            return E_INVALIDARG;
        if (!value)
            return E_POINTER;

        *value = envelopes[index]->GetCurrentValue();
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::SetParam(DWORD index, MP_DATA value)
{
    return CatchAll([&] { // The plug-in's listeners run inside.
        // NaN is refused before the envelope is touched, so the previous value stays in force.
        if (!IsValid(index) || std::isnan(value))
            return E_INVALIDARG;

        CParamEnvelope& envelope = *envelopes[index];
        const MP_DATA previous = envelope.GetCurrentValue();
        envelope.SetOverride(value);
        // The value is read back from the envelope, so the plug-in gets what the envelope now
        // holds and not what was asked for. A change that came from an adapter also returns to it
        // this way, and is dropped there if it maps to the same control value.
        const MP_DATA current = envelope.GetCurrentValue();
        if (current != previous || std::isnan(previous))
            NotifyPlugin(index, current);
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::SetTimeFormat(GUID format, MP_TIMEDATA)
{
    // Reference time is the one format accepted; the second argument is ignored.
    return CatchAll([&] { return format == GUID_TIME_REFERENCE ? S_OK : E_INVALIDARG; });
}

// IMediaParamInfo

STDMETHODIMP CMediaParams::GetParamCount(DWORD* count)
{
    return CatchAll([&] {
        if (!count)
            return E_POINTER;

        *count = GetCount();
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::GetParamInfo(DWORD index, MP_PARAMINFO* info)
{
    return CatchAll([&] {
        if (!IsValid(index))
            return E_INVALIDARG;
        if (!info)
            return E_POINTER;

        *info = envelopes[index]->GetParamInfo();
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::GetParamText(DWORD index, WCHAR** text)
{
    return CatchAll([&] {
        if (!IsValid(index))
            return E_INVALIDARG;
        if (!text)
            return E_POINTER;

        const MP_PARAMINFO info = envelopes[index]->GetParamInfo();
        std::wstring texts(info.szLabel);
        // The zeros are appended as characters, because a literal holding just a zero would add
        // nothing. A label `Gain` without a unit becomes 4 characters and 2 zeros before the final
        // one.
        texts += L'\0';
        texts += info.szUnitText;
        texts += L'\0';
        return CopyToTaskMemory(texts, text); // Which adds the final terminator.
    });
}

STDMETHODIMP CMediaParams::GetNumTimeFormats(DWORD* count)
{
    return CatchAll([&] {
        if (!count)
            return E_POINTER;

        *count = 1;
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::GetSupportedTimeFormat(DWORD index, GUID* format)
{
    return CatchAll([&] {
        // There is a single format, so 0 is the only valid index.
        if (index != 0)
            return E_INVALIDARG;
        if (!format)
            return E_POINTER;

        *format = GUID_TIME_REFERENCE;
        return S_OK;
    });
}

STDMETHODIMP CMediaParams::GetCurrentTimeFormat(GUID* format, MP_TIMEDATA*)
{
    return CatchAll([&] {
        if (!format)
            return E_POINTER;

        *format = GUID_TIME_REFERENCE;
        return S_OK;
    });
}

// The host's callback

STDMETHODIMP CMediaParams::SetUICallback(IMediaParamsUICallback* callback)
{
    return CatchAll([&] {
        TComPtr<IMediaParamsUICallback> former;
        {
            CAutoLock guard(callbackLock);
            // Null removes the callback; later changes then still reach the envelopes and
            // adapters, but no host callback.
            former = std::exchange(hostCallback, TComPtr<IMediaParamsUICallback>(callback));
        }
        return S_OK; // The former callback is released outside the lock, in case it calls back.
    });
}

TComPtr<IMediaParamsUICallback> CMediaParams::GetHostCallback() const
{
    CAutoLock guard(callbackLock);
    // The copy holds its own reference, so the caller can use the callback after the lock is
    // released, even if another one is set meanwhile.
    return hostCallback;
}

HRESULT CMediaParams::MarkCaptured(const DWORD* indexes, DWORD count, bool capture)
{
    if (count > 0 && !indexes)
        return E_POINTER;

    HRESULT result = S_OK;
    for (const DWORD index : std::span(indexes, count))
    {
        // A bad index does not end the loop. The valid ones are still marked, but the failure
        // returned keeps the callers from telling the host.
        if (IsValid(index))
            envelopes[index]->SetCaptured(capture);
        else
            result = E_FAIL;
    }
    return result;
}

STDMETHODIMP CMediaParams::ParamsBeginCapture(const DWORD* indexes, DWORD count)
{
    return CatchAll([&] {
        if (const HRESULT result = MarkCaptured(indexes, count, true); FAILED(result))
            return result;

        const TComPtr<IMediaParamsUICallback> callback = GetHostCallback();
        return callback ? callback->ParamsBeginCapture(indexes, count) : S_OK;
    });
}

STDMETHODIMP CMediaParams::ParamsChanged(const DWORD* indexes, DWORD count, const MP_DATA* values)
{
    return CatchAll([&] {
        if (count > 0 && (!indexes || !values))
            return E_POINTER;

        for (DWORD item = 0; item < count; ++item)
        {
            // Each value goes into its envelope first, so a host that reads parameters during the
            // callback finds the new ones. If the third of four fails, the first two stay set, the
            // fourth is not tried and the callback is not made.
            if (const HRESULT result = SetParam(indexes[item], values[item]); FAILED(result))
                return result;
        }
        const TComPtr<IMediaParamsUICallback> callback = GetHostCallback();
        return callback ? callback->ParamsChanged(indexes, count, values) : S_OK;
    });
}

STDMETHODIMP CMediaParams::ParamsEndCapture(const DWORD* indexes, DWORD count)
{
    return CatchAll([&] {
        // The captured marks are cleared before the host hears that the gesture is over.
        if (const HRESULT result = MarkCaptured(indexes, count, false); FAILED(result))
            return result;

        const TComPtr<IMediaParamsUICallback> callback = GetHostCallback();
        return callback ? callback->ParamsEndCapture(indexes, count) : S_OK;
    });
}

// What the filter asks

void CMediaParams::SetNeutralToCurrent()
{
    for (DWORD index = 0; index < GetCount(); ++index)
    {
        MP_DATA value;
        // `value` has no content until GetParam succeeds, so it must not be used otherwise.
        if (SUCCEEDED(GetParam(index, &value)))
            envelopes[index]->SetNeutralValue(value);
    }
}

MP_DATA CMediaParams::GetCurrentValue(DWORD index) const
{
    // An index out of range reads as 0, the same as a parameter at its minimum.
    return IsValid(index) ? envelopes[index]->GetCurrentValue() : 0;
}

std::optional<EnvelopeMotion> CMediaParams::GetEnvelopeMotion(DWORD index) const
{
    return IsValid(index) ? envelopes[index]->GetMotion() : std::nullopt;
}

HRESULT CMediaParams::GetChangeTimes(std::int64_t blockStart, std::int64_t blockEnd,
                                     std::vector<std::int64_t>& times) const
{
    return CatchAll([&] {
        // Clearing keeps the capacity, so a caller that reuses the vector saves allocations.
        times.clear();
        const double samplesPerTime = SamplesPerTime();
        for (const std::unique_ptr<CParamEnvelope>& envelope : envelopes)
            envelope->AppendChangeTimes(blockStart, blockEnd, samplesPerTime, times);
        // Times are appended envelope by envelope, so they are in order only after this sort.
        // Equal times are not merged here.
        std::sort(times.begin(), times.end());
        return S_OK;
    });
}

HRESULT CMediaParams::UpdateValuesForSample(std::int64_t position)
{
    const double rate = sampleRate;
    // The rate is a divisor below, so a position has no time until the rate is positive.
    if (rate <= 0)
        return E_UNEXPECTED;

    // Adding 0.5 before truncating rounds positions from 0 upwards to the nearest unit. At a rate
    // of 48000, position 2 is 2 / 0.0048 = 416.67, and 417.17 is cut to 417.
    const auto time =
        static_cast<CParamEnvelope::Time>(std::trunc(static_cast<double>(position) / (rate * secondsPerTime) + 0.5));
    for (DWORD index = 0; index < GetCount(); ++index)
    {
        CParamEnvelope& envelope = *envelopes[index];
        const MP_DATA previous = envelope.GetCurrentValue();
        envelope.Update(time, rate);
        const MP_DATA current = envelope.GetCurrentValue();
        // A NaN passes this test on every call, but SetFromControl ignores it, so the adapter
        // keeps its last value.
        if (current != previous || std::isnan(previous) || std::isnan(current))
            NotifyPlugin(index, current);
    }
    return S_OK;
}

void CMediaParams::NotifyPlugin(DWORD index, MP_DATA value)
{
    CDXParamsAdapter& inputs = owner.GetInputAdapters();
    CConstDXParamsAdapter& outputs = owner.GetOutputAdapters();
    const auto inputCount = static_cast<DWORD>(inputs.GetCount());
    // With 5 inputs and 3 outputs, index 6 is output 1, and index 8 matches nothing and is
    // ignored. The unsigned subtraction cannot wrap, because smaller indexes are taken by the
    // first branch.
    if (index < inputCount)
        inputs[static_cast<int>(index)].SetFromControl(value);
    else if (index - inputCount < static_cast<DWORD>(outputs.GetCount()))
        outputs[static_cast<int>(index - inputCount)].SetFromControl(value);
}

} // namespace NuvrelExt::DXPlugin
