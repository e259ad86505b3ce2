/*
 * Carries a single sample rate as a custom property value, which code can reach through the
 * generic value by asking for the sample rate interface. Reading, comparing and changing the rate
 * all work on that one number, and serialization stores it under the key "rate".
 */
#pragma once

#include "foundation/runtime/StaticFactory.h"
#include "foundation/text/TextUtilities.h"
#include "plugin/internals/SampleRateDependent.h"

namespace Nuvrel::Testing
{

/// A custom property value that is made for a sample rate, and consists of nothing else. It can be read back.
class CResampledValue final : public DataModel::Objects::IDynamicPropertyValue,
                              public Audio::Plugin::ISampleRateDependent
{
public:
    static constexpr const char* ClassId = "{0B7C51E4-3D92-4f0a-8E67-A41C95D2F318}";

    explicit CResampledValue(double sampleRate = 0) : rate(sampleRate) {}

    /// The rate of any value, or -1 if it has none.
    static double RateOf(const IDynamicPropertyValue& value)
    {
        const auto* const dependent = value.GetInterface<ISampleRateDependent>();
        return dependent ? dependent->GetSampleRate() : -1;
    }

    void SetSampleRate(double sampleRate) override { rate = sampleRate; }
    double GetSampleRate() const override { return rate; }

    std::unique_ptr<IDynamicPropertyValue> Clone() const override { return std::make_unique<CResampledValue>(rate); }
    // A value without a rate counts as -1 here, so it differs from a value made for 48000.
    bool IsEqual(const IDynamicPropertyValue& other) const override { return RateOf(other) == rate; }

    const void* GetInterface(const char* id) const override
    {
        // The cast must come before the conversion to void pointer. The class has two bases, and
        // the caller takes the pointer for the second one, whose address can differ from that of
        // the whole object.
        return IsOffered(id) ? static_cast<const ISampleRateDependent*>(this) : nullptr;
    }
    void* GetInterface(const char* id) override
    {
        return IsOffered(id) ? static_cast<ISampleRateDependent*>(this) : nullptr;
    }

    const char* GetClassId() const override { return ClassId; }
    bool Serialize(Serialization::IWriteDataStream& stream) const override { return stream.WriteDouble("rate", rate); }
    bool DeSerialize(const Serialization::IReadDataStream& stream) override { return stream.ReadDouble("rate", rate); }

private:
    static bool IsOffered(const char* id) { return Core::StringsEqual(id, "{574C8AD2-6323-4f69-8F26-2E156B5F914C}"); }

    double rate;
};

// Being inline, this is one object for the program, however many sources include the header.
inline const Runtime::TStaticFactory<CResampledValue, DataModel::Objects::IDynamicPropertyValue> resampledValueFactory;

} // namespace Nuvrel::Testing
