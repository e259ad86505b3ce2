// Listing the library for hosts, where the registry refuses part of it.

#include "dxplugin/registration/Registration.h"
#include "dxplugin/base/server/FilterSetup.h"
#include "dxplugin/base/server/Registry.h"

#include <gtest/gtest.h>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

constexpr CLSID listedClass = {0x2B7E91C4, 0x5D08, 0x4A3F, {0xB1, 0x6C, 0x93, 0x0E, 0x4D, 0x27, 0xA8, 0x51}};

const AMOVIESETUP_FILTER listedSetup{.classId = &listedClass, .name = L"Listed filter"};
const CFactoryTemplate listedClasses[] = {{L"Listed filter", &listedClass, nullptr, &listedSetup}};

const std::wstring softSynths = L"MfxSoftSynths";
const std::wstring effectListing = L"DXPlugins\\" + ToRegistryText(listedClass);
const std::wstring softSynthListing = softSynths + L"\\" + ToRegistryText(listedClass);

/// Replaces the (empty or missing) soft-synth key by a volatile one, below which no lasting key can be made.
class RegistrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteKeyW(HKEY_CLASSES_ROOT, softSynths.c_str());
        HKEY key = nullptr;
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, softSynths.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key, &disposition),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        if (disposition != REG_CREATED_NEW_KEY)
            GTEST_SKIP() << "the soft-synth key holds other listings";
    }

    void TearDown() override
    {
        UnregisterServer(listedClasses);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, softSynths.c_str());
    }
};

TEST_F(RegistrationTest, AListingThatCannotBeWrittenFailsRegistrationAfterTheOthersAreWritten)
{
    EXPECT_HRESULT_FAILED(RegisterServer(listedClasses));
    EXPECT_TRUE(RegistryKeyExists(effectListing));
    EXPECT_FALSE(RegistryKeyExists(softSynthListing));
    EXPECT_FALSE(IsRegisteredAsSoftSynth(listedClasses));

    EXPECT_EQ(UnregisterServer(listedClasses), S_OK); // The missing listing is no failure.
    EXPECT_FALSE(RegistryKeyExists(effectListing));
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
