/*
 * Joins a source, a pass-through filter and a sink in one graph and checks how filters and pins
 * answer good and bad calls. Each test starts with the three filters in the graph but no pins
 * connected; those that stream call ConnectAll, change the state, then push blocks from the source
 * through the filter into the sink. Where a test must act in the middle of a delivery,
 * PushUntilHeld keeps a second thread waiting in the paused sink while the test thread flushes,
 * pauses or stops.
 */
#include "host/graph/FilterGraph.h"
#include "support/dxplugin/ComTest.h"
#include "support/dxplugin/PassThroughFilter.h"
#include "support/dxplugin/TestSink.h"
#include "support/dxplugin/TestSource.h"

#include <future>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

/// An input pin whose own allocator is of no use: it is committed, so its buffers cannot be resized.
class CStubbornPin final : public CBaseInputPin
{
public:
    explicit CStubbornPin(CBaseFilter& filter) : CBaseInputPin(filter, L"Stubborn")
    {
        ALLOCATOR_PROPERTIES tiny{.cBuffers = 1, .cbBuffer = 4, .cbAlign = 1, .cbPrefix = 0};
        ALLOCATOR_PROPERTIES actual{};
        own.Create(CLSID_MemoryAllocator);
        // The size has to be set before the commit, because a committed memory allocator refuses
        // SetProperties. From then on a source that needs more than one 4-byte buffer cannot use
        // it.
        own->SetProperties(&tiny, &actual);
        own->Commit();
    }

    STDMETHODIMP GetAllocator(IMemAllocator** result) override
    {
        *result = own.Share();
        return S_OK;
    }

    STDMETHODIMP NotifyAllocator(IMemAllocator* agreed, BOOL readOnly) override
    {
        // While the flag is off, every allocator is turned down, the pin's own included, so a
        // connection attempt has no way left to succeed.
        return takesOtherAllocators ? CBaseInputPin::NotifyAllocator(agreed, readOnly) : E_FAIL;
    }

    STDMETHODIMP Receive(IMediaSample*) override { return S_OK; }
    STDMETHODIMP EndOfStream() override { return S_OK; }
    HRESULT CheckMediaType(const CMediaType&) override { return S_OK; }

    TComPtr<IMemAllocator> own;
    bool takesOtherAllocators = false;
};

class BaseFilterTest : public ComTest
{
protected:
    BaseFilterTest()
    {
        graph.Add(*source);
        graph.Add(*filter);
        graph.Add(*sink);
    }

    // Goes downstream from the source, because the filter's output refuses a connection with
    // VFW_E_NOT_CONNECTED until its input has one. A failed ASSERT leaves only this helper, not
    // the test that called it.
    void ConnectAll()
    {
        ASSERT_EQ(graph.Connect(*source, *filter), S_OK);
        ASSERT_EQ(graph.Connect(*filter, *sink), S_OK);
    }

    /// Leaves a streaming thread waiting in the paused sink, with the filter's lock in its hand.
    std::future<HRESULT> PushUntilHeld()
    {
        // The future of std::async waits in its destructor for the thread to finish, so the caller
        // must flush or stop the stream before letting go of it, or the test hangs.
        auto pushed = std::async(std::launch::async, [this] { return source->Push(block); });
        // Returning only after this wait makes sure that the delivery is under way when the test
        // makes its next call.
        sink->WaitUntilSenderIsHeld();
        return pushed;
    }

    const WAVEFORMATEX stereo = MakeWaveFormat(2, 44100, 16);
    const Bytes block = MakeNoise(64);

    // Members are built from top to bottom, so the graph must come before the control interface
    // taken from it, the format before the source, and the filter before the references to its
    // pins.
    Host::CFilterGraph graph;
    const TComPtr<IMediaControl> control = graph.As<IMediaControl>();
    const TComPtr<CTestSource> source = MakeComObject<CTestSource>(stereo);
    const TComPtr<CPassThroughFilter> filter = MakeComObject<CPassThroughFilter>();
    const TComPtr<CTestSink> sink = MakeComObject<CTestSink>();
    CBaseInputPin& input = filter->GetInput();
    CBaseOutputPin& output = filter->GetOutput();
};

