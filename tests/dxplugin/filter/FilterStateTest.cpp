// What a host keeps of the plug-in and asks of it besides audio: its state in the project, its factory presets and
// its interfaces.

#include "PlugFixture.h"
#include "support/dxplugin/MemoryStream.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Nuvrel::Testing::CStubEditor;
using Nuvrel::Testing::CTestInstance;

// Saves a plug-in into a memory stream, damages or reloads the bytes, and compares the parameters,
// the editor and the error codes; the later tests ask the COM interfaces directly. Save and Load
// stand between streams and byte vectors, so that a test can inspect or alter the state on its
// way. That state is a 24-byte header, a 4-byte length and then as many bytes of XML text as the
// length says. The tests start from the fixture's plug and call MakePlug where they need a fresh
// or differently built one.
constexpr size_t headerSize = 24;

// Known only to hosts that speak the soft-synth interfaces.
constexpr IID softSynthInterface = {0x5BBDF239, 0x3046, 0x4DAA, {0x8A, 0xDD, 0x3B, 0x93, 0x73, 0x54, 0x5B, 0x74}};

// A failed save is noted with EXPECT, since ASSERT can only be used in a function that returns
// void. The caller then still gets whatever the stream holds.
Bytes Save(CDXPlug& plug)
{
    const TComPtr<IStream> stream = MakeMemoryStream();
    EXPECT_EQ(TComPtr<IPersistStream>(&plug)->Save(stream.Get(), TRUE), S_OK);
    return GetContents(*stream);
}

HRESULT Load(CDXPlug& plug, const Bytes& bytes)
{
    return TComPtr<IPersistStream>(&plug)->Load(MakeMemoryStream(bytes).Get());
}

// Works on a copy, so one saved state can serve several damaged ones. The copy must hold at least
// 28 bytes, because the length is overwritten at offset 24 before the cut to keep bytes.
Bytes WithLength(Bytes saved, std::uint32_t length, size_t keep)
{
    std::memcpy(saved.data() + headerSize, &length, sizeof length);
    saved.resize(keep);
    return saved;
}

using FilterStateTest = PlugFixture;

TEST_F(FilterStateTest, SaveWritesTheVersionTheLengthAndThePresetWithinTheSizeAnnounced)
{
    const Bytes saved = Save(*plug);
    // Guards the raw reads below. Together with the check of the total size it also means that
    // length is at least 1, so the text has a last character to look at.
    ASSERT_GT(saved.size(), headerSize + 4);

    // Twelve UTF-16 units of two bytes fill the 24 bytes: eleven zeros and a space.
    const std::u16string header(reinterpret_cast<const char16_t*>(saved.data()), 12);
    EXPECT_EQ(header, u"00000000000 ");
    std::uint32_t length = 0;
    std::memcpy(&length, saved.data() + headerSize, sizeof length);
    EXPECT_EQ(saved.size(), headerSize + 4 + length);

    const std::string text(reinterpret_cast<const char*>(saved.data()) + headerSize + 4, length);
    EXPECT_EQ(text.back(), '\0');
    EXPECT_THAT(text, testing::HasSubstr("<Preset"));
    EXPECT_THAT(text, testing::StartsWith("<?xml"));

    // The announced size is an upper bound for the host's storage, so it may exceed what was
    // written but not fall short of it.
    ULARGE_INTEGER announced{};
    ASSERT_EQ(TComPtr<IPersistStream>(plug.Get())->GetSizeMax(&announced), S_OK);
    EXPECT_GE(announced.QuadPart, saved.size());
}

TEST_F(FilterStateTest, LoadingIntoANewInstanceRestoresEveryParameterAndTheEditor)
{
    CDXParamsAdapter& params = plug->GetInputAdapters();
    params[CTestInstance::Bypass].SetValue(1);
    params[CTestInstance::Gain].SetValue(1.5);
    params[CTestInstance::Mode].SetValue(2);
    // The zoom is the editor's own and no parameter, so it returns only if the editor's state
    // travels in the stream too.
    dynamic_cast<CStubEditor&>(*plug->GetPluginGUI()).zoom = 150;
    const Bytes saved = Save(*plug);

    const TComPtr<CDXPlug> restored = MakePlug();
    ASSERT_EQ(Load(*restored, saved), S_OK);
    CDXParamsAdapter& loaded = restored->GetInputAdapters();
    EXPECT_EQ(loaded[CTestInstance::Bypass].GetValue(), 1);
    EXPECT_EQ(loaded[CTestInstance::Gain].GetValue(), 1.5);
    EXPECT_EQ(loaded[CTestInstance::Mode].GetValue(), 2);
    EXPECT_EQ(dynamic_cast<CStubEditor&>(*restored->GetPluginGUI()).zoom, 150);

    MP_DATA hostValue = 0;
    ASSERT_EQ(restored->GetMediaParams()->GetParam(CTestInstance::Gain, &hostValue), S_OK);
    // The host's scale ends at 1 where Gain ends at 2, so 1.5 becomes 0.75.
    EXPECT_FLOAT_EQ(hostValue, 0.75f) << "The host sees the loaded value too";
}

