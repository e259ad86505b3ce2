// The library as the system's registration tool and a host's COM calls see it.

#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"

#include <gtest/gtest.h>

namespace SystemTesting
{
namespace
{

const std::wstring effectListing = std::wstring(L"DXPlugins\\") + filterKey;
const std::wstring softSynthListing = std::wstring(L"MfxSoftSynths\\") + filterKey;

// Known only to hosts that speak the soft-synth interfaces, and so to this test only by its number.
constexpr IID softSynthInterface = {0x5BBDF239, 0x3046, 0x4DAA, {0x8A, 0xDD, 0x3B, 0x93, 0x73, 0x54, 0x5B, 0x74}};

class LibraryTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunRegistrationTool(), 0u); }
    void TearDown() override { RunRegistrationTool(true); }

    const Nuvrel::System::CComApartment apartment;
};

TEST_F(LibraryTest, RegistrationListsTheFilterForHostsAndUnregistrationTakesAllAway)
{
    const std::wstring server = std::wstring(L"CLSID\\") + filterKey + L"\\InprocServer32";
    EXPECT_EQ(ReadClassesText(std::wstring(L"CLSID\\") + filterKey), productName);
    EXPECT_EQ(ReadClassesText(server, L"ThreadingModel"), L"Both");
    EXPECT_TRUE(ReadClassesText(server).ends_with(L"\\Parvella.dll")) << ReadClassesText(server);
    for (const std::wstring& listing : {effectListing, softSynthListing})
    {
        EXPECT_EQ(ReadClassesText(listing, L"Description"), productName) << listing;
        EXPECT_TRUE(ClassesKeyExists(listing));
        EXPECT_EQ(ReadClassesText(listing, L"HelpFilePath"), L"");
    }
    EXPECT_EQ(ReadClassesText(std::wstring(L"CLSID\\") + pageKey), productName);
    EXPECT_FALSE(ClassesKeyExists(std::wstring(L"DXPlugins\\") + pageKey));
    EXPECT_FALSE(ClassesKeyExists(std::wstring(L"MfxSoftSynths\\") + pageKey));

    // Anything that an installer added below the listings goes with them.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, (effectListing + L"\\Extra").c_str(), nullptr, REG_SZ, L"x", 4),
              ERROR_SUCCESS);
    ASSERT_EQ(RunRegistrationTool(true), 0u);
    for (const std::wstring& key : {effectListing, softSynthListing, std::wstring(L"CLSID\\") + filterKey})
        EXPECT_FALSE(ClassesKeyExists(key)) << key;
    EXPECT_EQ(RunRegistrationTool(true), 0u) << "A library that is not registered unregisters all the same";
}

TEST_F(LibraryTest, HostCreatesTheFilterByItsClassAndTheLibraryMayUnloadAfterTheLastRelease)
{
    const HMODULE library = LoadLibraryW(GetLibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    const auto canUnload = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
    ASSERT_NE(canUnload, nullptr);
    {
        const TComPtr<IBaseFilter> filter = CreateRegisteredFilter();
        ASSERT_TRUE(filter);
        CLSID identity{};
        EXPECT_EQ(filter->GetClassID(&identity), S_OK);
        EXPECT_EQ(identity, filterClass);
        EXPECT_EQ(canUnload(), S_FALSE);
    }
    EXPECT_EQ(canUnload(), S_OK);
    FreeLibrary(library);
}

TEST_F(LibraryTest, FilterOffersTheSoftSynthInterfacesOnlyWhileListedAsOne)
{
    TComPtr<IUnknown> softSynth;
    EXPECT_EQ(CreateRegisteredFilter()->QueryInterface(softSynthInterface, softSynth.PutVoid()), S_OK);
    softSynth.Reset();

    DeleteClassesKey(softSynthListing);
    EXPECT_EQ(CreateRegisteredFilter()->QueryInterface(softSynthInterface, softSynth.PutVoid()), E_NOINTERFACE);
}

} // namespace
} // namespace SystemTesting