TEST_F(BaseFilterTest, NullPointersAreRefused)
{
    const CMediaType type = MakeAudioType(stereo);
    IPin* pin = nullptr;
    LONG count = 0;

    EXPECT_EQ(filter->QueryInterface(IID_IBaseFilter, nullptr), E_POINTER);
    EXPECT_EQ(filter->GetClassID(nullptr), E_POINTER);
    EXPECT_EQ(filter->GetState(0, nullptr), E_POINTER);
    EXPECT_EQ(filter->GetSyncSource(nullptr), E_POINTER);
    EXPECT_EQ(filter->EnumPins(nullptr), E_POINTER);
    EXPECT_EQ(filter->FindPin(nullptr, &pin), E_POINTER);
    EXPECT_EQ(filter->FindPin(L"Input", nullptr), E_POINTER);
    EXPECT_EQ(filter->QueryFilterInfo(nullptr), E_POINTER);
    EXPECT_EQ(output.Connect(nullptr, &type), E_POINTER);
    EXPECT_EQ(input.ReceiveConnection(nullptr, &type), E_POINTER);
    EXPECT_EQ(input.ReceiveConnection(&source->GetOutput(), nullptr), E_POINTER);
    // With a valid pointer this unconnected pin answers VFW_E_NOT_CONNECTED, so the pointer has to
    // be checked before the connection.
    EXPECT_EQ(input.ConnectedTo(nullptr), E_POINTER);
    EXPECT_EQ(input.ConnectionMediaType(nullptr), E_POINTER);
    EXPECT_EQ(input.QueryPinInfo(nullptr), E_POINTER);
    EXPECT_EQ(input.QueryDirection(nullptr), E_POINTER);
    EXPECT_EQ(input.QueryId(nullptr), E_POINTER);
    EXPECT_EQ(input.QueryAccept(nullptr), E_POINTER);
    EXPECT_EQ(input.EnumMediaTypes(nullptr), E_POINTER);
    EXPECT_EQ(input.GetAllocator(nullptr), E_POINTER);
    EXPECT_EQ(input.NotifyAllocator(nullptr, FALSE), E_POINTER);
    EXPECT_EQ(input.ReceiveMultiple(nullptr, 1, &count), E_POINTER);
}

TEST_F(BaseFilterTest, CallsInTheWrongStateOrDirectionAreRefused)
{
    const CMediaType type = MakeAudioType(stereo);
    TComPtr<IPin> peer;
    EXPECT_EQ(input.ConnectedTo(peer.Put()), VFW_E_NOT_CONNECTED);
    // S_FALSE is a success code: there was no connection to undo.
    EXPECT_EQ(input.Disconnect(), S_FALSE);
    EXPECT_EQ(input.EndOfStream(), VFW_E_NOT_CONNECTED);
    EXPECT_EQ(source->Push(block), VFW_E_NOT_CONNECTED);
    EXPECT_EQ(output.DeliverEndOfStream(), VFW_E_NOT_CONNECTED);
    EXPECT_EQ(output.Connect(&sink->GetInput(), &type), VFW_E_NOT_CONNECTED);
    EXPECT_EQ(output.Connect(&source->GetOutput(), &type), VFW_E_INVALID_DIRECTION);
    // Connections are started from the output pin and flushes travel downstream into input pins,
    // so each of these two calls is made on the wrong kind of pin.
    EXPECT_EQ(input.Connect(&source->GetOutput(), &type), E_UNEXPECTED);
    EXPECT_EQ(output.BeginFlush(), E_UNEXPECTED);

    // Run without its graph, this one filter is enough to block a connection. It is stopped again
    // because ConnectAll would otherwise be refused too.
    ASSERT_EQ(filter->Run(0), S_OK);
    EXPECT_EQ(graph.Connect(*source, *filter), VFW_E_NOT_STOPPED);
    ASSERT_EQ(filter->Stop(), S_OK);

    ConnectAll();
    EXPECT_EQ(input.ReceiveConnection(&source->GetOutput(), &type), VFW_E_ALREADY_CONNECTED);
    EXPECT_EQ(source->Push(block), VFW_E_NOT_COMMITTED);
    // Only the source runs now. It can get a buffer again, so the push reaches the filter, which
    // is still stopped and answers VFW_E_WRONG_STATE. Before Run and after Stop the push already
    // fails for want of a committed allocator.
    ASSERT_EQ(source->Run(0), S_OK);
    EXPECT_EQ(source->Push(block), VFW_E_WRONG_STATE);
    EXPECT_EQ(source->GetOutput().Disconnect(), VFW_E_NOT_STOPPED);
    ASSERT_EQ(source->Stop(), S_OK);
    EXPECT_EQ(source->Push(block), VFW_E_NOT_COMMITTED);
}

