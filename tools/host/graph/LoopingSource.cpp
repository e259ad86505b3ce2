/*
 * Implements a DirectShow source filter that repeats a WAV file held in memory.
 * CreateLoopingSource reads and checks the file, and the graph then connects the filter's single
 * output pin, which settles the type and the allocator. Leaving the stopped state starts a thread
 * that fills buffers and pushes them downstream; stopping decommits the allocator and joins the
 * thread. The connection may change only while stopped, since the thread uses it without the
 * mutex. Small templates supply the reference counting and the enumerators that COM asks for.
 */
#include "host/graph/LoopingSource.h"

#include "host/graph/WaveFile.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Host
{
namespace
{

// REFERENCE_TIME counts in steps of 100 nanoseconds.
constexpr REFERENCE_TIME unitsPerSecond = 10'000'000;
constexpr int blocksPerSecond = 100;
// Four blocks of a hundredth of a second let the thread run about 40 ms ahead of the renderer.
constexpr long bufferCount = 4;
const wchar_t* const pinName = L"Output";

/// The type of a format, whose subtype is made of the format's tag, as the system names audio types.
AM_MEDIA_TYPE MakeMediaType(const std::vector<std::byte>& format)
{
    WAVEFORMATEX header;
    std::memcpy(&header, format.data(), sizeof header);
    // For PCM this field carries no meaning, and ReadWaveFile does not check it against the
    // chunk's length. Left as found, it could make the copy below read past the end of `format`.
    if (header.wFormatTag == WAVE_FORMAT_PCM)
        header.cbSize = 0;
    const ULONG size = sizeof header + header.cbSize;

    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Audio;
    type.subtype = MEDIASUBTYPE_PCM;
    // The system's audio subtypes differ only in this first field: tag 1 gives MEDIASUBTYPE_PCM
    // itself, tag 3 the subtype for floats.
    type.subtype.Data1 = header.wFormatTag;
    type.bFixedSizeSamples = TRUE;
    type.lSampleSize = header.nBlockAlign;
    type.formattype = FORMAT_WaveFormatEx;
    type.cbFormat = size;
    type.pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(size));
    if (!type.pbFormat)
        throw std::bad_alloc();
    // The chunk goes in first, with any extra bytes after the header; the header then goes over
    // it, because cbSize may have been changed.
    std::memcpy(type.pbFormat, format.data(), size);
    std::memcpy(type.pbFormat, &header, sizeof header);
    return type;
}

/// Copies a name into a field of a fixed size, cut short if need be.
template <size_t size>
void CopyName(wchar_t (&field)[size], const wchar_t* text)
{
    // wcsncpy writes no terminator when the text fills the count, hence the one set by hand in the
    // last place.
    std::wcsncpy(field, text, size - 1);
    field[size - 1] = L'\0';
}

/// A copy that the receiver frees with CoTaskMemFree, as the interfaces want, or null without memory.
AM_MEDIA_TYPE* CopyMediaType(const AM_MEDIA_TYPE& type)
{
    auto* copy = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof type));
    BYTE* format = static_cast<BYTE*>(CoTaskMemAlloc(type.cbFormat));
    // Either allocation may have failed alone. CoTaskMemFree ignores null, so both can be freed
    // without asking which.
    if (!copy || !format)
    {
        CoTaskMemFree(copy);
        CoTaskMemFree(format);
        return nullptr;
    }
    *copy = type;
    // The assignment also copied the pointer to the original's format block. Unless it is
    // replaced, two owners would free the same memory.
    copy->pbFormat = format;
    std::memcpy(format, type.pbFormat, type.cbFormat);
    return copy;
}

/// Reference counting and QueryInterface for an object that offers the interfaces of its list.
template <class... Interfaces>
class TComObject : public Interfaces...
{
public:
    virtual ~TComObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // COM identifies an object by its IUnknown pointer, so the answer must be the same
        // whichever interface is asked. With several interfaces there are several IUnknown bases,
        // and First settles on one. The fold over Offer ends at the first match.
        const bool found = iid == IID_IUnknown ? (*object = static_cast<IUnknown*>(First()), true)
                                               : (Offer<Interfaces>(iid, object) || ...);
        if (!found)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local because the member is gone after `delete this`.
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    template <class Interface>
    bool Offer(REFIID iid, void** object)
    {
        // A filter also answers for the interfaces that IBaseFilter stands on.
        if (iid == __uuidof(Interface) ||
            (std::is_same_v<Interface, IBaseFilter> && (iid == IID_IMediaFilter || iid == IID_IPersist)))
            *object = static_cast<Interface*>(this);
        return *object != nullptr;
    }
    auto* First() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this); }

    // Starts at one for the creator, which is why EnumPins and Clone hand out a new object without
    // calling AddRef.
    std::atomic<ULONG> references{1};
};

