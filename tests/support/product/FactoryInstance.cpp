#include "support/product/FactoryInstance.h"

#include "product/ProductDefinition.h"
#include "support/editor/InstalledData.h"

namespace Nuvrel::Testing
{
namespace
{

/// The definition of the product, once the skin is in place for the editor that it makes.
Audio::Plugin::PluginDefinition InstallAndDefine(CPluginSandbox& sandbox)
{
    InstallFactorySkin(sandbox.environment.libraryPath);
    Audio::Plugin::PluginDefinition definition;
    PluginsFilters::FillPluginDefinition(definition);
    return definition;
}

} // namespace

CFactoryInstance::CFactoryInstance() : instance(sandbox, InstallAndDefine(sandbox))
{
    instance.Start();
}

Audio::Plugin::CAudioPluginSkinGUI& CFactoryInstance::GetEditor()
{
    return dynamic_cast<Audio::Plugin::CAudioPluginSkinGUI&>(instance.internals.GetEditor());
}

} // namespace Nuvrel::Testing