TEST_F(BaseFilterTest, ConnectionTakesAFullTypeAsItIsAndAPartialOneAsAPattern)
{
    const CMediaType mono = MakeAudioType(MakeWaveFormat(1, 44100, 16));
    EXPECT_EQ(input.QueryAccept(&mono), S_FALSE);
    EXPECT_EQ(graph.Connect(*source, *filter, &mono), VFW_E_TYPE_NOT_ACCEPTED);

    CMediaType pattern;
    // With only the subtype set, the type is a pattern to compare with the types on offer. Float
    // matches none of them, while PCM below matches the source's 16-bit format.
    pattern.subtype = MEDIASUBTYPE_IEEE_FLOAT;
    EXPECT_EQ(graph.Connect(*source, *filter, &pattern), VFW_E_NO_ACCEPTABLE_TYPES);
    EXPECT_FALSE(source->GetOutput().IsConnected() || input.IsConnected());

    pattern.subtype = MEDIASUBTYPE_PCM;
    ASSERT_EQ(graph.Connect(*source, *filter, &pattern), S_OK);
    CMediaType agreed;
    ASSERT_EQ(input.ConnectionMediaType(&agreed), S_OK);
    // The caller must get a format block of its own. If the two types shared one, freeing the copy
    // would take the format away from the connected pin.
    EXPECT_NE(agreed.pbFormat, input.CurrentMediaType().pbFormat);
    EXPECT_EQ(GetFormat<WAVEFORMATEX>(agreed)->nSamplesPerSec, 44100u);
}

TEST_F(BaseFilterTest, UselessAllocatorIsReplacedAndWithoutAnyBothEndsComeLoose)
{
    CStubbornPin stubborn(*sink);
    EXPECT_EQ(source->GetOutput().Connect(&stubborn, nullptr), E_FAIL);
    EXPECT_FALSE(source->GetOutput().IsConnected() || stubborn.IsConnected());

    stubborn.takesOtherAllocators = true;
    ASSERT_EQ(source->GetOutput().Connect(&stubborn, nullptr), S_OK);
    ALLOCATOR_PROPERTIES properties{};
    stubborn.PeekAllocator()->GetProperties(&properties);
    // The buffer size tells which allocator was agreed on, as the pin's own one is stuck at 4
    // bytes.
    EXPECT_EQ(properties.cbBuffer, CTestSource::defaultBufferSize);

    // The pin lives on the stack and is destroyed before the fixture's source, so both ends are
    // parted while it still exists.
    stubborn.Disconnect();
    source->GetOutput().Disconnect();
}

TEST_F(BaseFilterTest, PinEnumeratorCountsSkipsAndClones)
{
    TComPtr<IEnumPins> pins;
    TComPtr<IEnumPins> clone;
    ASSERT_EQ(filter->EnumPins(pins.Put()), S_OK);
    // The filter has two pins, so Skip(1) moves to position 1. The clone starts there and keeps
    // its own position, while Skip(2) on the original finds one pin left and returns S_FALSE.
    EXPECT_EQ(pins->Skip(1), S_OK);
    ASSERT_EQ(pins->Clone(clone.Put()), S_OK);
    EXPECT_EQ(pins->Skip(2), S_FALSE);

    IPin* fetched[3] = {};
    ULONG count = 0;
    // Null for the count is accepted only when one pin is asked for, since the caller could not
    // tell how many it got. The refused call does not move the clone: the next one still fetches
    // the last pin.
    EXPECT_EQ(clone->Next(3, fetched, nullptr), E_INVALIDARG);
    EXPECT_EQ(clone->Next(3, fetched, &count), S_FALSE);
    EXPECT_EQ(count, 1u);
    // Next hands over a reference with the pin, and Adopt takes charge of it without adding
    // another.
    EXPECT_EQ(TComPtr<IPin>::Adopt(fetched[0]).Get(), &output);

    TComPtr<IPin> pin;
    pins->Reset();
    EXPECT_EQ(pins->Next(1, pin.Put(), nullptr), S_OK);
    EXPECT_EQ(pin.Get(), &input);
}

