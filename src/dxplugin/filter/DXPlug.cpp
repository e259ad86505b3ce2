/*
 * Runs a plug-in as a DirectShow filter: it negotiates audio formats, processes the blocks that
 * arrive and saves the plug-in's state in the host's project. Pausing from the stopped state opens
 * the streaming gate and starts streaming, and stopping closes it again. In between, ReceiveBlock
 * applies due control changes, cuts the block at automation changes, processes the stretches and
 * delivers the result. RenderTail produces output without input, at the end of a stream or when
 * the input is not connected. Both paths share the sample position and the soft synth's transport,
 * which move on together after a block.
 */
#include "dxplugin/filter/DXPlug.h"

#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/registration/Registration.h"
#include "foundation/serialization/xml/XmlDataObject.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace NuvrelExt::DXPlugin
{
namespace
{

// REFERENCE_TIME counts in units of 100 nanoseconds.
constexpr REFERENCE_TIME unitsPerSecond = 10'000'000;

/// Host projects are read in pieces of this size, so that a length field that lies costs no more than the data.
constexpr ULONG readChunkSize = 64 * 1024;

constexpr const char* stateRoot = "Preset";

std::int64_t ToSamples(REFERENCE_TIME time, DWORD sampleRate)
{
    // Multiplies before dividing, so that fractions of a second survive: 5,000,000 units at 48000
    // Hz give 24000 samples. The division drops any part of a sample.
    return time * static_cast<std::int64_t>(sampleRate) / unitsPerSecond;
}

} // namespace

// A failure already in `result` skips the whole setup, and one from Initialize is reported through
// it.
CDXPlug::CDXPlug(IUnknown* outer, HRESULT& result, const AMOVIESETUP_FILTER& setup, REFCLSID pageClass,
                 PluginDefinition&& definition, Nuvrel::Audio::Plugin::IStaticSettings* settings)
    : CDXPlugProcessor(std::move(definition), settings), CBaseFilter(outer, GetFilterLock(), *setup.classId),
      setup(setup), pageClass(pageClass)
{
    if (SUCCEEDED(result))
    {
        // The media parameters exist before the host side is connected, and the destructor undoes
        // these steps in the opposite order.
        ownedMediaParams = CMediaParams::Create(*GetOwner(), *this);
        SetMediaParams(ownedMediaParams.get());
        GetInternals().ConnectHost(GetInputAdapters(), GetOutputAdapters(), &inputChanged);
        for (auto& adapter : GetInputAdapters())
            inputSubscriptions.push_back(adapter.GetValueChangedEventProvider().Subscribe(inputChanged));

        // The registration is asked once and remembered, so the set of interfaces that the filter
        // answers does not change during its life.
        const CFactoryTemplate self{.classId = setup.classId, .setup = &setup};
        softSynth = IsRegisteredAsSoftSynth({&self, 1});
    }
    if (SUCCEEDED(result))
        result = Initialize();
}

CDXPlug::~CDXPlug()
{
    // Subscriptions go first, so that no change of an input value is reported while the rest is
    // taken apart. The shared pointer to the media parameters is cleared before the object behind
    // it is deleted.
    inputSubscriptions.clear();
    GetInternals().DisconnectHost();
    SetMediaParams(nullptr);
    ownedMediaParams.reset();
}

HRESULT CDXPlug::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    // The filter's own interfaces come first, then those of its parts, and the base class gets
    // whatever is left. The parts answer for the filter as one COM object.
    if (OfferInterfaces<ISpecifyPropertyPages, IPersistStream, IStaticFilterPreset, IDXCustomData>(*this, iid, object))
        return S_OK;
    if (softSynth && softSynthPart.Offer(iid, object))
        return S_OK;
    if (CMediaParams* media = GetMediaParams();
        media && OfferInterfaces<IMediaParams, IMediaParamInfo, IMediaParamsSetUICallback, IMediaParamsUICallback>(
                     *media, iid, object))
        return S_OK;
    return CBaseFilter::NonDelegatingQueryInterface(iid, object);
}

STDMETHODIMP CDXPlug::GetClassID(CLSID* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = *setup.classId;
        return S_OK;
    });
}

// States

