#include "host/DemoSignal.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Host
{
namespace
{

constexpr int sampleRate = 44100;
constexpr int lengthSeconds = 30;
constexpr double leftPitch = 110;
constexpr double rightPitch = 165;
constexpr double turn = 2 * std::numbers::pi;

/// Glides from 0 to 1 and back once in a period.
double Swell(double time, double period)
{
    return 0.5 - 0.5 * std::cos(turn * time / period);
}

double Left(double time)
{
    // The sum of the harmonics sin(k x) r^k / k in closed form: a sine for a small r, a sawtooth as r nears 1.
    const double brightness = 0.1 + 0.8 * Swell(time, 6);
    const double phase = turn * leftPitch * time;
    const double sum = std::atan2(brightness * std::sin(phase), 1 - brightness * std::cos(phase));
    return 0.75 * sum / std::asin(brightness);
}

double Right(double time)
{
    const double phase = turn * rightPitch * time;
    const double level = 0.3 + 0.25 * Swell(time, 5);
    return level * std::sin(phase + 1.5 * Swell(time, 7.5) * std::sin(2 * phase));
}

} // namespace

CTemporaryWaveFile WriteDemoSignal()
{
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < lengthSeconds * sampleRate; ++frame)
    {
        const double time = static_cast<double>(frame) / sampleRate;
        for (const double value : {Left(time), Right(time)})
            samples.push_back(static_cast<std::int16_t>(std::lround(value * INT16_MAX)));
    }
    return {MakeWaveFormat(2, sampleRate, 16), std::as_bytes(std::span(samples))};
}

} // namespace Host
