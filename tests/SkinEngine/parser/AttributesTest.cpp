/*
 * Checks how skin attributes are turned into values and how image paths are found for them. The
 * reader tests build attribute sets in memory and compare values and fallbacks without touching
 * the disk. The locator tests share a fixture that points the locator at a fresh temporary folder,
 * and two of them add files from the least to the most specific name, so that the answer has to
 * move with each new file. The locator remembers whether a path exists, so a change on disk counts
 * only after its cache is cleared.
 */
#include "support/SkinEngine/Attributes.h"
#include "SkinEngine/parser/SkinFileLocator.h"
#include "foundation/system/Files.h"
#include "support/foundation/StoredStates.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{
using DataModel::Objects::EParamType;
using Graphics::CRGBColor;
using Testing::MakeAttributes;

TEST(AttributeReadersTest, WhatIsAbsentOrUnreadableGivesTheDefault)
{
    // A number ends at the first character that cannot belong to it: 12.5px gives 12 as an integer
    // and 12.5 as a float. The capital letter makes True unreadable as a boolean, so the default
    // is returned.
    const auto attributes = MakeAttributes({{"size", "12.5px"}, {"word", "True"}, {"empty", ""}, {"off", "false"}});

    EXPECT_EQ(GetIntAttribute(attributes, "size", 7), 12);
    EXPECT_EQ(GetFloatAttribute(attributes, Core::CCharString("si") + "ze", 7), 12.5);
    EXPECT_FALSE(GetBoolAttribute(attributes, "off", true));
    for (const char* name : {"word", "empty", "absent"})
    {
        EXPECT_EQ(GetIntAttribute(attributes, name, 7), 7);
        EXPECT_EQ(GetDoubleAttribute(attributes, name, 0.1), 0.1);
        EXPECT_FALSE(GetBoolAttribute(attributes, name));
        EXPECT_TRUE(GetBoolAttribute(attributes, name, true));
    }
    // For text, an empty value counts as present and wins over the default, unlike in the number
    // and boolean readers.
    EXPECT_STREQ(GetTextAttribute(attributes, "empty", "default"), "");
    EXPECT_TRUE(AttributeEquals(attributes, "empty", ""));
    EXPECT_FALSE(AttributeEquals(attributes, "absent", ""));
}

