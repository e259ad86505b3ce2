// The library as the system's registration tool and a host's COM calls see it.

#include "HostileInput.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"

#include <gtest/gtest.h>
#include <medparam.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace SystemTesting
{
namespace
{

// Paths below HKEY_CLASSES_ROOT. The tests check that both exist after registration, and delete
// the second to take the soft-synth role away.
const std::wstring effectListing = std::wstring(L"DXPlugins\\") + filterKey;
const std::wstring softSynthListing = std::wstring(L"MfxSoftSynths\\") + filterKey;

// Known only to hosts that speak the soft-synth interfaces, and so to this test only by its number.
constexpr IID softSynthInterface = {0x5BBDF239, 0x3046, 0x4DAA, {0x8A, 0xDD, 0x3B, 0x93, 0x73, 0x54, 0x5B, 0x74}};

class LibraryTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(RunRegistrationTool(), 0u); }
    // Runs even when a test has stopped at a failed assertion. The result is ignored, since a test
    // may have unregistered the library itself.
    void TearDown() override { RunRegistrationTool(true); }

    // As a member of the fixture it is built before SetUp and destroyed after TearDown, so the COM
    // pointers that are local to a test are released while the apartment still exists.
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
    // The page is a class that COM can create, but hosts must not find it in their lists of
    // plug-ins.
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
    // The test's own hold on the library keeps its code mapped, so canUnload can still be called
    // after the filter is gone. FreeLibrary gives it up at the end.
    const HMODULE library = LoadLibraryW(GetLibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    const auto canUnload = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
    ASSERT_NE(canUnload, nullptr);
    {
        // The block ends the filter's life: inside it the library must refuse to unload, and after
        // it, with the last reference dropped, it must agree.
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

    // The registry changes between the two queries, and each query goes to a newly created filter,
    // so the second one meets only the state without the listing.
    DeleteClassesKey(softSynthListing);
    EXPECT_EQ(CreateRegisteredFilter()->QueryInterface(softSynthInterface, softSynth.PutVoid()), E_NOINTERFACE);
}

/// The state in the host's project: the header of the persistence, the length of the text, and the text with its end.
std::vector<std::byte> MakeState(const std::vector<std::byte>& header, const std::string& text)
{
    std::vector<std::byte> state(header);
    // The stored length counts the terminating zero. With a header of 24 bytes, the text <FOO/>
    // gives a length of 7 and a state of 24 + 4 + 7 = 35 bytes.
    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    state.resize(header.size() + sizeof length + length);
    std::memcpy(state.data() + header.size(), &length, sizeof length);
    std::memcpy(state.data() + header.size() + sizeof length, text.c_str(), length);
    return state;
}

TEST_F(LibraryTest, ADocumentThatHoldsNoStateOrADamagedStateIsRefusedAndTheSettingsStay)
{
    const TComPtr<IBaseFilter> filter = CreateRegisteredFilter();
    ASSERT_TRUE(filter);
    const auto media = TComPtr<IMediaParams>::Query(filter.Get());
    // Reads all seven parameters back, so that two snapshots can be compared as a whole.
    const auto values = [&] {
        std::vector<MP_DATA> read(paramCount);
        for (DWORD index = 0; index < read.size(); ++index)
            media->GetParam(index, &read[index]);
        return read;
    };
    const auto load = [&](const std::vector<std::byte>& bytes) { return LoadState(*filter, bytes); };

    const std::vector<std::byte> saved = SaveState(*filter);
    // The text starts at byte 28, after a header of 24 bytes and a length of 4, and is read up to
    // its terminating zero. A state without text must not get that far.
    ASSERT_GT(saved.size(), 28u);
    const std::vector<std::byte> header(saved.begin(), saved.begin() + 24);
    const std::string text(reinterpret_cast<const char*>(saved.data()) + 28);

    // Our own state with other values, and as written before the state had a version; each load changes something.
    const auto with = [&](const std::string& bypass, const std::string& third) {
        std::string changed = text;
        // The replaced part is 6 characters long, quotes included. If the attribute is not in the
        // saved text, find returns npos and replace throws, which fails the test.
        changed.replace(changed.find(R"(p0="0")"), 6, R"(p0=")" + bypass + '"');
        changed.replace(changed.find(R"(p3="0")"), 6, R"(p3=")" + third + '"');
        return changed;
    };
    std::string unversioned = with("0", "1");
    unversioned.erase(unversioned.find(R"(version="3")"), 11);
    // The first text sets p0 and p3 to 1. The second sets p0 back to 0 and leaves p3 at 1, so the
    // snapshot differs after either load.
    for (const std::string& ours : {with("1", "1"), unversioned})
    {
        const std::vector<MP_DATA> before = values();
        EXPECT_EQ(load(MakeState(header, ours)), S_OK) << ours;
        EXPECT_NE(values(), before) << ours;
    }

    // From here p0 is 0 and p3 is 1. The foreign document that carries p3='0' would therefore show
    // if any of it were applied.
    const std::vector<MP_DATA> before = values();
    for (const char* const foreign :
         {"<FOO/>", "<Preset/>", "<Preset><inputParam p3='0'/><params/></Preset>",
          R"(<?xml version="1.0"?><Preset name="another's"><bank>3</bank></Preset>)",
          R"(<Preset version="1.0"><bank>3</bank></Preset>)", R"(<State version="2" GUI="x"/>)"})
    {
        const HRESULT result = load(MakeState(header, foreign));
        EXPECT_TRUE(FAILED(result)) << foreign;
        EXPECT_EQ(values(), before) << foreign;
        std::printf("%s: %08lX, parameters %s\n", foreign, static_cast<unsigned long>(result),
                    values() == before ? "kept" : "reset");
    }

    // Our own state, damaged as a project file may be.
    const std::vector<std::byte> ours = MakeState(header, with("1", "0"));
    // Overwrites only the four bytes of the length; the header and the text stay intact.
    const auto withLength = [&](std::uint32_t length) {
        std::vector<std::byte> damaged = ours;
        std::memcpy(damaged.data() + header.size(), &length, sizeof length);
        return damaged;
    };
    std::vector<std::byte> garbage(ours.size());
    // A fixed pattern, the same on every run: 7, 158, 53 and so on. As 151 is odd, all 256 byte
    // values occur before it repeats.
    for (size_t at = 0; at < garbage.size(); ++at)
        garbage[at] = static_cast<std::byte>(at * 151 + 7);
    std::vector<std::byte> garbageText = ours;
    // The header and the length stay valid, but the terminating zero is overwritten along with the
    // text.
    std::fill(garbageText.begin() + 28, garbageText.end(), std::byte{'<'});
    // The state cut short by 20 bytes keeps its old length, which then promises 20 bytes more than
    // follow. The length beyond the stream is 28 too large, as it counts the header and itself.
    const struct
    {
        const char* what;
        std::vector<std::byte> bytes;
    } damaged[] = {
        {"an empty stream", {}},
        {"the header alone", header},
        {"garbage", garbage},
        {"garbage after the header", garbageText},
        {"cut short", {ours.begin(), ours.end() - 20}},
        {"cut in the middle", {ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(ours.size() / 2)}},
        {"a length of nothing", withLength(0)},
        {"a length beyond the stream", withLength(static_cast<std::uint32_t>(ours.size()))},
        {"a length of 4 GB", withLength(0xFFFFFFFF)},
    };
    for (const auto& [what, bytes] : damaged)
    {
        EXPECT_TRUE(FAILED(load(bytes))) << what;
        EXPECT_EQ(values(), before) << what;
    }
    // Loading the undamaged state shows that the refusals above came from the damage and not from
    // the state they were made of.
    EXPECT_EQ(load(ours), S_OK) << "The state itself";
    EXPECT_NE(values(), before);
}

TEST_F(LibraryTest, AStateWithANumberThatIsNoneOrWithOnlyAnEmptyCommonRecordIsRefusedAndEverySettingStays)
{
    const TComPtr<IBaseFilter> filter = CreateRegisteredFilter();
    ASSERT_TRUE(filter);
    const std::vector<std::byte> initial = SaveState(*filter);
    ASSERT_GT(initial.size(), 28u);
    const std::vector<std::byte> header(initial.begin(), initial.begin() + 24);
    const auto textOf = [](const std::vector<std::byte>& state) {
        return std::string(reinterpret_cast<const char*>(state.data()) + 28);
    };
    // Replaces the first occurrence only. A part that is not found fails the test but returns the
    // text unchanged, so the test goes on.
    const auto replaced = [](std::string text, const std::string& part, const std::string& replacement) {
        const size_t at = text.find(part);
        EXPECT_NE(at, std::string::npos) << part;
        return at == std::string::npos ? text : text.replace(at, part.size(), replacement);
    };

    // Every setting away from its default: parameters, preset name, MIDI settings, skin choice.
    std::string mine = replaced(textOf(initial), R"(progName="Default Settings")", R"(progName="Mine")");
    mine = replaced(mine, R"(p0="0")", R"(p0="1")");
    mine = replaced(mine, R"(p3="0")", R"(p3="1")");
    mine = replaced(mine, R"(MIDIInputDefault="1")", R"(MIDIInputDefault="0")");
    // The new element goes in front of the parameters, so the replacement ends with the part that
    // it replaced.
    mine = replaced(mine, "<inputParams",
                    R"(<MIDIInputSettings><setting1 channel="2" number="11"/></MIDIInputSettings><inputParams)");
    mine = replaced(mine, R"(useDefault="1")", R"(useDefault="0" skinFile="Skins/other.xml")");
    ASSERT_EQ(LoadState(*filter, MakeState(header, mine)), S_OK);
    // The state is saved again because later comparisons are made character by character, and so
    // need the text as the library writes it, not as it was edited here.
    const std::vector<std::byte> settings = SaveState(*filter);
    // Guards against a load that reports success but applies nothing, which would make the checks
    // below meaningless.
    ASSERT_NE(settings, initial);
    const std::string text = textOf(settings);

    std::vector<std::string> refused;
    // Some of these begin like a number, such as 1abc, 0x10 and 1,5, so a parser that stops at the
    // first odd character would accept them. 1e999 is well formed but too large for a double.
    for (const char* const value : {"abc", "nan", "", "0x10", "inf", "-inf", "1e999", "1abc", "1,5"})
        refused.push_back(replaced(text, R"(p4="0")", std::string(R"(p4=")") + value + '"'));
    for (const char* const only : {"<Doc><model/></Doc>", "<GUI/>", "<Preset><model/><GUI/></Preset>"})
        refused.push_back(only);
    for (const std::string& damaged : refused)
    {
        EXPECT_EQ(LoadState(*filter, MakeState(header, damaged)), E_FAIL) << damaged;
        // Comparing the saved text covers the preset name, the MIDI settings and the skin as well
        // as the parameters.
        EXPECT_EQ(textOf(SaveState(*filter)), text) << damaged;
    }

    // What older states and hosts rely on: a number with space around it, a value that is missing, a root of any name.
    std::string older = replaced(text, R"(p4="0")", R"(p4=" 1 ")");
    // Removes p3 altogether. It stands at 1 in the filter, and the load must bring it to its
    // default of 0 and not leave it as it is.
    older = replaced(older, R"(p3="1")", "");
    // The space after the name limits the match to the opening tag; the closing one is replaced
    // separately.
    older = replaced(older, "<Preset ", "<State ");
    older = replaced(older, "</Preset>", "</State>");
    ASSERT_EQ(LoadState(*filter, MakeState(header, older)), S_OK);
    // The library writes its own form again: p4 as 1 without the spaces, p3 as 0, and the root
    // named Preset, whatever the loaded text called it.
    std::string expected = replaced(text, R"(p4="0")", R"(p4="1")");
    EXPECT_EQ(textOf(SaveState(*filter)), replaced(expected, R"(p3="1")", R"(p3="0")"));
}

} // namespace
} // namespace SystemTesting