TEST_F(FilterStateTest, DamagedStreamsFailToLoadAndChangeNothing)
{
    plug->GetInputAdapters()[CTestInstance::Gain].SetValue(0.5);
    const Bytes saved = Save(*plug);
    // Differs from the saved 0.5, so that a load which applied anything before it failed would
    // show in the last check.
    plug->GetInputAdapters()[CTestInstance::Gain].SetValue(1.25);

    const Bytes damaged[] = {
        WithLength(saved, 0, saved.size()),                  // Empty.
        WithLength(saved, 0xFFFFFFFF, saved.size()),         // Claims 4 GB and holds a few hundred bytes.
        Bytes(saved.begin(), saved.end() - 10),              // Cut short.
        Bytes(saved.begin(), saved.begin() + headerSize + 2) // Cut inside the length.
    };
    for (const Bytes& bytes : damaged)
        EXPECT_EQ(Load(*plug, bytes), E_FAIL) << bytes.size() << " bytes";
    EXPECT_EQ(plug->GetInputAdapters()[CTestInstance::Gain].GetValue(), 1.25);
}

TEST_F(FilterStateTest, FactoryPresetsAreNamedCutToTheBufferAndSelectedByNumber)
{
    // One value each for Gain and Mode, as the checks after SelectPreset show; Bypass has none.
    static constexpr double loud[] = {2.0, 1.0};
    plug = MakePlug({.inputs = 2,
                     .outputs = 0,
                     .presets = {{Nuvrel::Audio::DSP::ELegacyPresetKind::Values, "Loud and clear", "", loud}}});
    const TComPtr<IStaticFilterPreset> presets(plug.Get());

    LONG count = 0;
    EXPECT_EQ(presets->GetPresetCount(nullptr), E_INVALIDARG);
    ASSERT_EQ(presets->GetPresetCount(&count), S_OK);
    ASSERT_EQ(count, 1);

    wchar_t name[32];
    EXPECT_EQ(presets->GetPresetName(0, name, 32), S_OK);
    EXPECT_STREQ(name, L"Loud and clear");
    // Filled with a letter, so that the terminator after "Loud" can only come from the call: five
    // characters leave room for four and the null.
    std::fill(std::begin(name), std::end(name), L'x');
    EXPECT_EQ(presets->GetPresetName(0, name, 5), S_OK);
    EXPECT_STREQ(name, L"Loud") << "Cut, and terminated";
    EXPECT_EQ(presets->GetPresetName(0, nullptr, 5), E_POINTER);
    EXPECT_EQ(presets->GetPresetName(1, name, 32), E_INVALIDARG);

    // The count, 1, is the first number out of range, as presets are numbered from 0.
    EXPECT_EQ(presets->SelectPreset(count), E_INVALIDARG);
    EXPECT_EQ(presets->SelectPreset(0), S_OK);
    EXPECT_EQ(plug->GetInputAdapters()[CTestInstance::Gain].GetValue(), 2.0);
    EXPECT_EQ(plug->GetInputAdapters()[CTestInstance::Mode].GetValue(), 1.0);
}

TEST_F(FilterStateTest, InterfacesNameThePageTheEditorAndTheParameters)
{
    const TComPtr<ISpecifyPropertyPages> pages(plug.Get());
    CAUUID named{};
    ASSERT_EQ(pages->GetPages(&named), S_OK);
    ASSERT_EQ(named.cElems, 1u);
    EXPECT_EQ(named.pElems[0], testPageClass);
    // By COM's rules the array that GetPages returned belongs to the caller.
    CoTaskMemFree(named.pElems);
    EXPECT_EQ(pages->GetPages(nullptr), E_POINTER);

    const auto custom = plug.As<IDXCustomData>();
    ASSERT_TRUE(custom);
    EXPECT_NE(dynamic_cast<CStubEditor*>(custom->GetPluginGUI()), nullptr);
    EXPECT_EQ(custom->GetConnections()->GetInputParams(), &plug->GetInputAdapters());

    CLSID identity{};
    EXPECT_EQ(plug.As<IPersistStream>()->GetClassID(&identity), S_OK);
    EXPECT_EQ(identity, testFilterClass);

    TComPtr<IUnknown> refused;
    EXPECT_EQ(plug->QueryInterface(softSynthInterface, refused.PutVoid()), E_NOINTERFACE)
        << "The test's class is not registered as a soft synth";

    // "Bypass", "Gain", "Mode", then "OUT:Peak".
    const auto info = plug.As<IMediaParamInfo>();
    DWORD count = 0;
    ASSERT_EQ(info->GetParamCount(&count), S_OK);
    EXPECT_EQ(count, 4u);
}

TEST_F(FilterStateTest, MediaParametersKeepTheFilterAliveAfterTheHostReleasedIt)
{
    const auto media = plug.As<IMediaParams>();
    // Drops the fixture's reference, which leaves the one held through media to keep the object
    // alive for the calls below.
    plug.Reset();
    // Starts at a value that the parameter does not have, so a 0 afterwards was written by the
    // call.
    MP_DATA value = -1;
    EXPECT_EQ(media->GetParam(0, &value), S_OK);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(media->SetParam(0, 1), S_OK);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
