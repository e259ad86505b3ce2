/*
 * Builds a skin text with 20,000 wildcard patterns, and sets a preset skin through the host's
 * helper, turning its std::runtime_error into false.
 */
#include "SkinChoice.h"

#include "host/PluginState.h"

#include <stdexcept>

namespace SystemTesting
{

std::string MakeManyPatternsSkin()
{
    std::string ids;
    // The separator precedes all but the first: *r*0*;*r*1* and so on.
    for (int index = 0; index < 20'000; ++index)
        ids += (index ? ";*r*" : "*r*") + std::to_string(index) + "*";
    return "<SKIN><MODEL><PERSISTENT_OBJECTS object_ids='" + ids +
           "'/></MODEL><COLUMN><TEXT value='t'/></COLUMN></SKIN>";
}

bool ChooseSkinInState(IBaseFilter& plugin, const std::filesystem::path& skin)
{
    try
    {
        Host::ChoosePresetSkin(plugin, skin);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

} // namespace SystemTesting
