#pragma once

#include "datamodel/descriptors/ObjectInfo.h"

namespace Nuvrel::Audio::DSP
{
/// Describes one channel of audio that goes into a filter.
class IInputInfo : public virtual DataModel::IConstObjectInfo
{
};

/// Describes one channel of audio that comes out of a filter.
class IOutputInfo : public virtual DataModel::IConstObjectInfo
{
};

/// The descriptor of an audio input. A null name gives an empty one.
class CInputInfo final : public DataModel::CObjectInfo, public virtual IInputInfo
{
public:
    CInputInfo() : CInputInfo("In") {}
    explicit CInputInfo(const char* name) : CObjectInfo(name) {}
    explicit CInputInfo(const IInputInfo& source) : CObjectInfo(source) {}
};

/// The descriptor of an audio output. A null name gives an empty one.
class COutputInfo final : public DataModel::CObjectInfo, public virtual IOutputInfo
{
public:
    COutputInfo() : COutputInfo("Out") {}
    explicit COutputInfo(const char* name) : CObjectInfo(name) {}
    explicit COutputInfo(const IOutputInfo& source) : CObjectInfo(source) {}
};
} // namespace Nuvrel::Audio::DSP
