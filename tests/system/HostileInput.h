#pragma once

#include "CallWatch.h"

#include "host/graph/FilterGraph.h"

#include <medparam.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace SystemTesting
{

using Host::TComPtr;
using Bytes = std::vector<std::byte>;

/// The plug-in's media parameters: bypass and its six controls.
inline constexpr DWORD paramCount = 7;

/// Floats as a careless source makes them: mostly noise, with every kind of NaN, infinities, denormals and huge
/// values among them; and one block in eight silence, of zeros of either sign and numbers too small to hear.
Bytes MakeWildFloats(std::mt19937& random, size_t frames);

/// Bytes of any format: wild floats, or integers with every value as likely as any other.
Bytes MakeBlock(const WAVEFORMATEX& format, std::mt19937& random, size_t frames);

/// Throws values and envelopes at every parameter of the instances, NaN and values out of range among them, and counts
/// the values read back that left the range 0 to 1.
class CAutomationStorm
{
public:
    CAutomationStorm(std::vector<TComPtr<IMediaParams>> targets, unsigned seed);

    /// Strikes every instance in turn until told to stop.
    void RunUntil(const std::atomic<bool>& stop, const std::atomic<std::int64_t>& streamedTime);

    /// One call to one of the instances, around the time that the stream has reached; timed when `calls` are given.
    void Strike(IMediaParams& media, const std::atomic<std::int64_t>& streamedTime,
                CCallWatch::CThreadCalls* calls = nullptr);

    int GetStrayValues() const { return strayValues; }
    int GetStrikes() const { return strikes; }

private:
    double AnyValue();
    DWORD AnyIndex();
    REFERENCE_TIME AnyTime(const std::atomic<std::int64_t>& streamedTime);

    const std::vector<TComPtr<IMediaParams>> targets;
    std::mt19937 random;
    std::atomic<int> strayValues{0};
    std::atomic<int> strikes{0};
};

/// As a host that automates a whole song sends it: one call of `count` short segments for one parameter, each
/// starting 30 to 40 s after the time that the stream has reached, in no order; timed when `calls` are given.
HRESULT SendFarAhead(IMediaParams& media, DWORD index, REFERENCE_TIME streamedTime, std::mt19937& random,
                     CCallWatch::CThreadCalls* calls = nullptr, DWORD count = 64);

} // namespace SystemTesting
