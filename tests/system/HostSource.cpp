#include "HostSource.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

namespace SystemTesting
{
namespace
{

constexpr std::wstring_view pinName = L"Output";
constexpr std::wstring_view filterName = L"Host source";
constexpr LONG bufferCount = 4;

/// How long a push waits for the renderer to give back a buffer.
constexpr ULONGLONG bufferWaitMs = 20'000;

HRESULT CopyToTaskMemory(std::wstring_view text, LPWSTR* result)
{
    if (!result)
        return E_POINTER;
    *result = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!*result)
        return E_OUTOFMEMORY;
    std::copy(text.begin(), text.end(), *result);
    (*result)[text.size()] = L'\0';
    return S_OK;
}

/// The end of a QueryInterface: the object itself as `Interface` if it offers what was asked for.
template <class Interface>
HRESULT Answer(Interface& self, bool offered, void** object)
{
    if (!object)
        return E_POINTER;
    *object = offered ? &self : nullptr;
    if (!offered)
        return E_NOINTERFACE;
    self.AddRef();
    return S_OK;
}

} // namespace

AM_MEDIA_TYPE MakeAudioType(const WAVEFORMATEX& format)
{
    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Audio;
    type.subtype = format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT ? MEDIASUBTYPE_IEEE_FLOAT : MEDIASUBTYPE_PCM;
    type.bFixedSizeSamples = TRUE;
    type.lSampleSize = format.nBlockAlign;
    type.formattype = FORMAT_WaveFormatEx;
    type.cbFormat = sizeof format;
    type.pbFormat = reinterpret_cast<BYTE*>(const_cast<WAVEFORMATEX*>(&format));
    return type;
}

/// The one pin. It offers no types of its own: a host names the type when it connects.
class CHostSource::COutputPin final : public IPin
{
public:
    COutputPin(CHostSource& owner, const WAVEFORMATEX& format, LONG maxFrames)
        : owner(owner), format(format), maxFrames(maxFrames)
    {
    }

    HRESULT Push(std::span<const std::byte> block)
    {
        TComPtr<IMemAllocator> pool;
        TComPtr<IMemInputPin> transport;
        {
            const std::lock_guard guard(mutex);
            pool = allocator;
            transport = input;
        }
        if (!transport)
            return VFW_E_NOT_CONNECTED;
        if (block.size() > static_cast<size_t>(maxFrames) * format.nBlockAlign)
            return E_INVALIDARG;

        TComPtr<IMediaSample> sample;
        const ULONGLONG deadline = GetTickCount64() + bufferWaitMs;
        for (HRESULT result; (result = pool->GetBuffer(sample.Put(), nullptr, nullptr, AM_GBF_NOWAIT)) != S_OK;)
        {
            if (result != VFW_E_TIMEOUT || GetTickCount64() > deadline)
                return result;
            Sleep(1);
        }

        BYTE* data = nullptr;
        sample->GetPointer(&data);
        std::memcpy(data, block.data(), block.size());
        sample->SetActualDataLength(static_cast<LONG>(block.size()));

        const LONG frames = static_cast<LONG>(block.size() / format.nBlockAlign);
        REFERENCE_TIME start = position * 10'000'000 / format.nSamplesPerSec;
        REFERENCE_TIME stop = (position + frames) * 10'000'000 / format.nSamplesPerSec;
        sample->SetTime(&start, &stop);
        sample->SetDiscontinuity(position == 0);
        sample->SetSyncPoint(TRUE);
        position += frames;
        return transport->Receive(sample.Get());
    }

    HRESULT EndStream()
    {
        const TComPtr<IPin> peer = GetPeer();
        return peer ? peer->EndOfStream() : VFW_E_NOT_CONNECTED;
    }

    void Restart() { position = 0; }

