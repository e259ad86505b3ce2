#pragma once

#include <atomic>

namespace Nuvrel::Audio::DSP
{
/// Paces the refreshes of a filter's outputs by the samples that have gone by, whatever the size of the blocks.
///
/// The refresh rate may be set and read on any thread while audio runs. The rest belongs to the audio thread.
class IOutputDataSync
{
public:
    virtual ~IOutputDataSync() = default;

    virtual bool IsDue() const = 0;

    /// Starts counting towards the next refresh. Samples beyond the period are not carried over.
    virtual void ResetCount() = 0;

    /// In Hz. At a rate of 0, a refresh is always due.
    virtual void SetRefreshRate(double rate) = 0;
    virtual double GetRefreshRate() const = 0;
};

/// Counts samples towards the next refresh. Both rates start at 0.
class COutputDataSync final : public IOutputDataSync
{
public:
    bool IsDue() const override { return counter >= GetPeriod(); }
    void ResetCount() override { counter = 0; }
    void SetRefreshRate(double rate) override { refreshRate = rate; }
    double GetRefreshRate() const override { return refreshRate; }

    void AddSamples(int count);

    /// In Hz. Makes a refresh due at once.
    void SetSampleRate(double rate);

private:
    /// Derived on demand, so that the two threads share nothing but one number.
    int GetPeriod() const;

    int counter = 0;
    double sampleRate = 0;
    std::atomic<double> refreshRate{0};
};
} // namespace Nuvrel::Audio::DSP
