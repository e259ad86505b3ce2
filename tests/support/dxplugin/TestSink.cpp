/*
 * Records what a sink filter is sent and lets a test wait for it. One mutex guards the recording,
 * the answer and the sender flag, and one condition variable serves both the waiting tests and a
 * sender held in Receive. State changes, ends of stream and flushes pass through Announce, so that
 * each of them can wake either side.
 */
#include "support/dxplugin/TestSink.h"

namespace NuvrelExt::DXPlugin::Testing
{

// The change runs with the mutex held, so it must not lock it again. Because of the lock, a waiter
// between testing its condition and falling asleep cannot miss the change.
template <class Change>
HRESULT CTestSink::Announce(Change change)
{
    const std::lock_guard guard(mutex);
    const HRESULT result = change();
    changed.notify_all();
    return result;
}

STDMETHODIMP CTestSink::Run(REFERENCE_TIME start)
{
    return Announce([&] { return CBaseFilter::Run(start); });
}

STDMETHODIMP CTestSink::Stop()
{
    return Announce([&] { return CBaseFilter::Stop(); });
}

Recording CTestSink::GetRecording()
{
    const std::lock_guard guard(mutex);
    return recording;
}

void CTestSink::AnswerWith(HRESULT result)
{
    const std::lock_guard guard(mutex);
    answer = result;
}

void CTestSink::WaitUntilSenderIsHeld()
{
    std::unique_lock guard(mutex);
    // A sink that need not hold the sender sets and clears the flag without letting go of the
    // mutex, so this returns only for a sender that is really waiting.
    changed.wait(guard, [this] { return senderIsInside; });
}

void CTestSink::WaitForEndOfStream()
{
    std::unique_lock guard(mutex);
    // The count is not reset, so after the first end of stream this returns at once.
    changed.wait(guard, [this] { return recording.endsOfStream > 0; });
}

STDMETHODIMP CTestSink::CInputPin::Receive(IMediaSample* sample)
{
    std::unique_lock guard(sink.mutex);
    // A flush may begin and end before the sender wakes. The count still shows it: 0 before and 1
    // after means flushed, even if streaming is allowed again.
    const int flushesBefore = sink.recording.flushes;
    const auto wasFlushed = [&] { return sink.recording.flushes != flushesBefore; };

    sink.senderIsInside = true;
    sink.changed.notify_all();
    // Waiting releases the mutex, which lets Run, Stop and BeginFlush in to end the wait.
    sink.changed.wait(
        guard, [&] { return sink.GetCurrentState() != State_Paused || wasFlushed() || CheckStreaming() != S_OK; });
    sink.senderIsInside = false;

    if (const HRESULT state = wasFlushed() ? S_FALSE : CheckStreaming(); state != S_OK)
        return state;
    if (sink.answer == S_OK)
    {
        const std::span<const std::byte> block = GetContents(*sample);
        sink.recording.bytes.insert(sink.recording.bytes.end(), block.begin(), block.end());
        ++sink.recording.blocks;
    }
    return sink.answer;
}

STDMETHODIMP CTestSink::CInputPin::EndOfStream()
{
    return sink.Announce([&] {
        ++sink.recording.endsOfStream;
        return S_OK;
    });
}

STDMETHODIMP CTestSink::CInputPin::BeginFlush()
{
    return sink.Announce([&] {
        ++sink.recording.flushes;
        return CBaseInputPin::BeginFlush();
    });
}

STDMETHODIMP CTestSink::CInputPin::NewSegment(REFERENCE_TIME start, REFERENCE_TIME, double)
{
    // Wakes nobody, as no wait depends on the segments.
    const std::lock_guard guard(sink.mutex);
    sink.recording.segmentStarts.push_back(start);
    return S_OK;
}

std::span<const std::byte> GetContents(IMediaSample& sample)
{
    BYTE* data = nullptr;
    sample.GetPointer(&data);
    // The span owns nothing and is good only while the sample is held.
    return std::as_bytes(std::span(data, static_cast<size_t>(sample.GetActualDataLength())));
}

} // namespace NuvrelExt::DXPlugin::Testing