STDMETHODIMP CDXPlug::Pause()
{
    // Tells three cases apart: already paused does nothing, running changes only the state, and
    // stopped starts the stream.
    return CatchAll([&] {
        if (GetCurrentState() == State_Paused)
            return S_OK;

        // From running, only the state changes: a block in flight, which a paused renderer may hold, goes on as the
        // graph runs again.
        if (!IsStopped())
        {
            // Only a flag is set here, because the streaming thread may be using the position.
            // ReceiveBlock takes the flag and resets the position at its next block.
            positionResetPending = true;
            return CBaseFilter::Pause();
        }

        const CStreamingGate::CHold hold = GetStreamingGate().Hold();
        // The state is read again because it may have changed during the wait for the gate.
        // Without this, two threads pausing at once would both start the stream.
        if (!IsStopped())
            return S_OK; // Another thread was first.

        positionResetPending = true;
        HRESULT result = CBaseFilter::Pause();
        if (FAILED(result))
            return result;

        // Opened only after the base class has paused successfully, and before anything is
        // rendered.
        GetStreamingGate().Open();
        if (inputPin.IsConnected())
            result = StartStreaming();
        else
            RenderTail(); // A filter that nothing feeds has only its tail to render.
        return result;
    });
}

STDMETHODIMP CDXPlug::Run(REFERENCE_TIME start)
{
    return CatchAll([&] {
        const HRESULT result = CBaseFilter::Run(start);
        // With no input there is no block to set off rendering, so the tail is rendered from here,
        // on the caller's thread and with the gate held.
        if (SUCCEEDED(result) && !inputPin.IsConnected())
        {
            const CStreamingGate::CHold hold = GetStreamingGate().Hold();
            CatchAll([&] { return RenderTail(); }); // Running does not depend on it.
        }
        return result;
    });
}

STDMETHODIMP CDXPlug::Stop()
{
    return CatchAll([&] {
        // The base class stops before the gate is taken. In the other order this thread could wait
        // for the gate while the streaming thread holds it and waits for a buffer that only the
        // stop would free.
        if (IsStopped())
            return S_OK;

        // Deactivating the pins lets go of a block that waits for a buffer; the stop downstream has let go of one that
        // was being delivered.
        const HRESULT stopped = CBaseFilter::Stop();
        const CStreamingGate::CHold hold = GetStreamingGate().Hold();
        const HRESULT result = CatchAll([&] { return SUCCEEDED(stopped) ? StopStreaming() : stopped; });
        // The gate is closed even when stopping failed, and a failure to close it does not replace
        // the result above.
        CatchAll([&] {
            GetStreamingGate().Close();
            return S_OK;
        });
        return result;
    });
}

// Media types

HRESULT CDXPlug::CheckMediaType(PIN_DIRECTION, const AM_MEDIA_TYPE* type) const
{
    // The general check comes first, since the line below reads the format block as a
    // WAVEFORMATEX. Any answer but S_OK counts as a refusal. The direction plays no part.
    if (const HRESULT result = CheckAudioType(type); result != S_OK)
        return result;
    return CDXPlugProcessor::CheckMediaType(*GetFormat<WAVEFORMATEX>(*type));
}

HRESULT CDXPlug::CheckTransform(const AM_MEDIA_TYPE& input, const AM_MEDIA_TYPE& output) const
{
    if (CheckMediaType(PINDIR_INPUT, &input) != S_OK || CheckMediaType(PINDIR_OUTPUT, &output) != S_OK)
        return VFW_E_TYPE_NOT_ACCEPTED;

    const WAVEFORMATEX& inputFormat = *GetFormat<WAVEFORMATEX>(input);
    const WAVEFORMATEX& outputFormat = *GetFormat<WAVEFORMATEX>(output);
    // A block leaves with as many frames as it came with, so the rates must match: 44100 Hz in and
    // 48000 Hz out is refused.
    if (inputFormat.nSamplesPerSec != outputFormat.nSamplesPerSec)
        return VFW_E_TYPE_NOT_ACCEPTED;
    return CDXPlugProcessor::CheckTransform(inputFormat, outputFormat);
}

HRESULT CDXPlug::GetMediaType(int position, CMediaType& type) const
{
    // The output's proposal is derived from the input's format, so there is nothing to offer until
    // the input is connected. Position 0 is the one proposal.
    if (!inputPin.IsConnected())
        return E_UNEXPECTED;
    if (position < 0)
        return E_INVALIDARG;
    if (position > 0)
        return VFW_S_NO_MORE_ITEMS;

    // The type must bring its own format block, because the input's format is copied into it
    // rather than allocated here.
    auto* format = GetFormat<WAVEFORMATEX>(type);
    const auto* inputFormat = GetFormat<WAVEFORMATEX>(inputPin.CurrentMediaType());
    if (!format || !inputFormat)
        return E_FAIL;

    *format = *inputFormat;
    SuggestChannels(*format);
    return S_OK;
}

