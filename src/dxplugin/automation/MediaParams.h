#pragma once

#include "dxplugin/automation/DXParamsAdapter.h"
#include "dxplugin/automation/ParamEnvelope.h"
#include "dxplugin/interfaces/HostInterfaces.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace NuvrelExt::DXPlugin
{

/// What the media parameters need of the filter that owns them.
class IMediaParamsOwner
{
public:
    /// "Bypass", then the filter's parameters: media parameters 0 to N.
    virtual CDXParamsAdapter& GetInputAdapters() = 0;

    /// The filter's output parameters: media parameters N + 1 onwards, named "OUT:" and their name.
    virtual CConstDXParamsAdapter& GetOutputAdapters() = 0;

protected:
    ~IMediaParamsOwner() = default;
};

/// The filter's parameters as hosts automate them: one media parameter for each parameter of the plug-in, each with
/// its automation envelope, always in control values from 0 to 1 and in reference time.
///
/// Values meet the plug-in's parameters through the adapters. A value from the host (`SetParam`, an envelope) goes to
/// the adapter's `SetFromControl`; a change by the plug-in reaches the host through `ParamsChanged`, whose echo the
/// adapter ignores, so that nothing loops. The plug-in learns of a change only through the value-changed event of its
/// parameter, so that one change refreshes it once.
///
/// **Ownership.** The object is a part of the filter: it has the filter's COM identity, and its reference count is the
/// filter's, so a host that holds only one of these interfaces keeps the whole filter alive. The filter owns it and
/// deletes it (`Owned`), before its adapters. It holds one reference to the host's UI callback.
///
/// **Threads.** The host calls `SetParam`, `GetParam`, `AddEnvelope`, `FlushEnvelope` and `SetUICallback` from its own
/// threads, without the filter lock; each envelope guards itself. `GetChangeTimes` and `UpdateValuesForSample` run on
/// the streaming thread, in a block that holds the streaming side of the filter's gate, and take only the envelopes'
/// own locks. The adapters report changes from whichever thread made them.
class CMediaParams final : public IMediaParams,
                           public IMediaParamInfo,
                           public IMediaParamsSetUICallback,
                           public IMediaParamsUICallback
{
public:
    struct Deleter
    {
        void operator()(CMediaParams* media) const;
    };
    using Owned = std::unique_ptr<CMediaParams, Deleter>;

    /// Declares one media parameter for each of the owner's adapters, at their neutral values, and attaches itself to
    /// them until it is deleted. Both arguments must outlive the result. Throws std::bad_alloc.
    static Owned Create(IUnknown& outer, IMediaParamsOwner& owner);

    CMediaParams(const CMediaParams&) = delete;
    CMediaParams& operator=(const CMediaParams&) = delete;

    // IUnknown, all of it the filter's.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IMediaParams

    /// For all parameters, every one of them takes the segments or, with the answer why, none does.
    STDMETHODIMP AddEnvelope(DWORD index, DWORD count, MP_ENVELOPE_SEGMENT* segments) override;
    STDMETHODIMP FlushEnvelope(DWORD index, REFERENCE_TIME start, REFERENCE_TIME end) override;
    STDMETHODIMP GetParam(DWORD index, MP_DATA* value) override;

    /// Limited to the parameter's range; NaN is refused.
    STDMETHODIMP SetParam(DWORD index, MP_DATA value) override;

    /// Only reference time is spoken.
    STDMETHODIMP SetTimeFormat(GUID format, MP_TIMEDATA data) override;

    // IMediaParamInfo
    STDMETHODIMP GetParamCount(DWORD* count) override;
    STDMETHODIMP GetParamInfo(DWORD index, MP_PARAMINFO* info) override;

    /// The label, the unit and a final terminator, each text terminated, in memory that the caller frees with
    /// CoTaskMemFree.
    STDMETHODIMP GetParamText(DWORD index, WCHAR** text) override;
    STDMETHODIMP GetNumTimeFormats(DWORD* count) override;
    STDMETHODIMP GetSupportedTimeFormat(DWORD index, GUID* format) override;
    STDMETHODIMP GetCurrentTimeFormat(GUID* format, MP_TIMEDATA* data) override;

    // IMediaParamsSetUICallback: null takes the callback back.
    STDMETHODIMP SetUICallback(IMediaParamsUICallback* callback) override;

    // IMediaParamsUICallback, called by the adapters and by hosts. An index out of range fails the call and keeps it
    // from the host's callback, but does not keep the other indexes from being handled.
    STDMETHODIMP ParamsBeginCapture(const DWORD* indexes, DWORD count) override;
    STDMETHODIMP ParamsChanged(const DWORD* indexes, DWORD count, const MP_DATA* values) override;
    STDMETHODIMP ParamsEndCapture(const DWORD* indexes, DWORD count) override;

    // What the filter asks

    /// "Bypass", the inputs, then the outputs.
    DWORD GetCount() const { return static_cast<DWORD>(envelopes.size()); }

    /// The rate of the input stream, 44100 until it is known.
    void SetSampleRate(DWORD rate) { sampleRate = rate; }
    DWORD GetSampleRate() const { return sampleRate; }

    /// Makes each parameter's present value its neutral one, as the filter is initialised.
    void SetNeutralToCurrent();

    /// What `GetParam` gives, or 0 for an index out of range.
    MP_DATA GetCurrentValue(DWORD index) const;

    /// How the envelope of a parameter moves it from the last evaluation on; none while the parameter is set outright
    /// or held by a user, or for an index out of range.
    std::optional<EnvelopeMotion> GetEnvelopeMotion(DWORD index) const;

    /// Replaces `times` with the sample positions in [blockStart, blockEnd) at which an envelope's segment starts or
    /// ends, ascending, duplicates included. It allocates only when `times` must grow.
    HRESULT GetChangeTimes(std::int64_t blockStart, std::int64_t blockEnd, std::vector<std::int64_t>& times) const;

    /// Evaluates every envelope at a sample position, and hands each value that changed to its adapter.
    HRESULT UpdateValuesForSample(std::int64_t position);

    /// Hands a control value to the adapter of a media parameter; nothing for an index out of range.
    void NotifyPlugin(DWORD index, MP_DATA value);

    /// For inspection; `index` must be below `GetCount`.
    const CParamEnvelope& GetEnvelope(DWORD index) const { return *envelopes[index]; }

private:
    CMediaParams(IUnknown& outer, IMediaParamsOwner& owner);
    ~CMediaParams();

    bool IsValid(DWORD index) const { return index < GetCount(); }
    double SamplesPerTime() const { return sampleRate * 1e-7; }
    TComPtr<IMediaParamsUICallback> GetHostCallback() const;
    HRESULT MarkCaptured(const DWORD* indexes, DWORD count, bool capture);

    /// Applies `action` to the envelope of `index`, or to all of them for the index that stands for all, and answers
    /// the first failure, after which the others are left alone.
    template <class Action>
    HRESULT ForEachTargeted(DWORD index, Action&& action);

    IUnknown& outer;
    IMediaParamsOwner& owner;
    std::vector<std::unique_ptr<CParamEnvelope>> envelopes;
    std::atomic<DWORD> sampleRate{44100};

    mutable CCritSec callbackLock;
    TComPtr<IMediaParamsUICallback> hostCallback;
};

} // namespace NuvrelExt::DXPlugin
