#pragma once

#include "support/dxplugin/AudioType.h"

namespace NuvrelExt::DXPlugin::Testing
{

/// A stream in memory that holds the given bytes and stands at their start.
TComPtr<IStream> MakeMemoryStream(std::span<const std::byte> contents = {});

/// All that a stream holds. It is left standing at its start.
Bytes GetContents(IStream& stream);

} // namespace NuvrelExt::DXPlugin::Testing
