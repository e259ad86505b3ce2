/*
 * Tests cursors, colours, private fonts and the activation context against the system itself, by
 * asking Windows whether a handle, a font family or a window class exists. Several tests share
 * state of the whole process: the one resources manager, the fonts added to the process and the
 * variable TMP, which the tests that redirect it set back. Temporary folders hold the files that
 * are loaded and show which copies are left. One test runs a second thread that renames font files
 * while the first one adds them.
 */
#include "foundation/system/FileLoad.h"
#include "foundation/system/Files.h"
#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "gui/resources/ActivationContext.h"
#include "gui/resources/Cursors.h"
#include "gui/resources/OpenHandCursor.h"
#include "gui/resources/PrivateFonts.h"
#include "gui/resources/ResourcesManager.h"
#include "gui/resources/SystemColors.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/RenamedFont.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace Nuvrel::GUI
{
namespace
{

/// Nothing if the handle is not, or no longer, a cursor.
std::optional<Core::C2DPoint> GetHotSpot(HCURSOR cursor)
{
    ICONINFO info{};
    // Fails for a destroyed cursor, which is how the tests below see that a handle has been freed.
    if (!GetIconInfo(cursor, &info))
    {
        return std::nullopt;
    }
    // GetIconInfo makes new bitmaps that the caller must delete; these owners do so on return. The
    // colour bitmap is null for a cursor in black and white.
    const Graphics::TGdiObject<HBITMAP> copies[] = {Graphics::TGdiObject<HBITMAP>(info.hbmMask),
                                                    Graphics::TGdiObject<HBITMAP>(info.hbmColor)};
    return Core::C2DPoint(static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot));
}

TEST(ResourcesTest, CursorKindsNameTheSystemsCursors)
{
    const std::pair<ECursorKind, LPCTSTR> cases[] = {{ECursorKind::Arrow, IDC_ARROW},
                                                     {ECursorKind::SizeVertical, IDC_SIZENS},
                                                     {ECursorKind::SizeUpRight, IDC_SIZENESW},
                                                     {ECursorKind::IBeam, IDC_IBEAM}};
    for (const auto& [kind, name] : cases)
    {
        // Without an instance LoadCursor returns the system's shared cursor, so equal handles mean
        // the same cursor.
        EXPECT_EQ(CreateSystemCursor(kind)->GetHandle(), LoadCursor(nullptr, name));
    }
    // Values that name no kind, above the range or below it, give an empty result instead of some
    // default cursor.
    EXPECT_FALSE(CreateSystemCursor(static_cast<ECursorKind>(14)));
    EXPECT_FALSE(CreateSystemCursor(static_cast<ECursorKind>(-1)));
}

TEST(ResourcesTest, OpenHandIsLoadedOnceAndOutlivesItsUsers)
{
    // Only the bare handle is kept past this statement. The lines below need it to be still valid
    // and to be handed out again.
    const HCURSOR first = CreateSystemCursor(ECursorKind::OpenHand)->GetHandle();

    EXPECT_EQ(GetSystemCursorHandle(ECursorKind::OpenHand), first);
    EXPECT_EQ(GetHotSpot(first), Core::C2DPoint(15, 15));
}

TEST(ResourcesTest, LoadingTheEmbeddedCursorLeavesNoFileBehind)
{
    const Testing::CTempFolder folder;
    char previous[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", previous, MAX_PATH);
    // The system looks at TMP first when it picks the folder for temporary files, so anything left
    // by the load would show up in this empty folder.
    SetEnvironmentVariableA("TMP", folder.GetPath().GetCString());

    const CCursor cursor(LoadEmbeddedCursor(ECursorKind::OpenHand));

    SetEnvironmentVariableA("TMP", previous);
    EXPECT_TRUE(cursor.GetHandle());
    EXPECT_TRUE(folder.List().empty());
}

TEST(ResourcesTest, CursorFileIsLoadedOnceAndFreedWithItsLastUser)
{
    const Testing::CTempFolder folder;
    const Core::CFilePath path = folder.Write("hand.cur", MakeOpenHandCursorFile());
    CResourcesManager& resources = CResourcesManager::Instance();

    const HCURSOR handle = resources.GetCursorFromFile(path)->GetHandle();
    // With the file gone, the second request can be met only from what the manager has kept.
    System::RemoveFile(path);
    std::unique_ptr<CCursor> user = resources.GetCursorFromFile(path);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetHandle(), handle);

    // The manager forgets the cursor, so the path finds nothing any more, but the user still holds
    // its share and the handle stays valid.
    resources.Clear(false);
    EXPECT_FALSE(resources.GetCursorFromFile(path));
    EXPECT_TRUE(GetHotSpot(handle));

    // The last share goes here, and the cursor must be destroyed with it.
    user.reset();
    EXPECT_FALSE(GetHotSpot(handle));
    EXPECT_FALSE(resources.GetCursorFromFile(nullptr));
}

TEST(ResourcesTest, SystemColorsComeFromTheTheme)
{
    const auto get = [](ESystemColor kind) { return Graphics::ToColorRef(GetSystemColor(kind)); };

    EXPECT_EQ(get(ESystemColor::WindowText), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(get(ESystemColor::WindowBackground), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(get(ESystemColor::TextBackground), GetSysColor(COLOR_WINDOW));
    // A value outside the known kinds gives black.
    EXPECT_EQ(get(static_cast<ESystemColor>(3)), RGB(0, 0, 0));
}

TEST(ResourcesTest, PrivateFontIsKnownUntilItIsRemoved)
{
    const Testing::CTempFolder folder;
    const Testing::CTempFolder temporary;
    const Testing::CRenamedFont unknown;
    const Core::CFilePath font = folder.Write("skin.ttf", unknown.file);
    char previous[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", previous, MAX_PATH);
    SetEnvironmentVariableA("TMP", temporary.GetPath().GetCString());

    // A file that is no font is refused, and the folder for copies must be empty again afterwards.
    EXPECT_FALSE(AddPrivateFont(folder.Write("broken.ttf", "no font")));
    EXPECT_TRUE(temporary.List().empty());
    EXPECT_TRUE(AddPrivateFont(font));
    EXPECT_TRUE(Testing::HasFontFamily(unknown.family.c_str()));
    EXPECT_EQ(temporary.List().size(), 1u) << "The system reads the fonts from a copy";
    EXPECT_TRUE(RemovePrivateFont(font));
    EXPECT_FALSE(Testing::HasFontFamily(unknown.family.c_str()));
    EXPECT_TRUE(temporary.List().empty());
    // The first removal has used up the entry, so a second one for the same path fails.
    EXPECT_FALSE(RemovePrivateFont(font));
    SetEnvironmentVariableA("TMP", previous);
}

TEST(ResourcesTest, APrivateFontIsTheFileThatWasCheckedThoughAnotherTakesItsPlaceMeanwhile)
{
    const Testing::CTempFolder folder;
    const Testing::CRenamedFont own('Q');
    const Testing::CRenamedFont large('X');
    const Core::CFilePath font = folder.Write("skin/font.ttf", own.file);
    const Core::CFilePath ownAside = folder.GetPath("skin/own.ttf");
    // Too long for the budget of the loads below, which the skin's own font fits.
    const auto budget = static_cast<std::int64_t>(own.file.size() + 1000);
    // The padding puts the file over the budget whatever the size of the skin's font. If that has
    // 5000 bytes, the budget is 6000 and this file has 5000 plus the large font itself, which
    // needs only to exceed 1000.
    const Core::CFilePath largeAside = folder.Write("skin/large.ttf", large.file + std::string(own.file.size(), '\0'));
    // If the family were known already, the loop below would take it for an added font at once.
    ASSERT_FALSE(Testing::HasFontFamily(large.family.c_str()));

    // The font's name leads by turns to the skin's own font and to the large one.
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        // Without flags MoveFileEx does not replace an existing file, so a move that fails,
        // perhaps because the font is open, cannot destroy either font. Failures are ignored
        // because the next round of the four moves sets the names right again.
        const auto move = [](const Core::CFilePath& from, const Core::CFilePath& to) {
            MoveFileExA(from.GetCString(), to.GetCString(), 0);
        };
        while (!stop)
        {
            move(font, ownAside);
            move(largeAside, font);
            move(font, largeAside);
            move(ownAside, font);
        }
    });
    int added = 0;
    bool largeAdded = false;
    // Whether a swap falls between check and use is a matter of timing, so the attempt is repeated
    // for up to three seconds, or until the wrong font has got in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!largeAdded && std::chrono::steady_clock::now() < deadline)
    {
        // Made anew in each round, with the full budget.
        const System::CFileLoad load(folder.GetPath("skin"), budget);
        if (AddPrivateFont(font))
        {
            ++added;
            // Must be asked before the removal, which would take the family away again.
            largeAdded = Testing::HasFontFamily(large.family.c_str());
            RemovePrivateFont(font);
        }
    }
    stop = true;
    // The thread uses local variables by reference, so it has to end before they do.
    swapper.join();
    // Without this the test would also pass if no font had ever been added.
    EXPECT_GT(added, 0);
    EXPECT_FALSE(largeAdded) << "after " << added << " fonts added";
}

TEST(ResourcesTest, CommonControlsWorkWithoutAManifestAndTheLastErrorSurvivesTheContext)
{
    // The context is entered and left between this call and the check, so both its constructor and
    // its destructor must preserve the value.
    SetLastError(ERROR_ACCESS_DENIED);
    {
        const CScopedActivationContext context;
    }
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});

    InitializeCommonControls();
    WNDCLASSA description{};
    EXPECT_TRUE(GetClassInfoA(nullptr, WC_TABCONTROLA, &description));
    EXPECT_EQ(FindSystemFunctionAddress("comctl32.dll", "NoSuchFunction"), nullptr);
}

} // namespace
} // namespace Nuvrel::GUI