/// An enumerator of one item, which `make` hands out afresh each time.
template <class Enumerator, class Item>
class TSingleEnumerator final : public TComObject<Enumerator>
{
public:
    explicit TSingleEnumerator(std::function<Item()> make, bool done = false) : make(std::move(make)), done(done) {}

    STDMETHODIMP Next(ULONG count, Item* items, ULONG* fetched) override
    {
        // By COM's rules the caller may leave out `fetched` only when it asks for a single item.
        if (!items || (count > 1 && !fetched))
            return E_POINTER;
        ULONG given = 0;
        if (count > 0 && !done)
        {
            items[0] = make();
            // A null item, as CopyMediaType returns without memory, counts as not given. The
            // enumerator then stays where it was and a later call can try again.
            given = items[0] ? 1 : 0;
            done = given == 1;
        }
        if (fetched)
            *fetched = given;
        // Asking for two items yields one and S_FALSE; asking for none yields S_OK.
        return given == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        if (count == 0)
            return S_OK;
        // Skip(1) succeeds once; Skip(2) uses up the item but reports S_FALSE, since there was
        // only one to pass over.
        const bool enough = count == 1 && !done;
        done = true;
        return enough ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        done = false;
        return S_OK;
    }
    // The copy takes over the position too: cloned after its item was taken, it is also at its
    // end.
    STDMETHODIMP Clone(Enumerator** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new TSingleEnumerator(make, done);
        return S_OK;
    }

private:
    const std::function<Item()> make;
    bool done;
};

// One object is both the filter and its only pin, with one reference count for the two, so whoever
// holds the pin keeps the filter alive.
class CLoopingSource final : public TComObject<IBaseFilter, IPin>
{
public:
    // The parameter has been moved from once the first member is set, so the later initialisers
    // read `this->content`. This depends on `content` being declared ahead of the members derived
    // from it.
    explicit CLoopingSource(WaveContent content)
        : content(std::move(content)), type(MakeMediaType(this->content.format)),
          frameSize(this->content.GetFormat().nBlockAlign), sampleRate(this->content.GetFormat().nSamplesPerSec)
    {
        // The division drops an incomplete frame at the end: 10 bytes in frames of 4 make 2
        // frames. CreateLoopingSource has ruled out a frame size of zero and a file of less than
        // one frame.
        framesInFile = this->content.samples.size() / frameSize;
        // 44100 frames a second give blocks of 441. Rates below 100 would give 0, with which
        // Stream would never advance, so one frame is the least.
        framesInBlock = std::max<size_t>(1, sampleRate / blocksPerSecond);
    }

    ~CLoopingSource() override
    {
        // Destroying a std::thread that is still joinable ends the process, so the thread has to
        // be joined here.
        StopStreaming();
        CoTaskMemFree(type.pbFormat);
    }

    // IPersist, IMediaFilter, IBaseFilter

    STDMETHODIMP GetClassID(CLSID* classId) override
    {
        if (!classId)
            return E_POINTER;
        *classId = CLSID_NULL;
        return S_OK;
    }

    STDMETHODIMP Stop() override
    {
        // The mutex is not held during the join, so a receiver that calls back into this filter
        // while taking a block does not wait for the stop itself.
        StopStreaming();
        std::scoped_lock lock(mutex);
        state = State_Stopped;
        return S_OK;
    }

    STDMETHODIMP Pause() override
    {
        std::scoped_lock lock(mutex);
        // The thread starts only on leaving the stopped state. Coming from running, it simply goes
        // on, and the renderer holds it back by keeping its buffers. Without a connection there is
        // no allocator, and just the state changes.
        if (state == State_Stopped && allocator)
        {
            // GetBuffer fails on an allocator that is not committed, so this has to precede the
            // thread.
            if (const HRESULT result = allocator->Commit(); FAILED(result))
                return result;
            // Still set from the last stop; the new thread would quit at once if it were not
            // cleared first.
            stopping = false;
            streaming = std::thread([this] { Stream(); });
        }
        state = State_Paused;
        return S_OK;
    }