TEST(AttributeReadersTest, ColoursNeedANumberSign)
{
    const CRGBColor fallback{1, 2, 3};
    // The digits are hexadecimal and fill the colour from the blue end: #f0 is 0x0000F0, so blue
    // is 240. Of eight digits the last six make the colour, and a number beyond 32 bits ends up
    // white. A sign without digits gives black; the fallback needs a text with no number sign at
    // all.
    const std::pair<const char*, CRGBColor> cases[] = {
        {"#FF8000", {255, 128, 0}},  {"#f0", {0, 0, 240}},
        {"#FF102030", {16, 32, 48}}, {"#100000000", {255, 255, 255}},
        {"x12#", {0, 0, 18}},        {"#nothing", {0, 0, 0}},
        {"FF8000", fallback},        {"", fallback},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(GetColorAttribute(MakeAttributes({{"c", text}}), "c", fallback), color) << text;
}

TEST(AttributeReadersTest, WordsSelectResponseCurvesAndParameterTypes)
{
    // The numeric codes are pinned, so renumbering the enumerators fails here. Words are
    // case-sensitive: Exp gives the same code 6 as an empty word.
    const std::pair<const char*, int> curves[] = {
        {"log3", 0},   {"log2", 1},  {"log1", 2},  {"square_root", 4}, {"log", 5}, {"exp", 7},
        {"square", 8}, {"exp1", 10}, {"exp2", 11}, {"exp3", 12},       {"Exp", 6}, {"", 6},
    };
    for (const auto& [word, code] : curves)
        EXPECT_EQ(static_cast<int>(ReadResponseCurveType(MakeAttributes({{"c", word}}), "c")), code) << word;

    const auto types = MakeAttributes({{"b", "boolean"}, {"i", "integer"}, {"e", "enumeration"}});
    EXPECT_EQ(ReadParamType(types, "b"), EParamType::Boolean);
    EXPECT_EQ(ReadParamType(types, "i"), EParamType::Integer);
    EXPECT_EQ(ReadParamType(types, "e"), EParamType::Integer);
    EXPECT_EQ(ReadParamType(types, "absent"), EParamType::Real);
}

TEST(FilePathAttributeTest, AlwaysLandsBehindTheFolder)
{
    const auto attributes = MakeAttributes({{"relative", "a//b.png"},
                                            {"absolute", "/b.png"},
                                            {"back", "a/../b/./c.png"},
                                            {"out", "a/../../secret/b.png"}});

    EXPECT_EQ(GetFilePathAttribute(attributes, "relative", R"(C:\skin)"), R"(C:\skin\a\b.png)");
    EXPECT_EQ(GetFilePathAttribute(attributes, "absolute", R"(C:\skin\)"), R"(C:\skin\b.png)");
    EXPECT_EQ(GetFilePathAttribute(attributes, "relative", ""), R"(a\b.png)");
    EXPECT_EQ(GetFilePathAttribute(attributes, "absent", R"(C:\skin)"), std::nullopt);

    // Steps back inside the folder are taken; those that leave it stay, so that the path names no file to read.
    EXPECT_EQ(GetFilePathAttribute(attributes, "back", R"(C:\skin)"), R"(C:\skin\b\c.png)");
    // Once a path leaves the folder it is kept whole; even the first step back, which alone would
    // stay inside, is not resolved.
    EXPECT_EQ(GetFilePathAttribute(attributes, "out", R"(C:\skin)"), R"(C:\skin\a\..\..\secret\b.png)");
}

struct SkinFileLocatorTest : testing::Test
{
    SkinFileLocatorTest() { locator.GetPublicState().rootFolder = folder.GetPath(); }

    void Create(const char* name)
    {
        folder.Write(name, "");
        // An earlier search may have stored this path as missing; without clearing, the new file
        // would stay unseen.
        locator.ClearFileExistenceCache();
    }

    static Core::CCharString NameOf(const CSkinFileLocator::OptionalPath& path)
    {
        return path ? path->GetFileName() : "none";
    }

    Testing::CTempFolder folder;
    CSkinFileLocator locator;
    const Containers::CNamedAttributes attributes = MakeAttributes({{"image", "k.png"}, {"image_hover", "h.png"}});
};

TEST_F(SkinFileLocatorTest, AnAttributeNamedInFullNeedsNoFile)
{
    EXPECT_EQ(NameOf(locator.GetJoinedFilePathAttribute(attributes, {"image", nullptr, "_hover"})), "h.png");
    EXPECT_EQ(NameOf(locator.GetFilePathAttributeVariant(attributes, "image", "_hover", "_x")), "h.png");
    // There is no image_down attribute, so the file of image is used with _x put before its
    // extension. The folder is empty, so the result is not checked against the disk.
    EXPECT_EQ(NameOf(locator.GetFilePathAttributeVariant(attributes, "image", "_down", "_x")), "k_x.png");
    EXPECT_EQ(NameOf(locator.FindFilePathByTruncatedNameParts(attributes, {"image", "_hover"})), "h.png");
    EXPECT_EQ(NameOf(locator.FindFilePathByNameParts(attributes, {"image", "_hover"})), "none");
}

TEST_F(SkinFileLocatorTest, EachMoreSpecificImageWins)
{
    const auto find = [&] {
        return NameOf(locator.FindFilePathByTruncatedNameParts(attributes, {"image", "_hover", "_down"}));
    };
    EXPECT_EQ(find(), "none");
    // Earlier files stay in place, so each new one must beat all before it. A name from
    // image_hover beats one built from image with the same parts, but k_hover_down.png beats h.png
    // because it covers one part more.
    for (const char* name : {"k.png", "k_hover.png", "h.png", "k_hover_down.png", "h_down.png"})
    {
        Create(name);
        EXPECT_EQ(find(), name);
    }
}

TEST_F(SkinFileLocatorTest, EachMoreSpecificMaskWins)
{
    const auto find = [&](const CSkinFileLocator::NameParts& suffixes) {
        return NameOf(locator.FindFilePathByNamePartsAndSuffixes(attributes, {"image", "_down"}, suffixes));
    };
    Create("k.png");
    EXPECT_EQ(find({}), "none");
    EXPECT_EQ(find({"_mouse", "_mask"}), "none");
    // A name part outranks an optional suffix: k_down_mask.png beats k_mouse_mask.png. The last
    // suffix is never dropped, which is why k.png alone gave none.
    for (const char* name : {"k_mask.png", "k_mouse_mask.png", "k_down_mask.png", "k_down_mouse_mask.png"})
    {
        Create(name);
        EXPECT_EQ(find({"_mouse", "_mask"}), name);
    }
}

TEST_F(SkinFileLocatorTest, AsksTheDiskOncePerPathUntilCleared)
{
    const Core::CFilePath early = folder.Write("early.png", "");
    const Core::CFilePath late = folder.GetPath("late.png");
    EXPECT_TRUE(locator.CheckFileExists(early));
    EXPECT_FALSE(locator.CheckFileExists(late));

    // The files swap roles on disk, which shows that both answers, found and missing, are
    // remembered.
    System::RemoveFile(early);
    folder.Write("late.png", "");
    EXPECT_TRUE(locator.CheckFileExists(early));
    EXPECT_FALSE(locator.CheckFileExists(late));

    locator.ClearFileExistenceCache();
    EXPECT_FALSE(locator.CheckFileExists(early));
    EXPECT_TRUE(locator.CheckFileExists(late));
}

TEST_F(SkinFileLocatorTest, ThePublicStateIsStoredUnderTwoKeys)
{
    const std::string keys = R"(rootFilePath="C:\skin\" currentFile="C:\skin\a.xml")";
    EXPECT_TRUE(Testing::FromXml("<R " + keys + "/>", locator.GetPublicState()));
    EXPECT_EQ(locator.GetPublicState().rootFolder, R"(C:\skin\)");
    EXPECT_THAT(Testing::ToXml(locator.GetPublicState()), testing::HasSubstr(keys));
    EXPECT_FALSE(Testing::FromXml(R"(<R currentFile="b.xml" />)", locator.GetPublicState()));
}
} // namespace
} // namespace Nuvrel::AppEngine
