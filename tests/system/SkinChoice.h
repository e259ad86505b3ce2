#pragma once

#include "host/graph/FilterGraph.h"

#include <filesystem>
#include <string>

namespace SystemTesting
{

/// A skin that the editor refuses at once: it names more patterns than a skin may, each of which a name would take
/// long to be tried against.
std::string MakeManyPatternsSkin();

/// Has the filter's state name a skin of the user's for the preset, as a project made with that skin does: the page
/// shows it when it next opens. True if the filter took the state.
bool ChooseSkinInState(IBaseFilter& plugin, const std::filesystem::path& skin);

} // namespace SystemTesting
