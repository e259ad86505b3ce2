/*
 * Tests the XML document that implements the read and write streams, in its three layouts: values
 * as attributes, as elements named after the value, or as elements named after the type. Most
 * tests either write values and compare the exact text, or load a text and read values from it
 * with ExpectValue. The rest cover number formatting, character encodings, malformed input, and
 * the limits on nesting and names. A document that failed to load stays unusable until it loads
 * another text or is reset, and several tests depend on that.
 */
#include "foundation/serialization/xml/XmlDataObject.h"

#include "foundation/serialization/MemDataObject.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/StoredValue.h"
#include "foundation/serialization/xml/XmlNumbers.h"
#include "foundation/serialization/xml/XmlScreening.h"
#include "support/foundation/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numeric>

namespace Nuvrel::Serialization
{
namespace
{
using Core::CCharString;

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Saved text has the root right after this, while a saved file puts a CR LF between the two.
const std::string Declaration = R"(<?xml version="1.0" encoding="utf-8" ?>)";

// Uses EXPECT because the ASSERT macros return without a value and so do not compile in a function
// that has a result.
std::string TextOf(const CXmlDataObject& document)
{
    CCharString text;
    EXPECT_TRUE(document.SaveToText(text));
    return text.GetCString();
}

std::string Repeat(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Compares even after a failed read; the value is then normally the empty or zero one. T has to be
// named for texts, so that the literal is converted to a CCharString and compared by content, not
// by address.
template <class T>
void ExpectValue(const IReadDataStream& stream, const char* name, const T& expected)
{
    T value{};
    EXPECT_TRUE(ReadValue(stream, name, value)) << name;
    EXPECT_EQ(value, expected) << name;
}

/// Writes a value of each kind, then itself again as an object. Reading checks that everything came back.
class CEveryKind final : public ISerializable
{
public:
    explicit CEveryKind(int levels) : levels(levels)
    {
        // Fills in the characters 1 to 255. Zero is left out because it would end the string
        // passed on by c_str(); the byte array below does include it.
        std::iota(allCharacters.begin(), allCharacters.end(), '\1');
        for (int i = 0; i < 256; ++i)
            allBytes.push_back(static_cast<std::byte>(i));
    }

    bool Serialize(IWriteDataStream& stream) const override
    {
        bool written = stream.WriteString("all", allCharacters.c_str());
        // Uses &= so that the remaining texts are written even after one has failed.
        for (const auto& [name, text] : awkwardTexts)
            written &= stream.WriteString(name, text);
        // The nested object has one level less, and level 0 writes none, which ends the recursion.
        // CEveryKind(2) thus gives three objects, one inside the other.
        return written && stream.WriteData("data", allBytes) && stream.WriteData("noData", {}) &&
               stream.WriteDouble("double", -0.1) && stream.WriteDouble("silence", -Infinity) &&
               stream.WriteFloat("float", 1.0f / 3) && stream.WriteInt("int", INT_MIN) &&
               stream.WriteBool("bool", true) && (levels == 0 || stream.WriteObject("inner", CEveryKind(levels - 1)));
    }

    // Changes no member: what is read is compared with what this object would write. The reader
    // therefore needs the same number of levels as the writer. The result reports just the nested
    // object; the other mismatches are reported by the expectations.
    bool DeSerialize(const IReadDataStream& stream) override
    {
        ExpectValue<CCharString>(stream, "all", allCharacters);
        for (const auto& [name, text] : awkwardTexts)
            ExpectValue<CCharString>(stream, name, text);
        ExpectValue(stream, "double", -0.1);
        ExpectValue(stream, "silence", -Infinity);
        ExpectValue(stream, "float", 1.0f / 3);
        ExpectValue(stream, "int", INT_MIN);
        ExpectValue(stream, "bool", true);

        std::vector<std::byte> data;
        EXPECT_TRUE(stream.ReadData("data", data) && data == allBytes);
        // data still holds the 256 bytes of the line above, so this also shows that reading an
        // empty value clears the vector.
        EXPECT_TRUE(stream.ReadData("noData", data) && data.empty());
        return levels == 0 || ReadObject(stream, "inner", CEveryKind(levels - 1));
    }

private:
    // Texts that an XML writer or parser could alter: a byte outside ASCII, spaces and line ends
    // at the edges, text that looks like a character reference but is meant literally, and marks
    // that would end a CDATA section, open a comment or close an attribute.
    static constexpr std::pair<const char*, const char*> awkwardTexts[] = {
        {"empty", ""},
        {"latin", "caf\xE9"},
        {"spaces", "  a  b\r\n "},
        {"references", "&#x41; &#65; &amp; &#x<b> &#x"},
        {"markup", "]]><!-- \"'"},
    };

    int levels;
    // Sized here and overwritten in the constructor. With braces instead of parentheses this would
    // be a string of two characters.
    std::string allCharacters = std::string(255, ' ');
    std::vector<std::byte> allBytes;
};

TEST(XmlDataObject, EveryKindSurvivesTextAndFileInEveryLayout)
{
    const Testing::CTempFolder folder;
    for (const EXmlLayout layout : {EXmlLayout::Attributes, EXmlLayout::Elements, EXmlLayout::TypedElements})
    {
        SCOPED_TRACE(static_cast<int>(layout));
        CEveryKind state(2);
        CXmlDataObject saved("Preset", layout);
        ASSERT_TRUE(state.Serialize(saved));
        EXPECT_TRUE(state.DeSerialize(saved));

        CXmlDataObject fromText("Other", layout);
        // The added zero byte shows that a buffer may include its terminator. The document was
        // created as Other, so equal texts below also prove that loading takes over the name of
        // the root.
        ASSERT_TRUE(fromText.LoadFromBuffer(TextOf(saved) + '\0'));
        EXPECT_TRUE(state.DeSerialize(fromText));
        EXPECT_EQ(TextOf(fromText), TextOf(saved));

        CXmlDataObject fromFile("Other", layout);
        ASSERT_TRUE(saved.SaveFile(folder.GetPath("a.preset")));
        ASSERT_TRUE(fromFile.LoadFile(folder.GetPath("a.preset")));
        EXPECT_TRUE(state.DeSerialize(fromFile));
    }
}

TEST(XmlDataObject, EachLayoutHasItsShapeInTheOrderOfTheLastWrites)
{
    // GUI is written first as an object and again at the end as a string, so it appears once, as a
    // string, in last place. In the same way o turns from a number into an object and stays ahead
    // of d. Objects are elements even in the Attributes layout.
    const std::pair<EXmlLayout, std::string> cases[] = {
        {EXmlLayout::Attributes, R"(<P d="AQ==" x="0.5" f="1.5" b="1" GUI="s"><o i="-7" /></P>)"},
        {EXmlLayout::Elements, "<P><o><i>-7</i></o><d>AQ==</d><x>0.5</x><f>1.5</f><b>1</b><GUI>s</GUI></P>"},
        {EXmlLayout::TypedElements,
         R"(<P><OBJECT name="o"><INTEGER name="i">-7</INTEGER></OBJECT><DATA name="d">AQ==</DATA>)"
         R"(<DOUBLE name="x">0.5</DOUBLE><FLOAT name="f">1.5</FLOAT><BOOL name="b">1</BOOL>)"
         R"(<STRING name="GUI">s</STRING></P>)"},
    };
    const TSerializerFunction object([](IWriteDataStream& stream) { return stream.WriteInt("i", -7); });
    const std::byte data[] = {std::byte{1}};

    for (const auto& [layout, expected] : cases)
    {
        CXmlDataObject document("P", layout);
        document.WriteObject("GUI", object);
        document.WriteInt("o", 1);
        document.WriteObject("o", object);
        document.WriteData("d", data);
        document.WriteDouble("x", 0.5);
        document.WriteFloat("f", 1.5f);
        document.WriteBool("b", true);
        document.WriteString("GUI", "s");
        EXPECT_EQ(TextOf(document), Declaration + expected);

        // The operands run from left to right, so the last one sees the document after the
        // removal.
        EXPECT_TRUE(document.HasValue("o") && document.RemoveValue("o") && !document.HasValue("o"));
        // Clearing removes the values but keeps the root and its name.
        document.Clear();
        EXPECT_EQ(TextOf(document), Declaration + "<P />");
    }
}

TEST(XmlNumbers, HaveTheTextsOfStoredDocuments)
{
    // Up to 17 significant digits with trailing zeros dropped, which is enough to restore a
    // double. Whole numbers such as 1e17 and -1.25e19 are written out in digits, while 1e20
    // already takes an exponent, as does 1e-5 at the small end. Negative zero and a negative NaN
    // lose their sign.
    const std::pair<double, const char*> doubles[] = {
        {44100, "44100"},
        {0.1, "0.10000000000000001"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {1e-5, "1.0000000000000001e-05"},
        {1e17, "100000000000000000"},
        {-1.25e19, "-12500000000000000000"},
        {1e20, "1e+20"},
        {-Infinity, "-inf"},
        {-std::nan(""), "nan"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(FormatXmlNumber(value), text);

    // A float gets 11 significant digits. 0.1f is really 0.100000001490..., hence the 149 at the
    // end; 1e12f is 999999995904, whose eleventh digit is a zero and is dropped.
    EXPECT_EQ(FormatXmlNumber(0.1f), "0.10000000149");
    EXPECT_EQ(FormatXmlNumber(1e12f), "9.999999959e+11");
}

TEST(XmlNumbers, ExtremesReadBackExactly)
{
    // The argument just selects the type; its value is not used.
    const auto check = []<class Real>(Real) {
        using Limits = std::numeric_limits<Real>;
        for (const Real value : {Limits::max(), Limits::lowest(), Limits::min(), Limits::denorm_min()})
        {
            Real read = 0;
            ParseXmlNumber(FormatXmlNumber(value), read);
            EXPECT_EQ(read, value);
        }
        // NaN is unequal even to itself, so it cannot go through the comparison in the loop.
        Real read = 0;
        ParseXmlNumber("nan", read);
        EXPECT_TRUE(std::isnan(read));
    };
    check(0.0);
    check(0.0f);
}

TEST(XmlDataObject, AMalformedNumberCountsAsReadAndChangesNothing)
{
    // The type of the second argument selects the conversion, and its value is what comes back if
    // the text holds no usable number. The read itself must report success in either case, because
    // the value does exist.
    const auto read = [](const char* text, auto value) {
        CXmlDataObject document("P");
        EXPECT_TRUE(document.WriteString("n", text) && ReadValue(document, "n", value)) << text;
        return value;
    };
    // Leading white space and one sign are accepted, and reading stops at the first character that
    // does not belong to the number: " +12abc" gives 12.
    EXPECT_EQ(read(" +12abc", 9), 12);
    EXPECT_EQ(read("\t-2.5e1x", 9.0), -25.0);
    // The last text is one more than the largest 32-bit int. Like the texts without digits it
    // leaves the 9 alone instead of being cut to fit.
    for (const char* const text : {"", "abc", "+-1", "2147483648"})
        EXPECT_EQ(read(text, 9), 9) << text;
    EXPECT_EQ(read("1e999", 9.0), 9.0);
    EXPECT_FALSE(read("2", false));
    EXPECT_TRUE(read("false", true));
}

TEST(XmlDataObject, ValuesWithoutTextAreEmptyButNoNumbers)
{
    CXmlDataObject document("P");
    // The attribute has three characters, but base64 comes in groups of four, so it is no valid
    // data.
    ASSERT_TRUE(document.LoadFromBuffer(R"(<P short="AQ="><child /></P>)"));

    CCharString text = "old";
    int number = 9;
    std::vector<std::byte> data(3);
    EXPECT_FALSE(document.ReadString("absent", text) || document.ReadInt("child", number));
    EXPECT_FALSE(document.ReadData("short", data));
    // The failed reads must leave the old contents of their targets untouched.
    EXPECT_TRUE(text == "old" && number == 9 && data.size() == 3);

    // An element without text counts as an empty string and as empty data, although the same
    // element was refused as a number above.
    EXPECT_TRUE(document.ReadString("child", text) && text.IsEmpty());
    EXPECT_TRUE(document.ReadData("child", data) && data.empty());
}

TEST(XmlDataObject, IsEmptyWithNeitherAttributesNorChildElements)
{
    // The first entry spells out std::pair because the type of the list cannot be deduced from
    // bare braces.
    for (const auto& [xml, empty] : {std::pair{"<P/>", true},
                                     {"<P>text</P>", true},
                                     {"<P><!-- note --></P>", true},
                                     {"<P a=''/>", false},
                                     {"<P><c/></P>", false}})
    {
        CXmlDataObject document("P");
        ASSERT_TRUE(document.LoadFromBuffer(xml)) << xml;
        EXPECT_EQ(document.IsEmpty(), empty) << xml;
    }
    EXPECT_TRUE(CMemDataObject().IsEmpty());
}

TEST(XmlDataObject, AcceptsWhatAnEditorAdds)
{
    const Testing::CTempFolder folder;
    // Besides the byte order mark, the document type and the comment, the text holds marks that
    // must not be taken for tags: an element name inside the comment, an end tag inside CDATA and
    // a "/>" inside an attribute value.
    const auto path = folder.Write("a.xml", "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!DOCTYPE P>\r\n<!-- <open> -->\r\n"
                                            "<P><a>1\r\n2\r3</a><b><![CDATA[</b>&#]]></b><c x='>/'></c></P>\r\n");
    CXmlDataObject document("P", EXmlLayout::Elements);
    ASSERT_TRUE(document.LoadFile(path));
    // XML turns CR LF and a lone CR into LF, so both line ends arrive as \n.
    ExpectValue<CCharString>(document, "a", "1\n2\n3");
    ExpectValue<CCharString>(document, "b", "</b>&#");
}

TEST(XmlDataObject, WritesUtf8AndStillReadsTheSingleByteTextsOfEarlierFiles)
{
    const Testing::CTempFolder folder;
    CXmlDataObject written("P");
    written.WriteString("name", "Caf\xE9");
    EXPECT_EQ(TextOf(written), Declaration + "<P name=\"Caf\xC3\xA9\" />");
    ASSERT_TRUE(written.SaveFile(folder.GetPath("a.preset")));
    EXPECT_EQ(folder.Read("a.preset"), Declaration + "\r\n<P name=\"Caf\xC3\xA9\" />\r\n");

    // Well-formed UTF-8 is converted to the single-byte code page, where the euro sign is the byte
    // 80 and a character without a place becomes a question mark. The second text is not
    // well-formed, since E9 lacks its following bytes, so its bytes are taken as they are.
    const std::pair<std::string, const char*> cases[] = {
        {TextOf(written), "Caf\xE9"},
        {"<P name='Caf\xE9' />", "Caf\xE9"},
        {"\xEF\xBB\xBF<P name='\xE2\x82\xAC 5' />", "\x80 5"},
        {"<P name='\xE6\x97\xA5' />", "?"},
    };
    for (const auto& [text, name] : cases)
    {
        CXmlDataObject document("P");
        ASSERT_TRUE(document.LoadFromBuffer(text)) << text;
        ExpectValue<CCharString>(document, "name", name);
    }
    CXmlDataObject fromFile("P");
    ASSERT_TRUE(fromFile.LoadFile(folder.Write("old.preset", "<P name='Caf\xE9'/>")));
    ExpectValue<CCharString>(fromFile, "name", "Caf\xE9");
}

TEST(XmlDataObject, AValueNamedTwiceReadsAsTheFirstUntilThatIsRemoved)
{
    // The Attributes layout is left out because XML forbids two attributes of one name, and such a
    // text does not load. The typed text begins with a nameless element, which must not be found
    // under the empty name below.
    const std::pair<EXmlLayout, std::string> cases[] = {
        {EXmlLayout::Elements, "<P><v>1</v><w>3</w><v>2</v></P>"},
        {EXmlLayout::TypedElements,
         R"(<P><INTEGER>0</INTEGER><INTEGER name="v">1</INTEGER><INTEGER name="w">3</INTEGER>)"
         R"(<INTEGER name="v">2</INTEGER></P>)"},
    };
    for (const auto& [layout, text] : cases)
    {
        SCOPED_TRACE(text);
        CXmlDataObject document("P", layout);
        // Written before the load to show that loading discards the earlier contents; otherwise 9
        // could be read.
        document.WriteInt("v", 9);
        ASSERT_TRUE(document.LoadFromBuffer(text));
        ExpectValue(document, "v", 1);
        EXPECT_TRUE(document.RemoveValue("v"));
        ExpectValue(document, "v", 2);
        // Replaces the remaining 2 in place of adding another v, as the first v of the document is
        // the one that gets read.
        EXPECT_TRUE(document.WriteInt("v", 4));
        ExpectValue(document, "v", 4);
        ExpectValue(document, "w", 3);
        EXPECT_FALSE(document.HasValue(""));
    }
}

TEST(XmlDataObject, AFailedLoadLeavesNothingToReadWriteOrSave)
{
    const Testing::CTempFolder folder;
    const auto path = folder.Write("old.preset", "old");
    // No root element, wrong or missing end tags, an unfinished attribute, a repeated attribute,
    // or something left over after the root.
    for (const char* const text : {"", "text", "<?xml version=\"1.0\"?>", "<P a=\"1\"><b></c></P>", "<P a=\"1\">",
                                   "<P a=\"1", "<P a=\"1\" a=\"2\" />", "<P a=\"1\" /></P>", "<P a=\"1\" /><b"})
    {
        CXmlDataObject document("P");
        document.WriteInt("a", 1);
        EXPECT_FALSE(document.LoadFromBuffer(text)) << text;

        CCharString saved;
        // Every operand has to be false, so none is skipped by short-circuiting when the test
        // passes.
        EXPECT_FALSE(document.HasValue("a") || document.WriteInt("a", 1) || document.RemoveValue("a")) << text;
        EXPECT_FALSE(document.SaveToText(saved) || document.SaveFile(path)) << text;

        // Makes the document usable again, with a new root and without the former value.
        document.ResetDocument("Q");
        EXPECT_EQ(TextOf(document), Declaration + "<Q />");
    }
    // The refused saves above must not even have truncated the file that was there.
    EXPECT_EQ(folder.Read("old.preset"), "old");
}

TEST(XmlDataObject, FilesAreIndentedAndFailuresReported)
{
    const Testing::CTempFolder folder;
    CXmlDataObject document("P", EXmlLayout::Elements);
    document.WriteInt("a", 1);

    ASSERT_TRUE(document.SaveFile(folder.GetPath("a.xml")));
    EXPECT_EQ(folder.Read("a.xml"), Declaration + "\r\n<P>\r\n    <a>1</a>\r\n</P>\r\n");
    EXPECT_FALSE(document.SaveFile(folder.GetPath("absent/a.xml")));
    EXPECT_FALSE(document.LoadFile(folder.GetPath("absent.xml")));
    // A file that cannot be opened counts as a failed load, so the value written at the start is
    // gone as well.
    EXPECT_FALSE(document.HasValue("a"));
}

TEST(XmlDataObject, RefusesDeepNestingHoweverItIsDisguised)
{
    const auto loads = [](const std::string& text) { return CXmlDataObject("P").LoadFromBuffer(text); };
    // The limit itself is still allowed, and the root counts as one level.
    EXPECT_TRUE(loads(Repeat("<a>", MaxXmlDepth) + Repeat("</a>", MaxXmlDepth)));
    EXPECT_FALSE(loads(Repeat("<a>", MaxXmlDepth + 1) + Repeat("</a>", MaxXmlDepth + 1)));

    // Each opens an element and seems to close it. Let through, they would overflow the stack.
    for (const char* const level : {"<a><!-- > </a> -->", "<a><![CDATA[></a>]]>", "<a b='/>'>", "<a>&#x</a>x41;",
                                    "<a b='&#x'/>x41;'>", "<a><?xml version='></a>'?>", "<a><!x </a>"})
        EXPECT_FALSE(loads(Repeat(level, 200'000))) << level;
}

TEST(XmlDataObject, TheDeepestDocumentCanBeReadAndSavedAgain)
{
    // A nested object takes two elements, Item0 and value. Together with the root and the
    // innermost Item0 this makes 2 * objects + 2 levels, which for an even limit is exactly the
    // limit: with 100, 49 objects give 100.
    constexpr int objects = (MaxXmlDepth - 1) / 2;
    const std::string text = R"(<P ItemsCount="1" ItemName0="n">)" +
                             Repeat(R"(<Item0 type="0"><value ItemsCount="1" ItemName0="n">)", objects) +
                             R"(<Item0 type="1" value="AQ==" />)" + Repeat("</value></Item0>", objects) + "</P>";
    CXmlDataObject loaded("P");
    CXmlDataObject saved("P");
    CMemDataObject state;
    ASSERT_TRUE(loaded.LoadFromBuffer(text) && state.DeSerialize(loaded) && state.Serialize(saved));
    EXPECT_EQ(TextOf(saved), Declaration + text);

    // The whole state below one more element would be a level too deep. The refusal must leave the
    // document in a condition that can be saved and loaded, which the next line checks.
    EXPECT_FALSE(saved.WriteObject("oneMore", state));
    EXPECT_TRUE(loaded.LoadFromBuffer(TextOf(saved)));
}

TEST(XmlDataObject, RefusesANameThatWouldBreakTheDocument)
{
    CXmlDataObject document("P");
    // Names become tag or attribute names in this layout, so they must be valid in XML: not empty,
    // without spaces and not starting with a digit. The last one would smuggle in an attribute of
    // its own.
    for (const char* const name : {"", "a b", "1a", "a=\"1\" b"})
        EXPECT_FALSE(document.WriteInt(name, 1) || document.WriteObject(name, CMemDataObject())) << name;
    EXPECT_EQ(TextOf(document), Declaration + "<P />");
    // Here the name is the text of an attribute, where a space does no harm.
    EXPECT_TRUE(CXmlDataObject("P", EXmlLayout::TypedElements).WriteInt("a b", 1));
}
} // namespace
} // namespace Nuvrel::Serialization
