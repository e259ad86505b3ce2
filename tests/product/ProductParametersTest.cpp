// The product as a host's automation sees it: its media parameters and how they reach the plug-in's values.

#include "dxplugin/filter/DXPlug.h"
#include "product/ProductDefinition.h"
#include "support/dxplugin/ComTest.h"
#include "support/product/ProductEnvironment.h"

#include <string>

namespace PluginsFilters
{
namespace
{

using namespace NuvrelExt::DXPlugin;

class ProductParametersTest : public Testing::ComTest
{
protected:
    // Creating the product settles its folders for the whole program, so it must happen in the shared environment.
    ProductParametersTest() { Nuvrel::Testing::GetProductEnvironment(); }

    TComPtr<CDXPlug> CreateFilter()
    {
        HRESULT result = S_OK;
        std::unique_ptr<CUnknown> created = CreateFilterInstance(nullptr, result);
        EXPECT_EQ(result, S_OK);
        return TComPtr<CDXPlug>::Adopt(static_cast<CDXPlug*>(created.release()));
    }
};

TEST_F(ProductParametersTest, SevenParametersOfWhichThreeSwitchAndDelayMapsOntoItsRange)
{
    TComPtr<CDXPlug> filter = CreateFilter();
    ASSERT_TRUE(filter);
    const auto media = filter.As<IMediaParams>();
    const auto info = filter.As<IMediaParamInfo>();
    ASSERT_TRUE(media && info);
    const CDXParamAdapter& delay = filter->GetInputAdapters()[4];
    filter = nullptr; // The host may let go of the filter and keep automating it.

    struct Expected
    {
        const wchar_t* label;
        MP_TYPE type;
    };
    const Expected expected[] = {
        {L"Bypass", MPT_BOOL}, {L"Stereo Mode", MPT_BOOL},    {L"View Mode", MPT_FLOAT},        {L"Sync", MPT_BOOL},
        {L"Delay", MPT_FLOAT}, {L"Trigger Value", MPT_FLOAT}, {L"Trigger Direction", MPT_FLOAT}};
    DWORD count = 0;
    ASSERT_EQ(info->GetParamCount(&count), S_OK);
    ASSERT_EQ(count, std::size(expected));
    for (DWORD index = 0; index < count; ++index)
    {
        MP_PARAMINFO record{};
        ASSERT_EQ(info->GetParamInfo(index, &record), S_OK);
        EXPECT_EQ(std::wstring(record.szLabel), expected[index].label);
        EXPECT_EQ(record.mpType, expected[index].type) << index;
        EXPECT_EQ(record.mpdMinValue, 0.0f);
        EXPECT_EQ(record.mpdMaxValue, 1.0f);
    }
    MP_PARAMINFO trigger{};
    ASSERT_EQ(info->GetParamInfo(5, &trigger), S_OK);
    EXPECT_EQ(trigger.mpdNeutralValue, 0.5f);

    ASSERT_EQ(media->SetParam(4, 0.5f), S_OK);
    EXPECT_DOUBLE_EQ(delay.GetValue(), 150);
    ASSERT_EQ(media->SetParam(4, 2.0f), S_OK);
    MP_DATA value = 0;
    ASSERT_EQ(media->GetParam(4, &value), S_OK);
    EXPECT_EQ(value, 1.0f);
}

} // namespace
} // namespace PluginsFilters