    // The start time is not needed: the samples carry stream times that count from zero, and the
    // renderer sets them against the clock.
    STDMETHODIMP Run(REFERENCE_TIME) override
    {
        // Pause locks the mutex itself, and std::mutex is not recursive, so the lock below is
        // taken only after this call.
        if (const HRESULT result = state == State_Stopped ? Pause() : S_OK; FAILED(result))
            return result;
        std::scoped_lock lock(mutex);
        state = State_Running;
        return S_OK;
    }

    STDMETHODIMP GetState(DWORD, FILTER_STATE* shown) override
    {
        if (!shown)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        *shown = state;
        return S_OK;
    }

    STDMETHODIMP SetSyncSource(IReferenceClock* newClock) override
    {
        std::scoped_lock lock(mutex);
        // Kept just to be returned by GetSyncSource. Stream does not look at the clock; it is
        // paced by waiting for free buffers.
        clock = newClock;
        return S_OK;
    }

    STDMETHODIMP GetSyncSource(IReferenceClock** shared) override
    {
        if (!shared)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        *shared = clock.Share();
        return S_OK;
    }

    STDMETHODIMP EnumPins(IEnumPins** pins) override
    {
        if (!pins)
            return E_POINTER;
        *pins = new TSingleEnumerator<IEnumPins, IPin*>([this] {
            // The caller of Next receives a reference of its own, which it has to release.
            AddRef();
            return static_cast<IPin*>(this);
        });
        return S_OK;
    }

    STDMETHODIMP FindPin(LPCWSTR id, IPin** pin) override
    {
        if (!id || !pin)
            return E_POINTER;
        *pin = nullptr;
        // The pin's id is its name, the same string that QueryId returns.
        if (std::wcscmp(id, pinName) != 0)
            return VFW_E_NOT_FOUND;
        *pin = static_cast<IPin*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override
    {
        if (!info)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        CopyName(info->achName, name.c_str());
        info->pGraph = graph;
        // The caller releases pGraph, although this filter itself holds no reference to the graph.
        if (graph)
            graph->AddRef();
        return S_OK;
    }

    STDMETHODIMP JoinFilterGraph(IFilterGraph* newGraph, LPCWSTR newName) override
    {
        // The graph holds the filter, so the filter does not hold the graph.
        std::scoped_lock lock(mutex);
        graph = newGraph;
        name = newName ? newName : L"";
        // Cleared first, so that leaving the graph, which passes null, or joining one without an
        // event sink keeps no pointer to the old one.
        events = nullptr;
        if (graph)
            graph->QueryInterface(IID_IMediaEventSink, reinterpret_cast<void**>(&events));
        if (events)
            events->Release(); // Held as weakly as the graph.
        return S_OK;
    }

    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

    // IPin, an output

    STDMETHODIMP Connect(IPin* receiver, const AM_MEDIA_TYPE* wanted) override
    {
        if (!receiver)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        if (peer)
            return VFW_E_ALREADY_CONNECTED;
        if (state != State_Stopped)
            return VFW_E_NOT_STOPPED;
        if (wanted && !IsOurType(*wanted))
            return VFW_E_TYPE_NOT_ACCEPTED;
        // The file's own type is the only one proposed; a receiver that declines it ends the
        // attempt.
        if (FAILED(receiver->ReceiveConnection(this, &type)))
            return VFW_E_NO_ACCEPTABLE_TYPES;

        const HRESULT result = DecideAllocator(*receiver);
        if (FAILED(result))
        {
            // The receiver already counts itself as connected by now, so it has to be told to let
            // go before the half-made connection is cleared here.
            receiver->Disconnect();
            input = {};
            allocator = {};
            return result;
        }
        // Set last, because `peer` is what marks the pin as connected in the other methods.
        peer = receiver;
        return S_OK;
    }

    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }

    STDMETHODIMP Disconnect() override
    {
        std::scoped_lock lock(mutex);
        // The streaming thread uses `input` and `allocator` without the mutex, so they may be
        // cleared only once it has been joined.
        if (state != State_Stopped)
            return VFW_E_NOT_STOPPED;
        if (!peer)
            return S_FALSE;
        peer = {};
        input = {};
        allocator = {};
        return S_OK;
    }

