// Audio through the library in the system's own filter graph: a WAV file's parser before it, the system's sample
// grabber and null renderer after it.

#include "Collector.h"
#include "PushPin.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/graph/WaveFile.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace SystemTesting
{
namespace
{

constexpr REFERENCE_TIME oneSecond = 10'000'000;

/// Every value of 16-bit samples, in both channels, one after the other.
Bytes EveryWord()
{
    Bytes words;
    for (int value = -32768; value <= 32767; ++value)
    {
        const auto word = static_cast<std::uint16_t>(value);
        for (int channel = 0; channel < 2; ++channel)
            words.insert(words.end(), {static_cast<std::byte>(word & 0xFF), static_cast<std::byte>(word >> 8)});
    }
    return words;
}

/// Every value of 8-bit samples, over and over.
Bytes EveryByte(size_t repeats)
{
    Bytes bytes;
    for (size_t round = 0; round < repeats; ++round)
        for (int value = 0; value < 256; ++value)
            bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

class StreamingTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunRegistrationTool(), 0u); }
    void TearDown() override { RunRegistrationTool(true); }

    /// Connects file, plug-in, grabber and renderer. A refusal leaves the graph unconnected and is returned.
    HRESULT Build(const Host::CTemporaryWaveFile& file)
    {
        plugin = CreateRegisteredFilter();
        if (!plugin)
            return E_FAIL;
        grabber = graph.Add(CLSID_SampleGrabber);
        const TComPtr<IBaseFilter> renderer = graph.AddNullRenderer();
        const TComPtr<IBaseFilter> parser = graph.AddWaveFile(file.GetPath());
        grabber.As<ISampleGrabber>()->SetCallback(&collector, 0);
        graph.As<IMediaFilter>()->SetSyncSource(nullptr);

        HRESULT result = graph.Add(*plugin);
        if (SUCCEEDED(result))
            result = graph.Connect(*parser, *plugin);
        if (SUCCEEDED(result))
            result = graph.Connect(*plugin, *grabber);
        if (SUCCEEDED(result))
            result = graph.Connect(*grabber, *renderer);
        return result;
    }

    /// The event that the run ended with, or 0 if none came within a minute.
    LONG RunToEnd()
    {
        if (FAILED(graph.As<IMediaControl>()->Run()))
            return EC_ERRORABORT;
        for (int second = 0; second < 60;)
        {
            const auto event = graph.TakeEvent(1000);
            if (!event)
                ++second;
            else if (event->code == EC_COMPLETE || event->code == EC_ERRORABORT)
                return event->code;
        }
        return 0;
    }

    const Nuvrel::System::CComApartment apartment;
    CCollector collector;
    std::optional<CPushPin> pushed; // Before the graph, whose filters may still hold it as their peer.
    Host::CFilterGraph graph;
    TComPtr<IBaseFilter> plugin;
    TComPtr<IBaseFilter> grabber;
};

struct Stream
{
    const char* name;
    WAVEFORMATEX format;
    Bytes audio;
};

TEST_F(StreamingTest, EveryFormatPassesUnchangedWithAndWithoutBypassAndNothingIsAdded)
{
    const Stream streams[] = {
        {"16-bit", Host::MakeWaveFormat(2, 48000, 16), EveryWord()},
        {"8-bit", Host::MakeWaveFormat(2, 22050, 8), EveryByte(200)},
    };
    for (const Stream& stream : streams)
    {
        for (const float bypass : {0.0f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << stream.name << (bypass ? " bypassed" : ""));
            const Host::CTemporaryWaveFile file(stream.format, stream.audio);
            ASSERT_EQ(Build(file), S_OK);
            ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(0, bypass), S_OK);

            EXPECT_EQ(RunToEnd(), EC_COMPLETE);
            ExpectSameAudio(stream.audio, collector.Take());
            graph.As<IMediaControl>()->Stop();
            for (const TComPtr<IBaseFilter>& filter : {plugin, grabber})
                graph.As<IFilterGraph>()->RemoveFilter(filter.Get());
        }
    }
}

/// Floats as a host may send them: a tone, and now and then values beyond full scale and tiny ones.
Bytes MakeFloats(size_t frames)
{
    std::vector<float> samples(2 * frames);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<float>(0.8 * std::sin(0.01 * static_cast<double>(index)));
    for (size_t index = 0; index < samples.size(); index += 97)
        samples[index] = index % 2 ? 1.5f : -3e-39f;
    const auto bytes = std::as_bytes(std::span(samples));
    return {bytes.begin(), bytes.end()};
}

