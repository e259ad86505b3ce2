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

namespace Nuvrel::GUI
{
namespace
{

/// Nothing if the handle is not, or no longer, a cursor.
std::optional<Core::C2DPoint> GetHotSpot(HCURSOR cursor)
{
    ICONINFO info{};
    if (!GetIconInfo(cursor, &info))
    {
        return std::nullopt;
    }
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
        EXPECT_EQ(CreateSystemCursor(kind)->GetHandle(), LoadCursor(nullptr, name));
    }
    EXPECT_FALSE(CreateSystemCursor(static_cast<ECursorKind>(14)));
    EXPECT_FALSE(CreateSystemCursor(static_cast<ECursorKind>(-1)));
}

TEST(ResourcesTest, OpenHandIsLoadedOnceAndOutlivesItsUsers)
{
    const HCURSOR first = CreateSystemCursor(ECursorKind::OpenHand)->GetHandle();

    EXPECT_EQ(GetSystemCursorHandle(ECursorKind::OpenHand), first);
    EXPECT_EQ(GetHotSpot(first), Core::C2DPoint(15, 15));
}

TEST(ResourcesTest, LoadingTheEmbeddedCursorLeavesNoFileBehind)
{
    const Testing::CTempFolder folder;
    char previous[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", previous, MAX_PATH);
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
    System::RemoveFile(path);
    std::unique_ptr<CCursor> user = resources.GetCursorFromFile(path);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetHandle(), handle);

    resources.Clear(false);
    EXPECT_FALSE(resources.GetCursorFromFile(path));
    EXPECT_TRUE(GetHotSpot(handle));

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
    EXPECT_EQ(get(static_cast<ESystemColor>(3)), RGB(0, 0, 0));
}

TEST(ResourcesTest, PrivateFontIsKnownUntilItIsRemoved)
{
    const Testing::CTempFolder folder;
    const Testing::CRenamedFont unknown;
    const Core::CFilePath font = folder.Write("skin.ttf", unknown.file);

    EXPECT_FALSE(AddPrivateFont(folder.Write("broken.ttf", "no font")));
    EXPECT_TRUE(AddPrivateFont(font));
    EXPECT_TRUE(Testing::HasFontFamily(unknown.family.c_str()));
    EXPECT_TRUE(RemovePrivateFont(font));
    EXPECT_FALSE(Testing::HasFontFamily(unknown.family.c_str()));
    EXPECT_FALSE(RemovePrivateFont(font));
}

TEST(ResourcesTest, CommonControlsWorkWithoutAManifestAndTheLastErrorSurvivesTheContext)
{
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