HRESULT CDXPlug::SetMediaType(PIN_DIRECTION direction, const CMediaType& type)
{
    CAutoLock lock(GetFilterLock());
    if (const HRESULT result = CheckMediaType(direction, &type); result != S_OK)
        return result;

    const WAVEFORMATEX& format = *GetFormat<WAVEFORMATEX>(type);
    if (direction == PINDIR_INPUT)
    {
        // The soft synth and the media parameters both convert times to samples, so they get the
        // new rate under the same lock. The output needs no such step, as CheckTransform holds it
        // to the input's rate.
        SetInputFormat(format);
        softSynthPart.SetSampleRate(format.nSamplesPerSec);
        if (CMediaParams* media = GetMediaParams())
            media->SetSampleRate(format.nSamplesPerSec);
    }
    else
    {
        SetOutputFormat(format);
    }
    return S_OK;
}

// Streaming

HRESULT CDXPlug::ReceiveBlock(IMediaSample& sample)
{
    // The exchange reads and clears the flag in one step, so a pause that arrives just afterwards
    // is kept for the next block.
    if (positionResetPending.exchange(false))
        samplePosition = 0;

    const WAVEFORMATEX& inputFormat = GetInputFormat();
    const WAVEFORMATEX& outputFormat = GetOutputFormat();
    const bool inPlace = IsSameWaveFormat(inputFormat, outputFormat);

    SampleTimes times;
    const HRESULT timed = sample.GetTime(&times.start, &times.stop);
    times.known = timed == S_OK || timed == VFW_S_NO_STOP_TIME;
    // A time stamp moves the position only at a discontinuity. Otherwise the position goes on by
    // counting frames, so rounding in the stamps cannot make it jitter.
    if (times.known && sample.IsDiscontinuity() == S_OK)
        samplePosition = ToSamples(times.start, inputFormat.nSamplesPerSec);

    const long bytes = std::max<long>(sample.GetActualDataLength(), 0);
    // Rounds down to whole frames: 1030 bytes of 4-byte frames are 257 frames, and the 2 bytes
    // left over are passed on by Deliver.
    const int frames = static_cast<int>(bytes / inputFormat.nBlockAlign);
    ProcessPendingControlChanges(frames);

    SampleBufferView input{.count = frames, .sample = &sample};
    input.SetZeroFill(IsFlaggedSilent(sample));

    CMediaParams& media = *GetMediaParams();
    if (const HRESULT result = media.GetChangeTimes(samplePosition, samplePosition + frames, changeTimes);
        FAILED(result))
        return result;

    SampleBufferView separate;
    // With equal formats the host's buffer is both input and output. Otherwise a separate buffer
    // is needed that holds the whole block, since a block is never split over two output samples.
    if (!inPlace)
    {
        if (const HRESULT result = ObtainOutputSample(separate, times.known ? &times : nullptr, &sample);
            FAILED(result))
            return result;
        if (separate.count < frames)
            return VFW_E_BUFFER_OVERFLOW;
        separate.count = frames;
    }
    SampleBufferView& output = inPlace ? input : separate;

    // Automation cuts the block wherever one of its values changes, so that each stretch runs with its own values.
    std::int64_t position = samplePosition;
    int done = 0;
    HRESULT processed = S_OK;
    // Sets the parameter values for the current position, then processes up to frame `end` of the
    // block. A failure to set values is returned and abandons the block, while the result of the
    // processing goes into `processed`, which Deliver interprets.
    const auto processUpTo = [&](int end) {
        if (const HRESULT result = media.UpdateValuesForSample(position); FAILED(result))
            return result;

        const int length = end - done;
        if (length > 0)
        {
            input.count = output.count = length;
            processed = Process(position, &input, output);
            // In place, `output` is the same view as `input`, so moving its offset as well would
            // skip a stretch.
            input.offset += length * inputFormat.nBlockAlign;
            if (!inPlace)
                output.offset += length * outputFormat.nBlockAlign;
            position += length;
            done = end;
        }
        return S_OK;
    };
    // A block of 512 frames at position 1000 with changes at 1000 and 1200 runs as frames 0 to 200
    // and 200 to 512. The change at 1000 is skipped here because the first stretch sets the values
    // for its start anyway.
    for (const std::int64_t time : changeTimes)
    {
        if (time == position)
            continue;
        if (const HRESULT result = processUpTo(static_cast<int>(std::min<std::int64_t>(frames, time - samplePosition)));
            FAILED(result))
            return result;
        if (FAILED(processed))
            break;
    }
    // Covers the stretch after the last change, or the whole block when nothing changes inside it.
    if (done < frames && SUCCEEDED(processed))
    {
        if (const HRESULT result = processUpTo(frames); FAILED(result))
            return result;
    }

    // The stretches have moved the view along, and Deliver needs it to span the block from its
    // first frame.
    output.count = frames;
    output.offset = 0;
    const HRESULT delivered = Deliver(output, processed, TrailingBytes(sample, frames * inputFormat.nBlockAlign));
    // The positions move on even if the delivery failed, because the input has been used up.
    AdvancePositions(frames);
    AfterBlock(true);
    return delivered;
}

