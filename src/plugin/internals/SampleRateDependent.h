#pragma once

#include "datamodel/descriptors/DynamicPropertyValue.h"

namespace Nuvrel::Audio::Plugin
{

/// Offered by a custom property value whose content is made for one sample rate, such as an impulse response.
/// The plug-in then keeps that value at the rate of its stream.
class ISampleRateDependent
{
public:
    virtual ~ISampleRateDependent() = default;

    /// In Hz.
    virtual void SetSampleRate(double rate) = 0;
    virtual double GetSampleRate() const = 0;
};

/// Gives `value` the rate, if it depends on one and has another. Tells whether it did.
bool AdaptToSampleRate(DataModel::Objects::IDynamicPropertyValue& value, double rate);

} // namespace Nuvrel::Audio::Plugin

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Audio::Plugin::ISampleRateDependent> =
    "{574C8AD2-6323-4f69-8F26-2E156B5F914C}";
