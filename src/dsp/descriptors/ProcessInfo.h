#pragma once

#include "dsp/descriptors/IOConfiguration.h"

#include <span>

namespace Nuvrel::Audio::DSP
{
/// As the index of a configuration: none of the alternatives, but the process information's own.
inline constexpr int DefaultConfiguration = -1;

/// All the ways in which a filter can be connected: a configuration, with a list of alternatives to it.
class IProcessInfo : public virtual IIOConfiguration
{
public:
    virtual const Containers::IConstVector<IIOConfiguration>& GetIOConfigurations() const = 0;

    /// The alternative that the filter prefers, or `DefaultConfiguration`.
    virtual int GetDefaultConfigurationIndex() const = 0;
};

/// Process information that owns its configurations.
class CProcessInfo final : public CIOConfiguration, public virtual IProcessInfo
{
public:
    /// A single configuration, without alternatives.
    using CIOConfiguration::CIOConfiguration;
    CProcessInfo() = default;

    CProcessInfo(const IIOConfiguration& own, std::span<const CIOConfiguration> others, int preferredIndex);

    /// Its own configuration has as many inputs, and as many outputs, as any of the alternatives needs.
    CProcessInfo(std::span<const CIOConfiguration> others, int preferredIndex);
    explicit CProcessInfo(const IProcessInfo& source);

    const Containers::IConstVector<IIOConfiguration>& GetIOConfigurations() const override { return alternatives; }
    int GetDefaultConfigurationIndex() const override { return defaultIndex; }

private:
    CoreUtilities::TDynamicCollection<CIOConfiguration, IIOConfiguration> alternatives;
    int defaultIndex = DefaultConfiguration;
};
} // namespace Nuvrel::Audio::DSP