// Renders blocks without input until the processing answers something other than S_OK, then ends
// the stream downstream. The first problem met is returned in preference to the result of ending
// the stream.
HRESULT CDXPlug::RenderTail()
{
    if (!HasAudioOutputs())
        return outputPin.DeliverEndOfStream();

    HRESULT result = S_OK;
    for (bool first = true;; first = false)
    {
        // A fresh sample for each block: one that was delivered may still be held downstream.
        SampleBufferView output;
        if (result = ObtainOutputSample(output, nullptr, nullptr); FAILED(result))
        {
            if (first)
                return result; // Without an output there is no stream to end.
            break;
        }
        // A buffer without room for one frame would never move the tail forward, and the loop
        // would not end.
        if (output.count == 0)
            break;

        ProcessPendingControlChanges(output.count);
        const HRESULT processed = Process(samplePosition, nullptr, output);
        if (processed != S_OK)
        {
            // S_FALSE marks the natural end of the tail and counts as success.
            result = SUCCEEDED(processed) ? S_OK : processed;
            break;
        }
        // Anything but S_OK stops the tail, including a success code such as S_FALSE, with which a
        // DirectShow receiver refuses further data.
        if (result = Deliver(output, S_OK); result != S_OK)
            break;
        AdvancePositions(output.count);
    }

    // The stream ends downstream however the tail went, so that nothing there waits for more.
    const HRESULT ended = outputPin.DeliverEndOfStream();
    return result == S_OK ? ended : result;
}

HRESULT CDXPlug::ObtainOutputSample(SampleBufferView& record, const SampleTimes* times, IMediaSample* properties)
{
    if (!outputPin.IsConnected())
        return E_UNEXPECTED;

    TComPtr<IMediaSample> sample;
    if (const HRESULT result = outputPin.GetDeliveryBuffer(sample); FAILED(result))
        return result;

    if (times)
    {
        REFERENCE_TIME start = times->start;
        sample->SetTime(&start, nullptr);
    }
    // Allocators reuse their samples, so each flag is written either way. Without properties to
    // copy, all three are cleared, rather than left from an earlier use.
    sample->SetSyncPoint(properties && properties->IsSyncPoint() == S_OK);
    sample->SetDiscontinuity(properties && properties->IsDiscontinuity() == S_OK);
    sample->SetPreroll(properties && properties->IsPreroll() == S_OK);

    const WORD blockAlign = GetOutputFormat().nBlockAlign;
    // The members are initialized in order, so the size is read before the sample is moved away. A
    // buffer of 4096 bytes with 8-byte frames holds 512 frames, and a frame size of 0 gives a
    // count of 0 instead of a division by zero.
    record = {.count = blockAlign ? sample->GetSize() / blockAlign : 0, .offset = 0, .sample = std::move(sample)};
    record.SetZeroFill(true);
    return S_OK;
}

// The span points into the sample's own buffer and is valid only as long as the caller holds the
// sample. It is empty when the data ends on a whole frame.
std::span<const std::byte> CDXPlug::TrailingBytes(IMediaSample& sample, long framesBytes)
{
    BYTE* data = nullptr;
    const long length = sample.GetActualDataLength();
    if (length <= framesBytes || FAILED(sample.GetPointer(&data)) || !data)
        return {};
    return {reinterpret_cast<const std::byte*>(data) + framesBytes, static_cast<size_t>(length - framesBytes)};
}