    STDMETHODIMP ConnectedTo(IPin** shared) override
    {
        if (!shared)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        *shared = peer.Share();
        // Unconnected, the caller gets a failure code, on which CFilterGraph::DisconnectOutput
        // relies.
        return peer ? S_OK : VFW_E_NOT_CONNECTED;
    }

    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* copy) override
    {
        if (!copy)
            return E_POINTER;
        std::scoped_lock lock(mutex);
        if (!peer)
        {
            *copy = {};
            return VFW_E_NOT_CONNECTED;
        }
        AM_MEDIA_TYPE* const made = CopyMediaType(type);
        if (!made)
            return E_OUTOFMEMORY;
        *copy = *made;
        // Only the outer structure is freed, as the caller brought its own. The format block now
        // belongs to the caller.
        CoTaskMemFree(made);
        return S_OK;
    }

    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override
    {
        if (!info)
            return E_POINTER;
        info->pFilter = static_cast<IBaseFilter*>(this);
        AddRef();
        info->dir = PINDIR_OUTPUT;
        CopyName(info->achName, pinName);
        return S_OK;
    }

    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override
    {
        if (!direction)
            return E_POINTER;
        *direction = PINDIR_OUTPUT;
        return S_OK;
    }

    STDMETHODIMP QueryId(LPWSTR* id) override
    {
        if (!id)
            return E_POINTER;
        // Counts the terminator as well: six letters and a null, at two bytes each, make 14 bytes.
        const size_t size = (std::wcslen(pinName) + 1) * sizeof(wchar_t);
        *id = static_cast<LPWSTR>(CoTaskMemAlloc(size));
        if (!*id)
            return E_OUTOFMEMORY;
        std::memcpy(*id, pinName, size);
        return S_OK;
    }

    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE* offered) override
    {
        return offered && IsOurType(*offered) ? S_OK : S_FALSE;
    }

    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes** types) override
    {
        if (!types)
            return E_POINTER;
        *types = new TSingleEnumerator<IEnumMediaTypes, AM_MEDIA_TYPE*>([this] { return CopyMediaType(type); });
        return S_OK;
    }

    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    // End of stream and flushes travel downstream into input pins, so an output refuses them.
    STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
    STDMETHODIMP BeginFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP EndFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

