#include "plugin/exposure/PluginDefines.h"

#include "foundation/system/Folders.h"
#include "plugin/internals/PluginGUIConnections.h"

#include <string>

namespace Nuvrel::Audio::Plugin
{

void SetPluginDefines(const IPluginGUIConnections& connections, Containers::INamedAttributes& variables)
{
    const auto setCount = [&](const char* name, const Containers::IConstCount* list) {
        if (list)
        {
            variables.SetAttribute(name, std::to_string(list->GetCount()).c_str());
        }
    };

    if (const DSP::IIOConfiguration* const configuration = connections.GetIOConfiguration())
    {
        setCount("PLUGIN_AUDIO_INPUTS_COUNT", &configuration->GetInputs());
        setCount("PLUGIN_AUDIO_OUTPUTS_COUNT", &configuration->GetOutputs());
    }
    if (const DSP::IConstFilterProductInfo* const product = connections.GetProductInfo())
    {
        variables.SetAttribute("PLUGIN_NAME", product->GetName());
        variables.SetAttribute("PLUGIN_VERSION", product->GetVersion());
        variables.SetAttribute("PLUGIN_COPYRIGHT", product->GetCopyright());
        variables.SetAttribute("PLUGIN_MANUFACTURER", product->GetManufacturer());
    }
    variables.SetAttribute("PLUGIN_DATA_PATH", System::GetDllDataFolder().GetCString());
    setCount("PLUGIN_INPUT_PARAMS_COUNT", connections.GetInputParams());
    setCount("PLUGIN_OUTPUT_PARAMS_COUNT", connections.GetOutputParams());
    setCount("PLUGIN_PRIVATE_OUTPUT_PARAMS_COUNT", connections.GetPrivateOutputParams());
}

} // namespace Nuvrel::Audio::Plugin