HRESULT CDXPlug::Deliver(SampleBufferView& record, HRESULT processed, std::span<const std::byte> trailing)
{
    if (!record.sample)
        return E_POINTER;
    if (!outputPin.IsConnected())
        return E_UNEXPECTED;

    // S_FALSE from the processing ends the stream in place of delivering this block, and a failure
    // goes back with nothing delivered.
    if (processed == S_FALSE)
        return outputPin.DeliverEndOfStream();
    if (processed != S_OK)
        return processed;

    // Clears a buffer that nothing has written and that cannot say that it is silent.
    std::byte* const data = record.GetData();
    const long framesBytes = record.count * GetOutputFormat().nBlockAlign;

    // Bytes after the last whole frame belong to no frame that the filter could read, and go on as they came: in the
    // host's own buffer they are already in place. The formats on the two sides differ at most in how they describe
    // the same bytes, so a buffer of the output's takes them too, as far as it has room.
    long trailingLength = 0;
    if (data && !trailing.empty())
    {
        // Takes what fits after the frames: with 2 trailing bytes and room for 1, one byte is
        // passed on. The length is needed in place too, where nothing is copied but the bytes
        // still count as data.
        trailingLength =
            std::clamp<long>(record.sample->GetSize() - framesBytes, 0, static_cast<long>(trailing.size()));
        if (data + framesBytes != trailing.data())
            std::memmove(data + framesBytes, trailing.data(), static_cast<size_t>(trailingLength));
    }
    record.sample->SetActualDataLength(framesBytes + trailingLength);
    return outputPin.Deliver(*record.sample);
}

void CDXPlug::AdvancePositions(int frames)
{
    // The two positions are kept apart because a discontinuity moves this one to the host's time
    // stamp, while the transport only adds up frames.
    samplePosition += frames;
    softSynthPart.AdvanceRunningPosition(frames);
}

void CDXPlug::ProcessPendingControlChanges(int frames)
{
    softSynthPart.ProcessPendingCCEvents(frames);
}

// The value passed in is not used, since the soft synth needs only the parameter's index.
void CDXPlug::SendMIDIOutput(int index, double)
{
    softSynthPart.SendMIDIOutput(index);
}

void CDXPlug::EndStream()
{
    // RenderTail itself ends the stream downstream. Its failure goes no further, as this method
    // has no result to carry it.
    if (inputPin.CheckStreaming() == S_OK)
        CatchAll([&] { return RenderTail(); });
}

CBasePin* CDXPlug::GetPin(int index)
{
    // The order is fixed, input before output, and null for other indexes tells the caller that
    // there are no more pins.
    switch (index)
    {
    case 0:
        return &inputPin;
    case 1:
        return &outputPin;
    default:
        return nullptr;
    }
}

// The property page and the editor

STDMETHODIMP CDXPlug::GetPages(CAUUID* pages)
{
    return CatchAll([&] {
        if (!pages)
            return E_POINTER;

        // The count stays 0 until the memory is there, so a failed call leaves an empty list. On
        // success the caller owns the array and frees it with CoTaskMemFree.
        pages->cElems = 0;
        pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
        if (!pages->pElems)
            return E_OUTOFMEMORY;

        pages->cElems = 1;
        pages->pElems[0] = pageClass;
        return S_OK;
    });
}

const Nuvrel::Audio::Plugin::IPluginGUIConnections* STDMETHODCALLTYPE CDXPlug::GetConnections()
{
    return CatchAll([&] { return &GetInternals().GetConnections(); });
}

Nuvrel::Audio::Plugin::IPluginGUI* STDMETHODCALLTYPE CDXPlug::GetPluginGUI()
{
    return CatchAll([&] { return &GetInternals().GetEditor(); });
}

// Factory presets

STDMETHODIMP CDXPlug::GetPresetCount(LONG* count)
{
    return CatchAll([&] {
        if (!count)
            return E_INVALIDARG;

        *count = GetInternals().GetFactoryPresets().GetCount();
        return S_OK;
    });
}

