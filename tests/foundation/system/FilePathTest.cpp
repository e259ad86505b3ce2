/*
 * Tests path handling as plain text: splitting, joining, normalizing, and changing between
 * absolute and relative. Most tests run tables of paths through one or two operations and compare
 * the exact result, separators included. The paths need not exist, since nothing here creates or
 * opens a file.
 */
#include "foundation/system/FilePath.h"

#include <gmock/gmock.h>

namespace Nuvrel::Core
{
namespace
{

TEST(FilePath, SplitsIntoItsParts)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* fileName;
        const char* baseName;
        const char* extension;
        const char* withSuffix;
    };
    // A dot in a folder name starts no extension, and the last dot of a file name counts. With
    // separators at the end, the file name is still found, but the extension is empty. The suffix
    // goes in only where there is an extension; otherwise the path stays unchanged.
    const Case cases[] = {
        {R"(C:\a\b.tar.gz)", R"(C:\a\)", "b.tar.gz", "b.tar", ".gz", R"(C:\a\b.tar_x.gz)"},
        {R"(C:\a.b\c)", R"(C:\a.b\)", "c", "c", "", R"(C:\a.b\c)"},
        {R"(C:\a\b.c\\)", R"(C:\a\b.c\\)", "b.c", "b", "", R"(C:\a\b.c\\)"},
        {".preset", "", ".preset", "", ".preset", "_x.preset"},
        {R"(\)", R"(\)", "", "", "", R"(\)"},
        {"", "", "", "", "", ""},
    };
    for (const Case& expected : cases)
    {
        SCOPED_TRACE(expected.path);
        CFilePath path = expected.path;
        EXPECT_EQ(path.GetFolder(), expected.folder);
        EXPECT_EQ(path.GetFileName(), expected.fileName);
        EXPECT_EQ(path.GetBaseName(), expected.baseName);
        EXPECT_EQ(path.GetExtension(), expected.extension);
        // Changes the path, so it has to follow the getters.
        path.InsertBeforeExtension("_x");
        EXPECT_EQ(path, expected.withSuffix);
    }
}

TEST(FilePath, NormalizesAndGoesUp)
{
    struct Case
    {
        const char* path;
        const char* normalized;
        const char* parent;
    };
    // Repeated separators shrink to one, except that two are kept at the start of a network path.
    // The parent ends in a separator if the path did: "C:/a/b//" gives C:\a\, while a path ending
    // in c gives no trailing one.
    const Case cases[] = {
        {R"(C:/a//b\\c)", R"(C:\a\b\c)", R"(C:\a\b)"},
        {"C:/a/b//", R"(C:\a\b\)", R"(C:\a\)"},
        {"///server//share", R"(\\server\share)", R"(\\server)"},
        {"/a/b", R"(\a\b)", R"(\a)"},
        {"file.txt", "file.txt", ""},
        {"folder/", R"(folder\)", ""},
        {"", "", ""},
    };
    for (const Case& expected : cases)
    {
        CFilePath normalized = expected.path;
        // Starts from the path as written, which shows that going up normalizes by itself.
        CFilePath parent = expected.path;
        normalized.Normalize();
        parent.RemoveLastComponent();
        EXPECT_EQ(normalized, expected.normalized);
        EXPECT_EQ(parent, expected.parent);
    }
}

TEST(FilePath, OnlyDriveAndNetworkPathsAreAbsolute)
{
    for (const char* path : {R"(C:\a)", R"(\\s)"})
    {
        EXPECT_TRUE(CFilePath(path).IsAbsolute()) << path;
    }
    // Something has to follow the drive and its backslash, or the two backslashes. A forward slash
    // does not count before normalizing.
    for (const char* path : {R"(C:\)", "C:/a", "C:ab", R"(\\)", R"(\abc)", ""})
    {
        EXPECT_FALSE(CFilePath(path).IsAbsolute()) << path;
    }
}

TEST(FilePath, JoinsWithOneSeparator)
{
    CFilePath path = CFilePath() / "a" / R"(b\)" / "c";
    // The argument is the object being changed, so a\b\c has to be appended completely even while
    // it grows.
    path.AppendComponent(path);
    path.ToForwardSlashes();
    EXPECT_EQ(path, "a/b/c/a/b/c");
}

TEST(FilePath, GoesBetweenAbsoluteAndRelative)
{
    CFilePath path = R"(Skins\X.xml)";
    EXPECT_TRUE(path.MakeAbsolute("C:/Data/"));
    // The path is absolute by now, so the call reports false and changes nothing.
    EXPECT_FALSE(path.MakeAbsolute(R"(D:\)"));
    EXPECT_EQ(path, R"(C:\Data\Skins\X.xml)");

    // C:\Dat is the start of the text but not a whole folder name, so it is no base for C:\Data.
    // Upper and lower case make no difference, as the next line shows.
    EXPECT_FALSE(path.MakeRelative(R"(C:\Dat)"));
    EXPECT_TRUE(path.MakeRelative("c:/DATA/"));
    EXPECT_EQ(path, R"(Skins\X.xml)");

    path = "D:/x";
    EXPECT_FALSE(path.MakeRelative(R"(C:\Data)"));
    // Even the failed call has normalized the separator.
    EXPECT_EQ(path, R"(D:\x)");
}

TEST(FilePath, ResolvesDotStepsThatStayInside)
{
    // A step back cancels the component before it: a/b/../../c loses b, then a, and leaves c.
    // Names that merely contain dots, such as ..a, are ordinary.
    const std::pair<const char*, const char*> inside[] = {
        {"a/./b/../c.png", R"(a\c.png)"}, {"a/b/../../c", "c"},    {R"(.\a\)", R"(a\)"}, {"a/..", ""},
        {"..a/b..", R"(..a\b..)"},        {R"(\a\..\b)", R"(\b)"},
    };
    for (const auto& [written, resolved] : inside)
    {
        CFilePath path = written;
        EXPECT_TRUE(path.ResolveDotSteps()) << written;
        EXPECT_EQ(path, resolved) << written;
    }

    // These step out of the start or contain a component of dots and spaces that is neither . nor
    // .. exactly. They are refused with the steps still in place and just the separators
    // normalized.
    for (const char* outside :
         {"..", "../a", "a/../../a", R"(a\..\..\..\secret.png)", "a/.../b", "a/. ./b", R"(\..\a)"})
    {
        CFilePath path = outside;
        CFilePath normalized = outside;
        normalized.Normalize();
        EXPECT_FALSE(path.ResolveDotSteps()) << outside;
        EXPECT_EQ(path, normalized) << outside;
    }
}

} // namespace
} // namespace Nuvrel::Core
