#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/capture/CaptureObjectFactory.h"
#include "foundation/containers/Vector.h"

namespace Nuvrel::Audio::Plugin
{

/// The input parameters of a plug-in: "Bypass", then those of its filter. Any thread may read and write them.
using IInputParams = Containers::IVector<DataModel::Objects::ICaptureParam>;

/// Parameters that the filter computes. Their events fire on the audio thread.
using IOutputParams = Containers::IVector<DataModel::Objects::IConstCaptureParam>;

/// The input strings, curves, surfaces or custom properties. Any thread may copy and replace their values.
template <class T>
using TIInputObjects = Containers::IVector<DataModel::TICaptureObjectFactory<T>>;

/// The output strings, curves, surfaces or custom properties. Any thread may copy their values; their events fire on
/// the audio thread.
template <class T>
using TIOutputObjects = Containers::IVector<DataModel::TIConstCaptureObjectFactory<T>>;

/// Where "Bypass" is among the input parameters, and where those of the filter begin.
inline constexpr int BypassParamIndex = 0;
inline constexpr int FirstFilterParamIndex = 1;

} // namespace Nuvrel::Audio::Plugin
