#pragma once

#include "dsp/descriptors/BusInfo.h"
#include "dsp/descriptors/ChannelInfo.h"
#include "foundation/containers/DynamicCollection.h"

namespace Nuvrel::Audio::DSP
{
/// The audio connections of a filter: a descriptor for each channel, in channel order, and two lists of buses.
class IIOConfiguration
{
public:
    virtual ~IIOConfiguration() = default;

    virtual const Containers::IConstVector<IInputInfo>& GetInputs() const = 0;
    virtual const Containers::IConstVector<IOutputInfo>& GetOutputs() const = 0;
    virtual const Containers::IConstVector<IBusInfo>& GetFirstBusList() const = 0;
    virtual const Containers::IConstVector<IBusInfo>& GetSecondBusList() const = 0;
};

/// How many channels a configuration has on either side.
struct ChannelCounts
{
    int inputs = 0;
    int outputs = 0;

    bool operator==(const ChannelCounts&) const = default;
};

/// A null configuration has no channels.
ChannelCounts CountChannels(const IIOConfiguration* configuration);

/// A configuration that owns its descriptors.
class CIOConfiguration : public virtual IIOConfiguration
{
public:
    using CInputList = CoreUtilities::TDynamicCollection<CInputInfo, IInputInfo>;
    using COutputList = CoreUtilities::TDynamicCollection<COutputInfo, IOutputInfo>;
    using CBusList = CoreUtilities::TDynamicCollection<CBusInfo, IBusInfo>;

    /// No channels and no buses.
    CIOConfiguration() = default;

    /// Each list gets as many descriptors as its count says: copies from its array, or default ones without an array.
    CIOConfiguration(int inputCount, int outputCount, const CInputInfo* inputArray = nullptr,
                     const COutputInfo* outputArray = nullptr, int firstBusCount = 0, int secondBusCount = 0,
                     const CBusInfo* firstBusArray = nullptr, const CBusInfo* secondBusArray = nullptr);
    explicit CIOConfiguration(const IIOConfiguration& source);

    const CInputList& GetInputs() const override { return inputs; }
    const COutputList& GetOutputs() const override { return outputs; }
    const CBusList& GetFirstBusList() const override { return firstBuses; }
    const CBusList& GetSecondBusList() const override { return secondBuses; }

    // The owner's access to the channels.
    CInputList& GetInputs() { return inputs; }
    COutputList& GetOutputs() { return outputs; }

private:
    CInputList inputs;
    COutputList outputs;
    CBusList firstBuses;
    CBusList secondBuses;
};
} // namespace Nuvrel::Audio::DSP
