/*
 * Assembles the product from its parts: the filter and editor of each instance, the shared names,
 * and the table of the two COM classes. GetClassTable leads to CreateFilterInstance and
 * CreatePropertyPageInstance; the former fills a fresh PluginDefinition and hands it to
 * CreateDXPlug together with the shared filter setup. The setup, package info, display name and
 * class table are function-local statics, built on first use and then shared, whereas each
 * definition gets a filter and an editor of its own.
 */
#include "product/ProductDefinition.h"

#include "dsp/descriptors/Maker.h"
#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/filter/CreateDXPlug.h"
#include "dxplugin/page/PropertyPage.h"
#include "dxplugin/registration/Registration.h"
#include "editor/AudioPluginSkinGUI.h"
#include "filters/PluginFilter.h"
#include "plugin/internals/PackageInfo.h"

#include <string>

namespace PluginsFilters
{
using namespace NuvrelExt::DXPlugin;
using Nuvrel::Audio::Plugin::PluginDefinition;

// {92993127-1847-462E-BA83-F0B4249F8C2C}
const CLSID FilterClassId = {0x92993127, 0x1847, 0x462E, {0xBA, 0x83, 0xF0, 0xB4, 0x24, 0x9F, 0x8C, 0x2C}};
// {ACD8855B-1315-4423-A8EF-077E5747FF1E}
const CLSID PropertyPageClassId = {0xACD8855B, 0x1315, 0x4423, {0xA8, 0xEF, 0x07, 0x7E, 0x57, 0x47, 0xFF, 0x1E}};

namespace
{

constexpr double defaultOutputRefreshRate = 50;

// GUID_NULL as the subtype stands for any subtype, so the pins are registered for audio of every
// format.
const REGPINTYPES audioPinTypes[] = {{&MEDIATYPE_Audio, &GUID_NULL}};
const AMOVIESETUP_PIN filterPins[] = {
    {.name = L"Input", .connectsToPin = L"Output", .mediaTypes = audioPinTypes},
    {.name = L"Output", .output = true, .connectsToPin = L"Input", .mediaTypes = audioPinTypes},
};

const AMOVIESETUP_FILTER& GetFilterSetup()
{
    // Building this on first call avoids depending on the order in which globals of different
    // source files are initialised. It keeps only a pointer to the display name, which stays valid
    // because that string is static too.
    static const AMOVIESETUP_FILTER setup{
        .classId = &FilterClassId, .name = GetPluginDisplayName(), .merit = MERIT_DO_NOT_USE, .pins = filterPins};
    return setup;
}

} // namespace

std::unique_ptr<Nuvrel::Audio::Plugin::IPluginGUI> CreatePluginEditor()
{
    return std::make_unique<Nuvrel::Audio::Plugin::CAudioPluginSkinGUI>();
}

const Nuvrel::Audio::Plugin::IPackageInfo& GetPluginPackageInfo()
{
    static const Nuvrel::Audio::Plugin::CPackageInfo package(Nuvrel::Audio::DSP::MakerName,
                                                             GetPluginProductInfo().GetName(), "");
    return package;
}

PluginDefinition& FillPluginDefinition(PluginDefinition& definition)
{
    // Starts from a blank definition, so nothing from an earlier use of the object survives in the
    // fields that are not set below.
    definition = PluginDefinition();
    definition.filter = CreatePluginFilter();
    definition.editor = CreatePluginEditor();
    definition.defaultOutputRefreshRate = defaultOutputRefreshRate;
    definition.productInfo = &GetPluginProductInfo();
    definition.packageInfo = &GetPluginPackageInfo();
    definition.flags = {.reservedFlag = false, .saveStateInHost = true};
    return definition;
}

const wchar_t* GetPluginDisplayName()
{
    static const std::wstring name = [] {
        const char* product = GetPluginProductInfo().GetName();
        // With a length of -1 the call counts the terminator too: "Abc" gives 4, so the string
        // gets room for four characters, and the resize below cuts it back to 3. If the conversion
        // fails with 0, the string stays empty and the second call writes nothing.
        std::wstring converted(MultiByteToWideChar(CP_ACP, 0, product, -1, nullptr, 0), L'\0');
        MultiByteToWideChar(CP_ACP, 0, product, -1, converted.data(), static_cast<int>(converted.size()));
        converted.resize(wcslen(converted.c_str()));
        return converted;
    }();
    return name.c_str();
}

std::unique_ptr<CUnknown> CreateFilterInstance(IUnknown* outer, HRESULT& result)
{
    PluginDefinition definition;
    // FillPluginDefinition returns a reference to the local definition, so the move hands over the
    // new filter and editor and leaves nothing here that is still used.
    return CreateDXPlug(outer, result, GetFilterSetup(), PropertyPageClassId,
                        std::move(FillPluginDefinition(definition)));
}

std::unique_ptr<CUnknown> CreatePropertyPageInstance(IUnknown* outer, HRESULT& result)
{
    return CDXPlugPropPage::Create(outer, result);
}

} // namespace PluginsFilters

namespace NuvrelExt::DXPlugin
{

ClassTable GetClassTable()
{
    using namespace PluginsFilters;
    // The display name is fetched as soon as the table is built, but the setup is given as a
    // function, so it is not built until someone calls it.
    static const CFactoryTemplate classes[] = {
        {.name = GetPluginDisplayName(),
         .classId = &FilterClassId,
         .create = CreateFilterInstance,
         .setup = &GetFilterSetup()},
        {.name = GetPluginDisplayName(), .classId = &PropertyPageClassId, .create = CreatePropertyPageInstance},
    };
    return classes;
}

} // namespace NuvrelExt::DXPlugin
