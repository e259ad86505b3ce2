#pragma once

#include "datamodel/descriptors/ObjectInfo.h"

namespace Nuvrel::Audio::DSP
{
/// Describes a group of channels. The framework stores and copies the two values, and gives them no meaning.
class IBusInfo : public virtual DataModel::IConstObjectInfo
{
public:
    virtual int GetFirstValue() const = 0;
    virtual int GetSecondValue() const = 0;
};

/// The descriptor of a bus. By default it has an empty name, and both values are -1.
class CBusInfo final : public DataModel::CObjectInfo, public virtual IBusInfo
{
public:
    CBusInfo() = default;
    CBusInfo(int first, int second, const char* name);
    explicit CBusInfo(const IBusInfo& source);

    int GetFirstValue() const override { return firstValue; }
    int GetSecondValue() const override { return secondValue; }

    /// Takes over every field, and notifies once.
    void CopyFrom(const IBusInfo& source);

private:
    int firstValue = -1;
    int secondValue = -1;
};
} // namespace Nuvrel::Audio::DSP
