/*
 * Makes the input that tests throw at the plug-in: blocks of samples and calls that automate its
 * parameters. The choices are drawn from a generator that the caller passes or seeds, so the same
 * seed gives the same draws. Each strike of the storm first picks one of four kinds of call, then
 * lets the Any functions fill in its arguments, around the time that the stream has reached.
 */
#include "HostileInput.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace SystemTesting
{
namespace
{

constexpr DWORD allParams = 0xFFFFFFFF;

} // namespace

Bytes MakeWildFloats(std::mt19937& random, size_t frames)
{
    static const float specials[] = {std::numeric_limits<float>::quiet_NaN(),
                                     -std::numeric_limits<float>::quiet_NaN(),
                                     std::bit_cast<float>(0x7FA00001u), // signalling, with a payload
                                     std::bit_cast<float>(0xFFC12345u),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::denorm_min(),
                                     -std::numeric_limits<float>::max(),
                                     1e30f,
                                     -0.0f};
    // What a host sends as silence, which the plug-in must pass on as it is all the same.
    static const float quiet[] = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                                  -std::numeric_limits<float>::denorm_min(), 1e-12f};
    std::uniform_real_distribution<float> noise(-1, 1);
    std::uniform_int_distribution<int> pick(0, 15);
    // One draw decides for the whole block: 0 or 1 out of 0 to 15 makes it silent.
    const bool silent = pick(random) < 2;
    // Two channels, interleaved: 480 frames give 960 floats, or 3840 bytes.
    std::vector<float> samples(frames * 2);
    for (float& sample : samples)
    {
        // In noise, a choice of 0 to 9 names a special value, which is used only if a second draw
        // gives 0. Each special value thus has a chance of 1 in 256, and about 4 samples in 100
        // are special. In silence the choice wraps around the five quiet values, so 7 takes the
        // one at index 2.
        const int choice = pick(random);
        if (silent)
            sample = quiet[choice % std::size(quiet)];
        else
            sample =
                choice < static_cast<int>(std::size(specials)) && pick(random) == 0 ? specials[choice] : noise(random);
    }
    Bytes bytes(samples.size() * sizeof(float));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

Bytes MakeBlock(const WAVEFORMATEX& format, std::mt19937& random, size_t frames)
{
    // This path ignores nBlockAlign and makes stereo, so a float format has to have two channels
    // of 32 bits. A format with another tag, WAVE_FORMAT_EXTENSIBLE among them, gets random bytes.
    if (format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT)
        return MakeWildFloats(random, frames);
    Bytes bytes(frames * format.nBlockAlign);
    // Drawn as int, because the standard does not allow a distribution of a byte type.
    std::uniform_int_distribution<int> value(0, 255);
    for (std::byte& b : bytes)
        b = static_cast<std::byte>(value(random));
    return bytes;
}

CAutomationStorm::CAutomationStorm(std::vector<TComPtr<IMediaParams>> targets, unsigned seed)
    : targets(std::move(targets)), random(seed)
{
}

void CAutomationStorm::RunUntil(const std::atomic<bool>& stop, const std::atomic<std::int64_t>& streamedTime)
{
    // The flag is read only between rounds, so a round that has begun still strikes each target
    // once.
    while (!stop)
    {
        for (const TComPtr<IMediaParams>& media : targets)
            Strike(*media, streamedTime);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double CAutomationStorm::AnyValue()
{
    static const double specials[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, -1, 0, 1, 2, 1e300};
    // Draws 0 to 16: the 8 lowest pick a special value, and the other 9 a number from a range that
    // reaches 0.2 beyond either end of 0 to 1.
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(specials)));
    const int choice = pick(random);
    return choice < static_cast<int>(std::size(specials)) ? specials[choice]
                                                          : std::uniform_real_distribution<double>(-0.2, 1.2)(random);
}

DWORD CAutomationStorm::AnyIndex()
{
    // Draws 0 to 8: 0 to 6 are real parameters, 7 becomes the index that addresses all at once,
    // and 8 becomes 7, the first index past the last parameter.
    const int choice = std::uniform_int_distribution<int>(0, paramCount + 1)(random);
    return choice < static_cast<int>(paramCount) ? static_cast<DWORD>(choice)
                                                 : (choice == paramCount ? allParams : paramCount);
}

REFERENCE_TIME CAutomationStorm::AnyTime(const std::atomic<std::int64_t>& streamedTime)
{
    // In units of 100 ns: from 0.2 s before the streamed time to 1 s after it.
    return streamedTime + std::uniform_int_distribution<REFERENCE_TIME>(-2'000'000, 10'000'000)(random);
}

void CAutomationStorm::Strike(IMediaParams& media, const std::atomic<std::int64_t>& streamedTime,
                              CCallWatch::CThreadCalls* calls)
{
    ++strikes;
    switch (std::uniform_int_distribution<int>(0, 3)(random))
    {
    case 0:
    {
        const DWORD index = AnyIndex();
        const auto value = static_cast<MP_DATA>(AnyValue());
        TimeCall(calls, "IMediaParams::SetParam", [&] { return media.SetParam(index, value); });
        break;
    }
    case 1:
    {
        // The last entry is no curve type that the interface defines.
        static const MP_CURVE_TYPE curves[] = {MP_CURVE_JUMP,      MP_CURVE_LINEAR, MP_CURVE_SQUARE,
                                               MP_CURVE_INVSQUARE, MP_CURVE_SINE,   static_cast<MP_CURVE_TYPE>(0x1234)};
        MP_ENVELOPE_SEGMENT segments[4]{};
        const DWORD count = std::uniform_int_distribution<DWORD>(1, std::size(segments))(random);
        for (DWORD index = 0; index < count; ++index)
        {
            MP_ENVELOPE_SEGMENT& segment = segments[index];
            segment.rtStart = AnyTime(streamedTime);
            // The end may lie up to 10 ms before the start, or up to 0.5 s after it. Segments are
            // drawn independently, so they may also overlap or come out of order.
            segment.rtEnd =
                segment.rtStart + std::uniform_int_distribution<REFERENCE_TIME>(-100'000, 5'000'000)(random);
            segment.valStart = static_cast<MP_DATA>(AnyValue());
            segment.valEnd = static_cast<MP_DATA>(AnyValue());
            segment.iCurve = curves[std::uniform_int_distribution<size_t>(0, std::size(curves) - 1)(random)];
            segment.flags = std::uniform_int_distribution<DWORD>(0, 3)(random);
        }
        const DWORD index = AnyIndex();
        TimeCall(calls, "IMediaParams::AddEnvelope", [&] { return media.AddEnvelope(index, count, segments); });
        break;
    }
    case 2:
    {
        const DWORD index = AnyIndex();
        const REFERENCE_TIME start = AnyTime(streamedTime);
        // The range may be empty, or even end one unit before it starts.
        const REFERENCE_TIME end = start + std::uniform_int_distribution<REFERENCE_TIME>(-1, 4'000'000)(random);
        TimeCall(calls, "IMediaParams::FlushEnvelope", [&] { return media.FlushEnvelope(index, start, end); });
        break;
    }
    default:
        for (DWORD index = 0; index < paramCount; ++index)
        {
            MP_DATA value = 0;
            const HRESULT result =
                TimeCall(calls, "IMediaParams::GetParam", [&] { return media.GetParam(index, &value); });
            // The range test is negated so that NaN counts as stray too, since each comparison
            // with it is false. A call that does not return S_OK also counts, so one strike can
            // add up to seven.
            if (result != S_OK || !(value >= 0 && value <= 1))
                ++strayValues;
        }
    }
}

HRESULT SendFarAhead(IMediaParams& media, DWORD index, REFERENCE_TIME streamedTime, std::mt19937& random,
                     CCallWatch::CThreadCalls* calls, DWORD count)
{
    constexpr REFERENCE_TIME second = 10'000'000;
    std::uniform_int_distribution<REFERENCE_TIME> ahead(30 * second, 40 * second);
    std::uniform_real_distribution<float> value(0, 1);
    // The elements start zeroed, so the flags, which the loop does not set, stay 0.
    std::vector<MP_ENVELOPE_SEGMENT> segments(count);
    for (MP_ENVELOPE_SEGMENT& segment : segments)
    {
        segment.rtStart = streamedTime + ahead(random);
        // Each segment lasts 10 ms.
        segment.rtEnd = segment.rtStart + second / 100;
        segment.valStart = value(random);
        segment.valEnd = value(random);
        segment.iCurve = MP_CURVE_LINEAR;
    }
    return TimeCall(calls, "IMediaParams::AddEnvelope far ahead",
                    [&] { return media.AddEnvelope(index, count, segments.data()); });
}

} // namespace SystemTesting