    /// While the filter runs or pauses, the buffers are there to be taken.
    HRESULT Commit(bool committed)
    {
        const std::lock_guard guard(mutex);
        if (!allocator)
            return S_OK;
        return committed ? allocator->Commit() : allocator->Decommit();
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return Answer<IPin>(*this, iid == IID_IUnknown || iid == IID_IPin, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return owner.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner.Release(); }

    STDMETHODIMP Connect(IPin* receiver, const AM_MEDIA_TYPE* proposed) override
    {
        if (!receiver)
            return E_POINTER;
        if (GetPeer())
            return VFW_E_ALREADY_CONNECTED;

        AM_MEDIA_TYPE type = MakeType();
        if (proposed && proposed->pbFormat)
            type = *proposed;
        if (const HRESULT result = receiver->ReceiveConnection(this, &type); FAILED(result))
            return result;

        const auto transport = TComPtr<IMemInputPin>::Query(receiver);
        TComPtr<IMemAllocator> pool;
        ALLOCATOR_PROPERTIES wanted{.cBuffers = bufferCount,
                                    .cbBuffer = std::max<LONG>(1, maxFrames * format.nBlockAlign),
                                    .cbAlign = 1,
                                    .cbPrefix = 0};
        ALLOCATOR_PROPERTIES actual{};
        HRESULT result = transport ? transport->GetAllocator(pool.Put()) : E_NOINTERFACE;
        if (SUCCEEDED(result))
            result = pool->SetProperties(&wanted, &actual);
        if (SUCCEEDED(result))
            result = transport->NotifyAllocator(pool.Get(), FALSE);
        if (FAILED(result))
        {
            receiver->Disconnect();
            return result;
        }

        const std::lock_guard guard(mutex);
        peer = receiver;
        input = transport;
        allocator = pool;
        return S_OK;
    }
    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP Disconnect() override
    {
        const std::lock_guard guard(mutex);
        if (!peer)
            return S_FALSE;
        if (allocator)
            allocator->Decommit();
        allocator.Reset();
        input.Reset();
        peer.Reset();
        return S_OK;
    }
    STDMETHODIMP ConnectedTo(IPin** result) override
    {
        if (!result)
            return E_POINTER;
        *result = GetPeer().Detach();
        return *result ? S_OK : VFW_E_NOT_CONNECTED;
    }
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* result) override
    {
        if (!result)
            return E_POINTER;
        if (!GetPeer())
            return VFW_E_NOT_CONNECTED;
        *result = MakeType();
        result->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(sizeof format));
        if (!result->pbFormat)
            return E_OUTOFMEMORY;
        std::memcpy(result->pbFormat, &format, sizeof format);
        return S_OK;
    }
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override
    {
        if (!info)
            return E_POINTER;
        info->pFilter = &owner;
        owner.AddRef();
        info->dir = PINDIR_OUTPUT;
        std::fill(std::begin(info->achName), std::end(info->achName), L'\0');
        std::copy(pinName.begin(), pinName.end(), info->achName);
        return S_OK;
    }
    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override
    {
        if (!direction)
            return E_POINTER;
        *direction = PINDIR_OUTPUT;
        return S_OK;
    }
    STDMETHODIMP QueryId(LPWSTR* id) override { return CopyToTaskMemory(pinName, id); }
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE*) override { return S_FALSE; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
    STDMETHODIMP BeginFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP EndFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

private:
    AM_MEDIA_TYPE MakeType() const { return MakeAudioType(format); }

    TComPtr<IPin> GetPeer() const
    {
        const std::lock_guard guard(mutex);
        return peer;
    }

    CHostSource& owner;
    const WAVEFORMATEX format;
    const LONG maxFrames;
    std::int64_t position = 0; // Of the next frame; only the pushing thread touches it.

    mutable std::mutex mutex;
    TComPtr<IPin> peer;
    TComPtr<IMemInputPin> input;
    TComPtr<IMemAllocator> allocator;
};

