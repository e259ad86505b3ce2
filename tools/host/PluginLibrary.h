#pragma once

#include "host/graph/FilterGraph.h"

namespace Host
{

/// Has a library register itself, looks it up in the system's list of DirectX plug-ins and creates its filter.
/// The registration is left in place, as an installer would leave it. Throws on failure.
TComPtr<IBaseFilter> CreatePlugin(const std::filesystem::path& library);

} // namespace Host
