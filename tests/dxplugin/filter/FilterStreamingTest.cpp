// The plug-in filter between a source and a sink: what reaches the sink, and what the filter refuses.

#include "PlugFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <future>
#include <thread>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

// Connects a source, the plug-in and a sink, pushes known audio through them and compares the
// sink's recording byte for byte or sample for sample. Play pushes the audio and then ends the
// stream once, so tests that deliver another end count two. The pins have to be connected before
// Run, and stopped and disconnected before a test builds its next plug-in and sink. Further tests
// drive the input pin directly, to see its answers to refused formats, flushes, oversized samples
// and threads held up elsewhere.
Bytes EveryWord()
{
    Bytes words;
    for (int value = -32768; value <= 32767; ++value)
    {
        // Conversion to unsigned wraps modulo 65536, so -32768 becomes 0x8000 and is stored low
        // byte first as 00 80. The word at index i therefore holds i - 32768.
        const auto word = static_cast<std::uint16_t>(value);
        words.insert(words.end(), {static_cast<std::byte>(word & 0xFF), static_cast<std::byte>(word >> 8)});
    }
    return words;
}

// Repeats the 256 values 32 times, which gives 8192 bytes or 4096 stereo frames.
Bytes EveryByte()
{
    Bytes bytes;
    for (int round = 0; round < 32; ++round)
        for (int value = 0; value < 256; ++value)
            bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

struct Case
{
    const char* name;
    WAVEFORMATEX format;
    Bytes audio;
};

// The integer cases hold every value of their depth, including -32768, which a conversion to float
// and back would not return unchanged.
std::vector<Case> EveryDepth()
{
    return {{"float", MakeWaveFormat(2, 44100, 32), MakeNoise(32768)},
            {"16-bit", MakeWaveFormat(2, 44100, 16), EveryWord()},
            {"8-bit", MakeWaveFormat(2, 44100, 8), EveryByte()}};
}

using FilterStreamingTest = PlugFixture;

TEST_F(FilterStreamingTest, EveryDepthPassesBitForBitWithNothingAddedAtTheEnd)
{
    for (const Case& each : EveryDepth())
    {
        for (const double bypass : {0.0, 1.0})
        {
            SCOPED_TRACE(testing::Message() << each.name << (bypass ? " bypassed" : ""));
            Stop();
            plug = MakePlug();
            // A new sink starts with an empty recording, so the bytes and ends counted below
            // belong to this round alone.
            sink = MakeComObject<CTestSink>();
            ASSERT_EQ(plug->GetMediaParams()->SetParam(0, static_cast<float>(bypass)), S_OK);
            ASSERT_EQ(Connect(each.format), S_OK);
            Run();
            Play(each.audio);
            ASSERT_EQ(source->GetOutput().DeliverEndOfStream(), S_OK) << "A second end, as hosts send";

            // The plug-in only listens: its tail is not the stream's, however often the stream ends.
            const Recording recording = sink->GetRecording();
            EXPECT_TRUE(recording.bytes == each.audio) << recording.bytes.size() << " bytes for " << each.audio.size();
            EXPECT_EQ(recording.endsOfStream, 2);

            Stop();
            Disconnect();
        }
    }
}

TEST_F(FilterStreamingTest, FilterWithAudioOutputsRendersItsTailInSilenceThenEndsTheStream)
{
    constexpr int tail = 5000;
    plug = MakePlug({.inputs = 2, .outputs = 2, .tail = tail});
    const WAVEFORMATEX format = MakeWaveFormat(2, 44100, 32);
    ASSERT_EQ(Connect(format), S_OK);
    Run();
    const Bytes audio = MakeNoise(32768);
    Play(audio);

    const Recording recording = sink->GetRecording();
    // Keeps the iterator arithmetic below within the recording; what follows the audio is the
    // tail.
    ASSERT_GE(recording.bytes.size(), audio.size());
    const Bytes rendered(recording.bytes.begin() + audio.size(), recording.bytes.end());
    EXPECT_THAT(rendered, testing::Each(std::byte{0}));
    // The tail comes in whole buffers, of which the last that would outlast it is left out.
    const size_t tailBytes = size_t{tail} * format.nBlockAlign;
    EXPECT_LE(rendered.size(), tailBytes);
    EXPECT_GT(rendered.size() + CTestSource::defaultBufferSize, tailBytes);
    EXPECT_EQ(recording.endsOfStream, 1);

    // After more input, a tail that the sink refuses is reported, and the stream still ends there.
    ASSERT_EQ(source->Push(MakeNoise(4096)), S_OK);
    sink->AnswerWith(E_FAIL);
    EXPECT_EQ(source->GetOutput().DeliverEndOfStream(), E_FAIL);
    // The count runs on from the end that Play sent, so 2 means that the failed tail was still
    // followed by its own end.
    EXPECT_EQ(sink->GetRecording().endsOfStream, 2);
}

TEST_F(FilterStreamingTest, DifferingFormatsOfOneDepthGetSamplesOfTheirOwnWithTheSameBytes)
{
    // A host may tag either side as extensible and the other as plain PCM, with the same layout.
    const WAVEFORMATEX plain = MakeWaveFormat(2, 44100, 16);
    // Only the tag changes; channels, rate, depth and alignment stay those of the plain format.
    WAVEFORMATEX extensible = plain;
    extensible.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    const std::pair<WAVEFORMATEX, WAVEFORMATEX> pairs[] = {{plain, extensible}, {extensible, plain}};
    for (const auto& [input, output] : pairs)
    {
        SCOPED_TRACE(input.wFormatTag == WAVE_FORMAT_EXTENSIBLE ? "extensible to plain" : "plain to extensible");
        Stop();
        Disconnect();
        plug = MakePlug();
        sink = MakeComObject<CTestSink>();
        ASSERT_EQ(Connect(input, output), S_OK);
        Run();
        const Bytes words = EveryWord();
        Play(words);

        const Recording recording = sink->GetRecording();
        // The three-iterator std::equal below reads words.size() bytes of the recording, so it
        // must hold at least that many. Bytes after them are not compared.
        ASSERT_GE(recording.bytes.size(), words.size());
        EXPECT_TRUE(std::equal(words.begin(), words.end(), recording.bytes.begin()));
        EXPECT_EQ(recording.endsOfStream, 1);
    }
}

TEST_F(FilterStreamingTest, FilterWithAudioOutputsIsHeardThroughTheStreamsFormat)
{
    // A filter that writes its output converts it back: full scale is ±32767, and -32768 is clamped on the way.
    plug = MakePlug({.inputs = 2, .outputs = 2});
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 16)), S_OK);
    Run();
    const Bytes words = EveryWord();
    Play(words);

    const Bytes received = sink->GetRecording().bytes;
    ASSERT_GE(received.size(), words.size());
    // Joins two bytes, low one first, into a signed sample: 01 80 gives 0x8001, which is -32767.
    // The shift binds tighter than the bitwise or.
    const auto word = [&](const Bytes& bytes, size_t index) {
        return static_cast<std::int16_t>(static_cast<int>(bytes[2 * index]) | static_cast<int>(bytes[2 * index + 1])
                                                                                  << 8);
    };
    // Index 0 was sent as -32768 and comes back clamped, while index 1 was sent as -32767 and is
    // unchanged. Index 32768 held 0 and index 65535 held 32767.
    EXPECT_EQ(word(received, 0), -32767);
    EXPECT_EQ(word(received, 1), -32767);
    EXPECT_EQ(word(received, 65535), 32767);
    EXPECT_EQ(word(received, 32768), 0);
}

