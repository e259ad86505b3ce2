/*
 * Follows fonts from their description to the GDI handle made from it, and checks who deletes that
 * handle. A description raises an event when a field really changes; a CFont makes its own handle
 * or borrows one; a CSharedFont gets its handle from a CFontManager, which counts the users of
 * equal descriptions. Handles are created on demand, so the tests ask for one before changing a
 * font.
 */
#include "graphics/text/LogicalFont.h"
#include "graphics/text/SharedFont.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/GdiObjectCounter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

// Each entry moves one field away from its default, which the tests rely on when they expect
// exactly one event and a description unlike a new one. A new field of the description needs an
// entry here to be covered.
const std::function<void(IFontDescription&)> changes[] = {
    [](auto& font) { font.SetFaceName("Face"); }, [](auto& font) { font.SetWidth(7); },
    [](auto& font) { font.SetHeight(-20); },      [](auto& font) { font.SetQuality(EFontQuality::ClearType); },
    [](auto& font) { font.SetWeight(700); },      [](auto& font) { font.SetItalic(true); },
    [](auto& font) { font.SetUnderline(true); },  [](auto& font) { font.SetStrikeOut(true); },
    [](auto& font) { font.SetEscapement(45); }};

// GetObjectType gives 0 for a handle that has been deleted.
bool IsAlive(HFONT font)
{
    return GetObjectType(font) == OBJ_FONT;
}

TEST(FontDescription, EachFieldIsAChangeOnceAndSurvivesGdi)
{
    for (const auto& change : changes)
    {
        SCOPED_TRACE(&change - changes);
        CFont font;
        const CEventCounter events(font.GetChangeEvents());
        // Makes a handle exist before the change, so that the description read back below shows
        // whether the old handle was replaced.
        font.GetHandle();
        change(font);
        change(font);
        EXPECT_EQ(events.GetCount(), 1);
        EXPECT_FALSE(FontDescriptionsEqual(font, CFontDescription()));
        EXPECT_TRUE(FontDescriptionsEqual(font, DescribeFont(font.GetHandle())));
    }
}

TEST(FontDescription, AssigningManyFieldsIsOneChange)
{
    CFontDescription source;
    for (const auto& change : changes)
    {
        change(source);
    }
    CFontDescription copy;
    CEventCounter events(copy.GetChangeEvents());
    copy.Assign(source);
    copy.Assign(source);
    EXPECT_EQ(events.TakeCount(), 1);
    EXPECT_TRUE(FontDescriptionsEqual(copy, source));

    copy.SetFaceName("FACE");
    EXPECT_FALSE(FontDescriptionsEqual(copy, source));
    copy.ResetToDefaults();
    copy.SetFaceName(nullptr);
    // NaN is unequal even to itself, so if it were stored, the comparison with a new description
    // would fail.
    copy.SetEscapement(std::nanf(""));
    EXPECT_TRUE(FontDescriptionsEqual(copy, CFontDescription()));
}

TEST(FontDescription, GdiGetsAShortFaceNameAndTenthsOfADegree)
{
    CFontDescription description;
    description.SetFaceName(std::string(40, 'x').c_str());
    description.SetEscapement(-90);
    const LOGFONTA font = ToLogicalFont(description);
    // LOGFONTA has room for 32 characters with the closing zero, so 31 of the 40 remain.
    EXPECT_EQ(font.lfFaceName, std::string(31, 'x'));
    EXPECT_EQ(font.lfEscapement, -899);
    EXPECT_EQ(font.lfOrientation, -899);
    EXPECT_EQ(font.lfQuality, ANTIALIASED_QUALITY);

    description.SetFaceName("a\xFF");
    // The byte 0xFF counts as -1 and not as 255: 97 * 5 - 1 = 484. The escapement set above does
    // not enter the hash.
    EXPECT_EQ(HashFontDescription(description), 'a' * 5u - 1);
}

TEST(Font, DeletesOnlyTheHandlesThatItOwns)
{
    CFont original;
    original.SetHeight(17);
    TGdiObject<HFONT> detached = original.Detach();
    const HFONT handle = detached.get();
    EXPECT_EQ(original.GetHandle(), nullptr);
    {
        // A borrowed handle supplies the description, but a clone or a change leads to a handle of
        // the font's own. The borrowed one must outlive this block.
        CFont borrowing(handle, EHandleOwnership::Borrowed);
        EXPECT_EQ(borrowing.GetHandle(), handle);
        EXPECT_EQ(borrowing.GetHeight(), 17);
        EXPECT_NE(borrowing.Clone()->GetHandle(), handle);
        borrowing.SetHeight(18);
        EXPECT_NE(borrowing.GetHandle(), handle);
    }
    original.Attach(detached.release());
    // Attaching the handle that the font already owns must not delete it first.
    original.Attach(handle);
    EXPECT_TRUE(IsAlive(handle));

    original.Attach(nullptr);
    EXPECT_FALSE(IsAlive(handle));
    EXPECT_EQ(original.GetHeight(), 0);
}

TEST(FontManager, AHandleLivesUntilItsLastRelease)
{
    CFontManager manager;
    const CFontDescription description;
    const HFONT handle = manager.AcquireFont(description);
    EXPECT_EQ(manager.AcquireFont(description), handle);
    manager.ReleaseFont(description);
    EXPECT_TRUE(IsAlive(handle));
    manager.ReleaseFont(description);
    EXPECT_FALSE(IsAlive(handle));
    // One release too many is ignored, and the next request makes a working font again.
    manager.ReleaseFont(description);
    EXPECT_TRUE(IsAlive(manager.AcquireFont(description)));
}

TEST(SharedFont, AChangedFontReleasesWhatItAcquiredAndNothingElse)
{
    CFontManager manager;
    const CGdiObjectCounter objects;
    CSharedFont tall(manager);
    tall.SetHeight(30);
    EXPECT_EQ(objects.GetCount(), 0);
    const HFONT tallHandle = tall.GetHandle();
    EXPECT_EQ(tall.Clone()->GetHandle(), tallHandle);

    // With false, the font is changed to height 30 but never asks for that handle. When it dies it
    // must release the description it acquired, not its current one, or `tall` would lose the
    // handle it still uses.
    for (const bool askAgain : {true, false})
    {
        {
            CSharedFont font(manager);
            EXPECT_NE(font.GetHandle(), tallHandle);
            font.SetHeight(30);
            if (askAgain)
            {
                EXPECT_EQ(font.GetHandle(), tallHandle);
            }
        }
        EXPECT_TRUE(IsAlive(tallHandle));
        EXPECT_EQ(objects.GetCount(), 1);
    }
}

TEST(SharedFont, TheDefaultFontIsTheSystemsAndIsAlwaysHeld)
{
    const CFont stock(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), EHandleOwnership::Borrowed);
    EXPECT_TRUE(FontDescriptionsEqual(GetDefaultGUIFontDescription(), stock));
    // The clone dies at the end of this statement. Its handle stays alive because the default font
    // holds it as well.
    const HFONT ofADeadClone = GetDefaultGUIFont().Clone()->GetHandle();
    EXPECT_TRUE(IsAlive(ofADeadClone));
}

} // namespace

} // namespace Nuvrel::Graphics