/// What a host sends as silence: zeros of both signs, and numbers too small to hear, such as a fading reverb leaves.
/// It lasts longer than the tail of the oscilloscope, which then stops listening.
Bytes MakeSilentFloats(size_t frames)
{
    static const float quiet[] = {-0.0f,
                                  0.0f,
                                  std::numeric_limits<float>::denorm_min(),
                                  -std::numeric_limits<float>::denorm_min(),
                                  -std::numeric_limits<float>::min(),
                                  1e-11f,
                                  -3e-39f};
    std::vector<float> samples(2 * frames);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = quiet[index % std::size(quiet)];
    const auto bytes = std::as_bytes(std::span(samples));
    return {bytes.begin(), bytes.end()};
}

TEST_F(StreamingTest, FloatsAndSilencesPassUnchangedInBothStereoModesWithAndWithoutBypass)
{
    // No source of the system offers plain floats, so the test pushes them itself.
    const WAVEFORMATEX format = Host::MakeWaveFormat(2, 44100, 32);
    constexpr DWORD stereoModeParam = 1;
    const struct
    {
        const char* name;
        float stereoMode;
        Bytes audio;
    } cases[] = {
        {"a tone", 0.0f, MakeFloats(44100)},
        {"a tone", 1.0f, MakeFloats(44100)},
        {"silence", 0.0f, MakeSilentFloats(2 * 44100)},
        {"silence", 1.0f, MakeSilentFloats(2 * 44100)},
    };
    for (const auto& [name, stereoMode, audio] : cases)
    {
        for (const float bypass : {0.0f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << name << ", stereo mode " << stereoMode << (bypass ? ", bypassed" : ""));
            plugin = CreateRegisteredFilter();
            grabber = graph.Add(CLSID_SampleGrabber);
            const TComPtr<IBaseFilter> renderer = graph.AddNullRenderer();
            grabber.As<ISampleGrabber>()->SetCallback(&collector, 0);
            graph.As<IMediaFilter>()->SetSyncSource(nullptr);
            ASSERT_HRESULT_SUCCEEDED(graph.Add(*plugin));
            CPushPin& source = pushed.emplace(format);
            ASSERT_EQ(source.ConnectTo(*Host::FindPin(*plugin, PINDIR_INPUT), 4096), S_OK);
            ASSERT_EQ(graph.Connect(*plugin, *grabber, &source.GetType()), S_OK);
            ASSERT_EQ(graph.Connect(*grabber, *renderer, &source.GetType()), S_OK);
            ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(stereoModeParam, stereoMode), S_OK);
            ASSERT_EQ(plugin.As<IMediaParams>()->SetParam(0, bypass), S_OK);

            ASSERT_HRESULT_SUCCEEDED(graph.As<IMediaControl>()->Run());
            EXPECT_EQ(source.Play(audio), S_OK);
            EXPECT_EQ(RunToEnd(), EC_COMPLETE);
            ExpectSameAudio(audio, collector.Take());

            graph.As<IMediaControl>()->Stop();
            source.Unplug();
            for (const TComPtr<IBaseFilter>& filter : {plugin, grabber, renderer})
                graph.As<IFilterGraph>()->RemoveFilter(filter.Get());
        }
    }
}

TEST_F(StreamingTest, StreamsThatCouldNotPassUnchangedAreRefused)
{
    // The system's parser offers floats only in the extensible format, which is taken by its depth alone and refused.
    const WAVEFORMATEX refused[] = {Host::MakeWaveFormat(1, 44100, 16), Host::MakeWaveFormat(2, 44100, 24),
                                    Host::MakeWaveFormat(2, 44100, 32)};
    for (const WAVEFORMATEX& format : refused)
    {
        const Host::CTemporaryWaveFile file(format, Bytes(format.nBlockAlign * 100));
        EXPECT_TRUE(FAILED(Build(file))) << format.nChannels << " channels of " << format.wBitsPerSample << " bits";
    }
}

TEST_F(StreamingTest, SeekWhilePausedReturnsAndPlaysOnFromThere)
{
    const WAVEFORMATEX format = Host::MakeWaveFormat(2, 8000, 16);
    const Bytes audio = MakeNoise(2 * format.nAvgBytesPerSec);
    const Host::CTemporaryWaveFile file(format, audio);
    ASSERT_EQ(Build(file), S_OK);

    OAFilterState state = State_Stopped;
    ASSERT_HRESULT_SUCCEEDED(graph.As<IMediaControl>()->Pause());
    ASSERT_EQ(graph.As<IMediaControl>()->GetState(10'000, &state), S_OK);
    ASSERT_EQ(state, State_Paused);
    collector.Take();
    ASSERT_HRESULT_SUCCEEDED(graph.Seek(oneSecond));

    EXPECT_EQ(RunToEnd(), EC_COMPLETE);
    ExpectSameAudio(Bytes(audio.begin() + format.nAvgBytesPerSec, audio.end()), collector.Take());
}

} // namespace
} // namespace SystemTesting
