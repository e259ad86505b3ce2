#pragma once

#include "foundation/containers/NamedAttributes.h"

namespace Nuvrel::Audio::Plugin
{

class IPluginGUIConnections;

/// Sets the variables through which a skin or a model file learns of its plug-in, as in `$PLUGIN_NAME$`.
/// Those that the connections have no source for are not set.
///
///     PLUGIN_NAME   PLUGIN_VERSION   PLUGIN_COPYRIGHT   PLUGIN_MANUFACTURER   PLUGIN_DATA_PATH
///     PLUGIN_AUDIO_INPUTS_COUNT   PLUGIN_AUDIO_OUTPUTS_COUNT
///     PLUGIN_INPUT_PARAMS_COUNT   PLUGIN_OUTPUT_PARAMS_COUNT   PLUGIN_PRIVATE_OUTPUT_PARAMS_COUNT
void SetPluginDefines(const IPluginGUIConnections& connections, Containers::INamedAttributes& variables);

} // namespace Nuvrel::Audio::Plugin