TEST_F(FilterStreamingTest, TypesThatCannotPassUnchangedAreRefused)
{
    WAVEFORMATEX badAlign = MakeWaveFormat(2, 44100, 16);
    // Two channels of two bytes need 4, so 2 contradicts the other fields.
    badAlign.nBlockAlign = 2;
    WAVEFORMATEX rateZero = MakeWaveFormat(2, 44100, 16);
    rateZero.nSamplesPerSec = 0;
    WAVEFORMATEX absurdRate = MakeWaveFormat(2, 44100, 16);
    absurdRate.nSamplesPerSec = 20'000'000;
    // An extensible tag passes with 16 bits, as the test of differing formats shows, but not with
    // 32.
    WAVEFORMATEX extensibleFloat = MakeWaveFormat(2, 44100, 32);
    extensibleFloat.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    const WAVEFORMATEX refused[] = {
        MakeWaveFormat(1, 44100, 16), MakeWaveFormat(2, 44100, 24), badAlign, rateZero, absurdRate, extensibleFloat};
    for (const WAVEFORMATEX& format : refused)
    {
        const CMediaType type = MakeAudioType(format);
        // S_FALSE is a success code, so the refusal has to be compared exactly; a SUCCEEDED test
        // would take it for acceptance.
        EXPECT_EQ(plug->GetInputPin().QueryAccept(&type), S_FALSE) << format.nChannels << "/" << format.wBitsPerSample;
    }

    // The two sides must agree on the depth, which a 16-bit input and an 8-bit output do not.
    EXPECT_EQ(Connect(MakeWaveFormat(2, 44100, 16), MakeWaveFormat(2, 44100, 8)), VFW_E_TYPE_NOT_ACCEPTED);
    EXPECT_FALSE(plug->GetOutputPin().IsConnected());
    EXPECT_EQ(plug->GetInputPin().QueryAccept(nullptr), E_POINTER);
}

