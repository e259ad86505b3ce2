// The base layer between filters that we did not write.

#include "support/dxplugin/ComTest.h"
#include "support/dxplugin/PassThroughFilter.h"
#include "support/dxplugin/SampleGrabber.h"

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

// REFERENCE_TIME counts units of 100 ns, so ten million of them make a second.
constexpr REFERENCE_TIME oneSecond = 10'000'000;

class SystemGraphTest : public ComTest
{
protected:
    // The parser already joined the graph when the members were initialised, so only the filter is
    // added here. The chain is then joined from the source downwards.
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(graph.Add(*filter));
        ASSERT_EQ(graph.Connect(*parser, *filter), S_OK);
        ASSERT_EQ(grabber.ConnectAfter(*filter), S_OK);
    }

    // Pausing may finish after Pause has returned, which is why its result is only checked for
    // success. GetState then waits without a limit, and S_OK means that the change of state is
    // complete.
    void PauseUntilRendererHoldsSample()
    {
        OAFilterState state = State_Stopped;
        ASSERT_HRESULT_SUCCEEDED(control->Pause());
        ASSERT_EQ(control->GetState(static_cast<LONG>(INFINITE), &state), S_OK);
        ASSERT_EQ(state, State_Paused);
    }

    const WAVEFORMATEX format = MakeWaveFormat(2, 8000, 16);
    // 8000 frames of 4 bytes are 32000 bytes a second, so this is 64000 bytes, or two seconds.
    const Bytes audio = MakeNoise(2 * format.nAvgBytesPerSec);
    // Declared before the graph, so that the file is still there when the graph that reads it is
    // destroyed.
    const Host::CTemporaryWaveFile file{format, audio};

    Host::CFilterGraph graph;
    const TComPtr<IMediaControl> control = graph.As<IMediaControl>();
    const TComPtr<IBaseFilter> parser = graph.AddWaveFile(file.GetPath());
    const TComPtr<CPassThroughFilter> filter = MakeComObject<CPassThroughFilter>();
    CSampleGrabber grabber{graph};
};

TEST_F(SystemGraphTest, FileArrivesUnchangedAndAgainAfterReconnecting)
{
    EXPECT_EQ(grabber.RunToEnd(), EC_COMPLETE);
    EXPECT_EQ(grabber.TakeBytes(), audio);

    // The connections are only taken apart once the graph has stopped.
    ASSERT_EQ(control->Stop(), S_OK);
    ASSERT_EQ(grabber.DisconnectFrom(*filter), S_OK);
    ASSERT_EQ(graph.DisconnectOutput(*parser), S_OK);
    ASSERT_EQ(graph.Connect(*parser, *filter), S_OK);
    ASSERT_EQ(grabber.ConnectAfter(*filter), S_OK);
    ASSERT_HRESULT_SUCCEEDED(control->Pause()); // Wine's parser does not leave the end while it is stopped.
    ASSERT_HRESULT_SUCCEEDED(graph.Seek(0));

    EXPECT_EQ(grabber.RunToEnd(), EC_COMPLETE);
    EXPECT_EQ(grabber.TakeBytes(), audio);
}

TEST_F(SystemGraphTest, SeekWhilePausedReachesTheParser)
{
    REFERENCE_TIME duration = 0;
    EXPECT_EQ(graph.As<IMediaSeeking>()->GetDuration(&duration), S_OK);
    EXPECT_EQ(duration, 2 * oneSecond);

    PauseUntilRendererHoldsSample();
    // Takes away what came before the seek, so that the last comparison sees only what follows it.
    const Bytes beforeSeek = grabber.TakeBytes();
    ASSERT_HRESULT_SUCCEEDED(graph.Seek(oneSecond));

    EXPECT_EQ(grabber.RunToEnd(), EC_COMPLETE);
    EXPECT_FALSE(beforeSeek.empty());
    // One second is 32000 bytes, so the second half of the file must arrive, from its first byte
    // on.
    EXPECT_EQ(grabber.TakeBytes(), Bytes(audio.begin() + format.nAvgBytesPerSec, audio.end()));
}

TEST_F(SystemGraphTest, PausingAndResumingInRealTimeLosesNothing)
{
    // With a clock the samples fall due in real time, so the rounds below interrupt a stream that
    // is under way.
    ASSERT_EQ(graph.As<IFilterGraph>()->SetDefaultSyncSource(), S_OK);
    PauseUntilRendererHoldsSample();
    for (int round = 0; round < 20; ++round)
    {
        ASSERT_HRESULT_SUCCEEDED(control->Run());
        ASSERT_HRESULT_SUCCEEDED(control->Pause());
    }

    EXPECT_EQ(grabber.RunToEnd(), EC_COMPLETE);
    EXPECT_EQ(grabber.TakeBytes(), audio);
}

TEST_F(SystemGraphTest, GraphReconnectsAPinOnRequest)
{
    EXPECT_EQ(filter->ReconnectPin(filter->GetOutput()), S_OK);
    EXPECT_EQ(grabber.RunToEnd(), EC_COMPLETE);
    EXPECT_EQ(grabber.TakeBytes(), audio);

    ASSERT_EQ(control->Stop(), S_OK);
    // The fixture's own pointer keeps the filter alive after the graph has let go of it.
    ASSERT_EQ(graph.As<IFilterGraph>()->RemoveFilter(filter.Get()), S_OK);
    EXPECT_EQ(filter->ReconnectPin(filter->GetOutput()), VFW_E_NOT_IN_GRAPH);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