TEST_F(BaseFilterTest, PinHasItsOwnIdentityButKeepsItsFilterAlive)
{
    TComPtr<IPin> pin;
    EXPECT_EQ(filter->FindPin(L"Sidechain", pin.Put()), VFW_E_NOT_FOUND);
    // The filter is a temporary, so after this statement the pin alone must keep it alive for the
    // calls below.
    ASSERT_EQ(MakeComObject<CPassThroughFilter>()->FindPin(L"Output", pin.Put()), S_OK);
    EXPECT_FALSE(pin.As<IBaseFilter>());
    // COM identity: whichever interface one starts from, asking for IUnknown must lead to the same
    // pointer.
    EXPECT_EQ(pin.As<IMediaSeeking>().As<IUnknown>().Get(), pin.As<IUnknown>().Get());

    PIN_INFO info{};
    ASSERT_EQ(pin->QueryPinInfo(&info), S_OK);
    const auto owner = TComPtr<IBaseFilter>::Adopt(info.pFilter);
    EXPECT_STREQ(info.achName, L"Output");
    EXPECT_EQ(Host::FindPin(*owner, PINDIR_OUTPUT).Get(), pin.Get());
}

TEST_F(BaseFilterTest, FlushFreesAHeldSenderAndTurnsSamplesAwayUntilItEnds)
{
    ConnectAll();
    ASSERT_EQ(control->Pause(), S_OK);
    std::future<HRESULT> pushed = PushUntilHeld();

    // The held sender has the filter's lock, so the flush must reach the sink without waiting for
    // that lock. The sender is then let go with S_FALSE.
    EXPECT_EQ(source->GetOutput().DeliverBeginFlush(), S_OK);
    EXPECT_EQ(pushed.get(), S_FALSE);
    EXPECT_EQ(source->Push(block), S_FALSE);
    EXPECT_EQ(source->GetOutput().DeliverEndFlush(), S_OK);
    EXPECT_EQ(source->GetOutput().DeliverNewSegment(7, 9, 1.0), S_OK);

    ASSERT_HRESULT_SUCCEEDED(control->Run());
    EXPECT_EQ(source->Push(block), S_OK);
    // Just one block is on record: neither the flushed one nor the one pushed during the flush is
    // left.
    EXPECT_EQ(sink->GetRecording().bytes, block);
    EXPECT_EQ(sink->GetRecording().segmentStarts, std::vector<REFERENCE_TIME>{7});
}

TEST_F(BaseFilterTest, PauseAndQueriesDoNotWaitForAHeldSender)
{
    ConnectAll();
    ASSERT_HRESULT_SUCCEEDED(control->Run());
    ASSERT_EQ(sink->Pause(), S_OK); // A graph pauses its renderers first.
    std::future<HRESULT> pushed = PushUntilHeld();

    OAFilterState state = State_Stopped;
    CMediaType type;
    // None of these calls may wait for the lock that the sender holds, because the sender stays in
    // the sink until the Stop below.
    EXPECT_EQ(control->Pause(), S_OK);
    EXPECT_EQ(control->GetState(0, &state), S_OK);
    EXPECT_EQ(state, State_Paused);
    EXPECT_EQ(input.ConnectionMediaType(&type), S_OK);

    EXPECT_EQ(control->Stop(), S_OK);
    // A sender freed by a stop gets an error, whereas one freed by a flush gets S_FALSE.
    EXPECT_EQ(pushed.get(), VFW_E_WRONG_STATE);
}

TEST_F(BaseFilterTest, BatchEndsAtTheFirstSampleThatIsRefused)
{
    ConnectAll();
    ASSERT_HRESULT_SUCCEEDED(control->Run());
    TComPtr<IMediaSample> sample;
    ASSERT_EQ(source->GetOutput().GetDeliveryBuffer(sample), S_OK);

    // The first two entries pass, the null third one gives E_POINTER, and the fourth is not tried.
    // Hence 2 processed and 2 blocks in the sink, although 4 were handed in.
    IMediaSample* batch[] = {sample.Get(), sample.Get(), nullptr, sample.Get()};
    LONG processed = 0;
    EXPECT_EQ(input.ReceiveMultiple(batch, 4, &processed), E_POINTER);
    EXPECT_EQ(processed, 2);
    EXPECT_EQ(sink->GetRecording().blocks, 2);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