private:
    bool IsOurType(const AM_MEDIA_TYPE& offered) const
    {
        // The lengths are compared before the bytes, so memcmp stays within both blocks. Formats
        // must match in full, extra bytes included.
        return offered.majortype == type.majortype && offered.subtype == type.subtype &&
               offered.formattype == type.formattype && offered.cbFormat == type.cbFormat && offered.pbFormat &&
               std::memcmp(offered.pbFormat, type.pbFormat, type.cbFormat) == 0;
    }

    /// The receiver's allocator, or the system's, with room for a few blocks.
    HRESULT DecideAllocator(IPin& receiver)
    {
        input = TComPtr<IMemInputPin>::Query(&receiver);
        if (!input)
            return E_NOINTERFACE;
        // A receiver with an allocator of its own, perhaps over its device's memory, is served
        // first.
        if (FAILED(input->GetAllocator(allocator.Put())))
        {
            if (const HRESULT result = allocator.Create(CLSID_MemoryAllocator); FAILED(result))
                return result;
        }
        // For 16-bit stereo at 44100 frames a second this asks for four buffers of 441 * 4 = 1764
        // bytes.
        ALLOCATOR_PROPERTIES wanted{.cBuffers = bufferCount,
                                    .cbBuffer = static_cast<long>(framesInBlock * frameSize),
                                    .cbAlign = 1,
                                    .cbPrefix = 0};
        ALLOCATOR_PROPERTIES actual{};
        if (const HRESULT result = allocator->SetProperties(&wanted, &actual); FAILED(result))
            return result;
        // FALSE says that the buffers are not read-only, so a filter downstream may change them in
        // place; Stream fills each one anew from `content`.
        return input->NotifyAllocator(allocator.Get(), FALSE);
    }

    /// Ends the thread, which a decommitted allocator wakes from its wait for a buffer. The renderer, which stops
    /// before its sources do, has let go of any block that it held.
    void StopStreaming()
    {
        // Set before the decommit, so that when GetBuffer or Receive fails because of it, the
        // thread sees a stop and reports no error.
        stopping = true;
        if (TComPtr<IMemAllocator> held = allocator)
            held->Decommit();
        if (streaming.joinable())
            streaming.join();
    }

    /// Hands on the file's frames, block after block, round and round, until stopped.
    void Stream()
    {
        const HRESULT apartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Counts frames since the start and is not reset when the file wraps, so the times keep
        // rising from pass to pass. Both counters are local: after a stop, playback begins again
        // at the file's first frame and at time zero.
        REFERENCE_TIME frame = 0;
        size_t positionInFile = 0;
        for (bool first = true; !stopping; first = false)
        {
            TComPtr<IMediaSample> sample;
            // Waits until the receiver has released a buffer, which sets the thread's pace. It
            // fails once StopStreaming has decommitted the allocator.
            if (FAILED(allocator->GetBuffer(sample.Put(), nullptr, nullptr, 0)))
                break;

            BYTE* data = nullptr;
            sample->GetPointer(&data);
            // The allocator may have granted another size than the one asked for, so the sample's
            // real size sets the limit.
            const size_t frames = std::min<size_t>(framesInBlock, sample->GetSize() / frameSize);
            for (size_t done = 0; done < frames;)
            {
                // Copies up to the end of the block or of the file, whichever comes first. With
                // 1000 frames in the file and blocks of 441, the third block starts at 882, takes
                // 118 frames, wraps to 0 and takes 323 more. A file shorter than a block goes
                // round several times within it.
                const size_t run = std::min(frames - done, framesInFile - positionInFile);
                std::memcpy(data + done * frameSize, content.samples.data() + positionInFile * frameSize,
                            run * frameSize);
                done += run;
                positionInFile = (positionInFile + run) % framesInFile;
            }
            // Both times are worked out from the total count, not by adding up durations, so
            // rounding errors do not pile up and each block starts exactly where the last one
            // ended. At 11025 frames a second a block of 110 ends at 99773, rounded down from
            // 99773.24.
            REFERENCE_TIME start = frame * unitsPerSecond / sampleRate;
            frame += static_cast<REFERENCE_TIME>(frames);
            REFERENCE_TIME end = frame * unitsPerSecond / sampleRate;
            sample->SetActualDataLength(static_cast<long>(frames * frameSize));
            sample->SetTime(&start, &end);
            sample->SetSyncPoint(TRUE);
            // Only the first block is marked; the wrap to the file's start is passed on as
            // unbroken sound.
            sample->SetDiscontinuity(first ? TRUE : FALSE);

            const HRESULT delivered = input->Receive(sample.Get());
            // S_FALSE is the receiver's way of asking for no more data, and ends the loop without
            // an event. A failure reaches the graph as EC_ERRORABORT with its code, which
            // CFilterGraph::TakeEvent returns as the result.
            if (delivered != S_OK)
            {
                // A stop is no failure; anything else ends the playback, as a broken file would.
                if (FAILED(delivered) && !stopping && events)
                    events->Notify(EC_ERRORABORT, delivered, 0);
                break;
            }
        }
        // CoUninitialize must balance only a call that succeeded.
        if (SUCCEEDED(apartment))
            CoUninitialize();
    }

    const WaveContent content;
    const AM_MEDIA_TYPE type;
    const size_t frameSize;
    const DWORD sampleRate;
    size_t framesInFile = 0;
    size_t framesInBlock = 0;

    std::mutex mutex; // Over the state and the connection, which the graph's threads change.
    FILTER_STATE state = State_Stopped;
    TComPtr<IReferenceClock> clock;
    IFilterGraph* graph = nullptr;
    IMediaEventSink* events = nullptr;
    std::wstring name;
    TComPtr<IPin> peer;
    TComPtr<IMemInputPin> input;
    TComPtr<IMemAllocator> allocator;

    // Atomic because the stopping thread sets it while Stream reads it, neither of them under the
    // mutex.
    std::atomic<bool> stopping{false};
    std::thread streaming;
};

} // namespace

TComPtr<IBaseFilter> CreateLoopingSource(const std::filesystem::path& file)
{
    std::optional<WaveContent> content = ReadWaveFile(file);
    if (!content)
        throw std::runtime_error("cannot read " + file.string() + " as a WAV file");
    const WAVEFORMATEX& format = content->GetFormat();
    // The filter divides by each of these: by the frame size, by the rate for its times, and by
    // the number of frames on wrapping. Three bytes in frames of four would make zero frames.
    if (format.nBlockAlign == 0 || format.nSamplesPerSec == 0 || content->samples.size() < format.nBlockAlign)
        throw std::runtime_error(file.string() + " holds no samples to play");
    return TComPtr<IBaseFilter>::Adopt(new CLoopingSource(std::move(*content)));
}

} // namespace Host