/// The pins of a filter that has exactly one.
class CHostSource::CPinList final : public IEnumPins
{
public:
    CPinList(IPin& pin, ULONG position) : pin(pin), position(position) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return Answer<IEnumPins>(*this, iid == IID_IUnknown || iid == IID_IEnumPins, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP Next(ULONG count, IPin** pins, ULONG* fetched) override
    {
        if (!pins)
            return E_POINTER;
        ULONG taken = 0;
        if (count > 0 && position == 0)
        {
            pins[0] = &pin;
            pin.AddRef();
            taken = 1;
            position = 1;
        }
        if (fetched)
            *fetched = taken;
        return taken == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        const ULONG skipped = std::min<ULONG>(count, 1 - position);
        position += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        position = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumPins** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new CPinList(pin, position);
        return S_OK;
    }

private:
    IPin& pin;
    ULONG position;
    std::atomic<ULONG> references{1};
};

CHostSource::CHostSource(const WAVEFORMATEX& format, LONG maxFrames)
    : output(std::make_unique<COutputPin>(*this, format, maxFrames))
{
}

CHostSource::~CHostSource() = default;

HRESULT CHostSource::Push(std::span<const std::byte> block)
{
    return output->Push(block);
}

HRESULT CHostSource::EndStream()
{
    return output->EndStream();
}

STDMETHODIMP CHostSource::QueryInterface(REFIID iid, void** object)
{
    const bool offered =
        iid == IID_IUnknown || iid == IID_IPersist || iid == IID_IMediaFilter || iid == IID_IBaseFilter;
    return Answer<IBaseFilter>(*this, offered, object);
}

STDMETHODIMP CHostSource::GetClassID(CLSID* classId)
{
    if (!classId)
        return E_POINTER;
    *classId = GUID_NULL;
    return S_OK;
}

STDMETHODIMP CHostSource::Stop()
{
    state = State_Stopped;
    return output->Commit(false);
}

STDMETHODIMP CHostSource::Pause()
{
    if (state == State_Stopped)
    {
        output->Restart();
        if (const HRESULT result = output->Commit(true); FAILED(result))
            return result;
    }
    state = State_Paused;
    return S_OK;
}

STDMETHODIMP CHostSource::Run(REFERENCE_TIME)
{
    if (state == State_Stopped)
    {
        if (const HRESULT result = Pause(); FAILED(result))
            return result;
    }
    state = State_Running;
    return S_OK;
}

STDMETHODIMP CHostSource::GetState(DWORD, FILTER_STATE* result)
{
    if (!result)
        return E_POINTER;
    *result = state;
    return S_OK;
}

STDMETHODIMP CHostSource::GetSyncSource(IReferenceClock** clock)
{
    if (!clock)
        return E_POINTER;
    *clock = nullptr;
    return S_OK;
}

STDMETHODIMP CHostSource::EnumPins(IEnumPins** pins)
{
    if (!pins)
        return E_POINTER;
    *pins = new CPinList(*output, 0);
    return S_OK;
}

STDMETHODIMP CHostSource::FindPin(LPCWSTR id, IPin** pin)
{
    if (!id || !pin)
        return E_POINTER;
    *pin = id == pinName ? output.get() : nullptr;
    if (!*pin)
        return VFW_E_NOT_FOUND;
    output->AddRef();
    return S_OK;
}

STDMETHODIMP CHostSource::QueryFilterInfo(FILTER_INFO* info)
{
    if (!info)
        return E_POINTER;
    std::fill(std::begin(info->achName), std::end(info->achName), L'\0');
    std::copy(filterName.begin(), filterName.end(), info->achName);
    info->pGraph = graph;
    if (graph)
        graph->AddRef();
    return S_OK;
}

STDMETHODIMP CHostSource::JoinFilterGraph(IFilterGraph* joined, LPCWSTR)
{
    graph = joined;
    return S_OK;
}

} // namespace SystemTesting
