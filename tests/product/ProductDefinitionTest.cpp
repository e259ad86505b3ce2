/*
 * Checks how a plug-in definition is filled and what the class table offers for registration. Two
 * definitions filled in the same way are compared to tell objects made for each one from those
 * that are shared. The class table is read by position, the filter first and the property page
 * second, so reordering its entries breaks the second test.
 */
#include "product/ProductDefinition.h"
#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/registration/Registration.h"
#include "filters/PluginFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace PluginsFilters
{
namespace
{

using Nuvrel::Audio::Plugin::PluginDefinition;

TEST(ProductDefinitionTest, EachDefinitionHasItsOwnFilterAndEditorAndSharesTheProductsDescription)
{
    PluginDefinition first;
    PluginDefinition second;
    FillPluginDefinition(first);
    FillPluginDefinition(second);

    // Two null pointers would compare equal and be reported below as a shared object, so the test
    // stops here first.
    ASSERT_TRUE(first.filter && first.editor && second.filter && second.editor);
    EXPECT_NE(first.filter.get(), second.filter.get());
    EXPECT_NE(first.editor.get(), second.editor.get());
    // Addresses are compared, not contents: an equal copy made for each definition would fail.
    EXPECT_EQ(first.productInfo, &GetPluginProductInfo());
    EXPECT_EQ(first.productInfo, second.productInfo);
    EXPECT_EQ(first.packageInfo, second.packageInfo);

    EXPECT_TRUE(first.flags.saveStateInHost);
    EXPECT_FALSE(first.flags.reservedFlag);
    EXPECT_EQ(first.defaultOutputRefreshRate, 50);
    EXPECT_STREQ(first.packageInfo->GetVendorName(), "Tolvane");
    EXPECT_STREQ(first.packageInfo->GetPackageName(), "Tolvane's Parvella 2");
    EXPECT_STREQ(first.packageInfo->GetPackageSubFolder(), "");
}

TEST(ProductDefinitionTest, ClassTableHoldsTheFilterWithItsPinsAndThePageUnderTheProductsName)
{
    const NuvrelExt::DXPlugin::ClassTable classes = NuvrelExt::DXPlugin::GetClassTable();
    // The entries are indexed below, so a shorter table must end the test here.
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_STREQ(GetPluginDisplayName(), L"Tolvane's Parvella 2");

    const auto& filter = classes[0];
    // The entry holds a pointer to its id; dereferencing it compares the GUIDs themselves, not
    // where they are stored.
    EXPECT_EQ(*filter.classId, FilterClassId);
    EXPECT_STREQ(filter.name, GetPluginDisplayName());
    ASSERT_NE(filter.setup, nullptr);
    EXPECT_EQ(*filter.setup->classId, FilterClassId);
    EXPECT_EQ(filter.setup->merit, 0x200000u);
    ASSERT_EQ(filter.setup->pins.size(), 2u);
    EXPECT_STREQ(filter.setup->pins[0].name, L"Input");
    EXPECT_FALSE(filter.setup->pins[0].output);
    EXPECT_STREQ(filter.setup->pins[1].name, L"Output");
    EXPECT_TRUE(filter.setup->pins[1].output);
    for (const auto& pin : filter.setup->pins)
    {
        ASSERT_EQ(pin.mediaTypes.size(), 1u);
        EXPECT_EQ(*pin.mediaTypes[0].clsMajorType, MEDIATYPE_Audio);
    }

    const auto& page = classes[1];
    EXPECT_EQ(*page.classId, PropertyPageClassId);
    EXPECT_STREQ(page.name, GetPluginDisplayName());
    // The page is not a filter and has no merit or pins to describe, so its setup stays null, and
    // code that walks the table has to allow for that.
    EXPECT_EQ(page.setup, nullptr);
    EXPECT_NE(FilterClassId, PropertyPageClassId);
}

} // namespace
} // namespace PluginsFilters
