#pragma once

#include "dxplugin/base/filter/BaseInputPin.h"
#include "support/dxplugin/AudioType.h"
#include "support/dxplugin/TestFilter.h"

#include <condition_variable>
#include <mutex>

namespace NuvrelExt::DXPlugin::Testing
{

/// What a sink has been sent.
struct Recording
{
    Bytes bytes;
    int blocks = 0;
    int endsOfStream = 0;
    int flushes = 0;
    std::vector<REFERENCE_TIME> segmentStarts;
};

/// A filter that takes any type and records what it is sent, on any thread. Create it with MakeComObject.
///
/// Like a renderer, it keeps a sender waiting in Receive while it is paused, until it runs, stops or is flushed.
class CTestSink final : public CTestFilter
{
public:
    CTestSink() : CTestFilter({&input}) {}

    STDMETHODIMP Run(REFERENCE_TIME start) override;
    STDMETHODIMP Stop() override;

    CBaseInputPin& GetInput() { return input; }
    Recording GetRecording();

    /// Makes Receive give this answer from now on. A block is recorded only with S_OK.
    void AnswerWith(HRESULT result);

    void WaitUntilSenderIsHeld();
    void WaitForEndOfStream();

private:
    class CInputPin final : public CBaseInputPin
    {
    public:
        explicit CInputPin(CTestSink& sink) : CBaseInputPin(sink, L"Input"), sink(sink) {}

        STDMETHODIMP Receive(IMediaSample* sample) override;
        STDMETHODIMP EndOfStream() override;
        STDMETHODIMP BeginFlush() override;
        STDMETHODIMP NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override;

    private:
        HRESULT CheckMediaType(const CMediaType&) override { return S_OK; }

        CTestSink& sink;
    };

    /// Makes a change under the mutex and wakes whoever waits for one.
    template <class Change>
    HRESULT Announce(Change change);

    std::mutex mutex;
    std::condition_variable changed;
    Recording recording;
    HRESULT answer = S_OK;
    bool senderIsInside = false;
    CInputPin input{*this};
};

/// The valid part of a sample's buffer.
std::span<const std::byte> GetContents(IMediaSample& sample);

} // namespace NuvrelExt::DXPlugin::Testing