STDMETHODIMP CDXPlug::GetPresetName(LONG index, wchar_t* buffer, LONG size)
{
    return CatchAll([&] {
        if (!buffer)
            return E_POINTER;

        auto& presets = GetInternals().GetFactoryPresets();
        // The size is checked here so that the writes of a terminator below have room for it.
        if (index < 0 || index >= presets.GetCount() || size < 1)
            return E_INVALIDARG;

        const char* name = presets.GetItem(index)->GetName();
        // With a length of -1 the terminator is counted too, so "Hall" gives 5.
        const int length = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
        if (length <= 0)
        {
            buffer[0] = L'\0';
            return E_FAIL;
        }

        std::wstring converted(length, L'\0');
        MultiByteToWideChar(CP_ACP, 0, name, -1, converted.data(), length);
        // Cuts the name to the buffer: "Hall" with a size of 3 keeps 2 characters and gives "Ha".
        const size_t kept = std::min<size_t>(size - 1, wcslen(converted.c_str()));
        std::copy_n(converted.begin(), kept, buffer);
        buffer[kept] = L'\0';
        return S_OK;
    });
}

STDMETHODIMP CDXPlug::SelectPreset(LONG index)
{
    return CatchAll([&] {
        // The same lock covers reading and writing the state, so a project is not saved halfway
        // through a change of preset.
        CAutoLock lock(persistenceLock);

        auto& presets = GetInternals().GetFactoryPresets();
        if (index < 0 || index >= presets.GetCount())
            return E_INVALIDARG;

        presets.GetItem(index)->Apply();
        // Stored after the preset has been applied, so that the history receives the new values.
        GetInternals().GetHistoryManager().Store();
        return S_OK;
    });
}

// The state in the host's project

ULONG CDXPlug::SizeMax()
{
    // Serializes the whole state to measure it, so the call costs about as much as a save. A
    // failure gives 0.
    Nuvrel::Serialization::CXmlDataObject document(stateRoot);
    Nuvrel::Core::CCharString text;
    if (!GetInternals().SerializeHostState(document) || !document.SaveToText(text))
        return 0;
    // Adds half as much again, since the state may grow before it is written. A text of 999
    // characters gives 1504, while writing it now would take 1004: 4 for the length and 1000 with
    // the terminator.
    return static_cast<ULONG>((text.GetLength() + 1) * 3 / 2 + 4);
}

HRESULT CDXPlug::WriteToStream(IStream& stream)
{
    CAutoLock lock(persistenceLock);
    Nuvrel::Serialization::CXmlDataObject document(stateRoot);
    Nuvrel::Core::CCharString text;
    if (!GetInternals().SerializeHostState(document) || !document.SaveToText(text))
        return E_FAIL;

    // The length stored in front counts the terminator, and ReadFromStream reads exactly that many
    // bytes back.
    const auto length = static_cast<ULONG>(text.GetLength() + 1);
    if (!WriteExactly(stream, &length, sizeof length) || !WriteExactly(stream, text.GetCString(), length))
        return E_FAIL;
    return S_OK;
}

HRESULT CDXPlug::ReadFromStream(IStream& stream)
{
    CAutoLock lock(persistenceLock);
    HRESULT result = E_FAIL;
    ULONG length = 0;
    if (ReadExactly(stream, &length, sizeof length) && length > 0)
    {
        // The buffer grows only with what arrives, so a stream that claims more than it holds costs nothing.
        std::string text;
        bool complete = true;
        while (complete && text.size() < length)
        {
            // A length of 150000 is read as 65536, 65536 and 18928 bytes. A short read clears
            // `complete` and ends the loop.
            const size_t chunk = std::min<size_t>(readChunkSize, length - text.size());
            const size_t filled = text.size();
            text.resize(filled + chunk);
            complete = ReadExactly(stream, text.data() + filled, static_cast<ULONG>(chunk));
        }

        Nuvrel::Serialization::CXmlDataObject document(stateRoot);
        // The order matters: the text is parsed only if it arrived whole, and the state is applied
        // only if it parsed. Otherwise E_FAIL stands.
        if (complete && document.LoadFromBuffer(text) && GetInternals().DeSerializeHostState(document))
            result = S_OK;
        OnInputChanged();
    }
    try
    {
        // Runs after a failed reading as well, and still under the lock.
        GetInternals().GetHistoryManager().Store();
    }
    catch (const std::bad_alloc&)
    {
        // The state stays as it was read, so the answer stays that of the reading: without memory for its step,
        // the history only lacks that step.
    }
    return result;
}

} // namespace NuvrelExt::DXPlugin