TEST_F(FilterStreamingTest, ReceiveAnswersForTheStateAndForTheSink)
{
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 16)), S_OK);
    const Bytes block = MakeNoise(512);
    // Only the source runs here, so that the block does reach the input pin of a plug-in that is
    // still stopped.
    ASSERT_HRESULT_SUCCEEDED(source->Run(0));
    EXPECT_EQ(source->Push(block), VFW_E_WRONG_STATE) << "The plug-in is stopped";

    Run();
    sink->AnswerWith(E_FAIL);
    EXPECT_EQ(source->Push(block), E_FAIL) << "A failed delivery is reported upstream";

    sink->AnswerWith(S_OK);
    ASSERT_EQ(plug->GetInputPin().BeginFlush(), S_OK);
    // The null sample is reported even during a flush, so the pointer is checked ahead of the
    // flushing state.
    EXPECT_EQ(plug->GetInputPin().Receive(nullptr), E_POINTER);
    EXPECT_EQ(source->Push(block), S_FALSE) << "Flushing";
    ASSERT_EQ(plug->GetInputPin().EndFlush(), S_OK);
    EXPECT_EQ(source->Push(block), S_OK);
    // The flush was passed on downstream, where its begin and end count as one.
    EXPECT_EQ(sink->GetRecording().flushes, 1);
}

TEST_F(FilterStreamingTest, OutputWithoutRoomIsNeverOverrun)
{
    // A block larger than the output's buffers, in a sample of another allocator, is refused whole.
    WAVEFORMATEX extensible = MakeWaveFormat(2, 44100, 16);
    extensible.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
    // The differing tags make the output use samples of its own, whose buffers are smaller than
    // the sample built below.
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 16), extensible), S_OK);
    Run();

    TComPtr<IMemAllocator> allocator;
    ASSERT_EQ(
        CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator, allocator.PutVoid()),
        S_OK);
    ALLOCATOR_PROPERTIES wanted{
        .cBuffers = 1, .cbBuffer = 2 * CTestSource::defaultBufferSize, .cbAlign = 1, .cbPrefix = 0};
    ALLOCATOR_PROPERTIES actual{};
    ASSERT_EQ(allocator->SetProperties(&wanted, &actual), S_OK);
    ASSERT_EQ(allocator->Commit(), S_OK);
    TComPtr<IMediaSample> large;
    ASSERT_EQ(allocator->GetBuffer(large.Put(), nullptr, nullptr, 0), S_OK);
    ASSERT_EQ(large->SetActualDataLength(wanted.cbBuffer), S_OK);
    EXPECT_EQ(plug->GetInputPin().Receive(large.Get()), VFW_E_BUFFER_OVERFLOW);
    EXPECT_EQ(sink->GetRecording().blocks, 0);
    // Returns the sample before Decommit, since an allocator can free its memory only once its
    // samples are back.
    large = nullptr;
    allocator->Decommit();

    // Buffers too small for one frame leave no tail to render, only the end of the stream.
    Stop();
    Disconnect();
    plug = MakePlug();
    sink = MakeComObject<CTestSink>();
    // Four bytes are half of a stereo float frame, which takes 8.
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 32), std::nullopt, 4), S_OK);
    Run();
    EXPECT_EQ(source->GetOutput().DeliverEndOfStream(), S_OK);
    EXPECT_EQ(sink->GetRecording().endsOfStream, 1);
    EXPECT_TRUE(sink->GetRecording().bytes.empty());
}

TEST_F(FilterStreamingTest, FlushWhileARendererHoldsTheStreamingThreadReturns)
{
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 16)), S_OK);
    // Starts downstream, so that the sink is already paused and holds the first block that the
    // source sends.
    ASSERT_HRESULT_SUCCEEDED(sink->Pause());
    ASSERT_HRESULT_SUCCEEDED(plug->Pause());
    ASSERT_HRESULT_SUCCEEDED(source->Pause());

    // Push does not return while the sink holds the block, so it needs a thread of its own.
    // Waiting for the sink then makes sure that the flush begins with that thread inside the
    // plug-in.
    std::thread streaming([&] { source->Push(MakeNoise(512)); });
    sink->WaitUntilSenderIsHeld();
    EXPECT_EQ(plug->GetInputPin().BeginFlush(), S_OK);
    // BeginFlush has to free the sender, or this join would hang. The thread must be out before
    // EndFlush, which lets blocks in again.
    streaming.join();
    EXPECT_EQ(plug->GetInputPin().EndFlush(), S_OK);
}

TEST_F(FilterStreamingTest, BlocksPassWhileAReaderHoldsTheOutputs)
{
    ASSERT_EQ(Connect(MakeWaveFormat(2, 44100, 16)), S_OK);
    Run();

    std::promise<void> held;
    std::promise<void> release;
    std::thread reader([&] {
        Nuvrel::Core::CAutoLock lock(plug->GetInternals().GetOutputLock());
        held.set_value();
        release.get_future().wait();
    });
    // Waits until the reader owns the lock; otherwise the blocks might pass before it is taken and
    // prove nothing.
    held.get_future().wait();

    // Over a tenth of a second, which holds several refreshes.
    const Bytes block = MakeNoise(4096);
    // Five blocks of 1024 frames last 5120 / 44100, about 0.116 seconds. If a block waited for the
    // lock, Push would never return, as the release comes after the loop. The checks up to the
    // join are EXPECT, because leaving the test with a joinable thread would terminate the
    // program.
    for (int count = 0; count < 5; ++count)
        EXPECT_EQ(source->Push(block), S_OK);
    EXPECT_EQ(sink->GetRecording().blocks, 5);

    release.set_value();
    reader.join();
    EXPECT_EQ(source->Push(block), S_OK);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
