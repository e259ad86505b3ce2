// Skins that the editor must refuse, as a host meets them: the project names a skin of the user's for its preset, the
// page opens, and what the plug-in shows in the skin's place must load as if nothing had been refused before it.

#include "HostThreads.h"
#include "SkinChoice.h"
#include "SystemLibrary.h"

#include "foundation/system/windows/ComApartment.h"
#include "host/BoxAnswerer.h"
#include "host/PluginPage.h"
#include "support/foundation/Links.h"
#include "support/foundation/Spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

/// A skin that asks for everything that its report can show, and then fails at the end, when its objects are linked.
const char* const verboseFailingSkin =
    "<SKIN show_info='true'><COLUMN><PARAM_TEXT param_id='nowhere'/></COLUMN></SKIN>";

/// Width and height.
using Size = std::pair<LONG, LONG>;

Size SizeOf(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    return {area.right, area.bottom};
}

/// Keeps what a window shows as a BMP file, when PARVELLA_TEST_PICTURES names a folder, for a person to look at.
void KeepPicture(HWND window, const std::string& name)
{
    const char* const pictures = std::getenv("PARVELLA_TEST_PICTURES");
    if (!pictures || !*pictures)
        return;
    const auto [width, height] = SizeOf(window);
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    BITMAPINFOHEADER& header = format.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();

    const auto size = static_cast<DWORD>(width * height * 4);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + size;
    std::ofstream out(std::filesystem::path(pictures) / (name + ".bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof format.bmiHeader);
    out.write(static_cast<const char*>(bits), size);

    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

std::size_t CountContaining(const Texts& texts, const std::string& part)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; }));
}

class RefusedSkinTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RunRegistrationTool(), 0u);
        folder = std::filesystem::temp_directory_path() / "refused skins";
        std::filesystem::create_directories(folder);
        frame = OpenFrame(L"Refused skins");
    }

    void TearDown() override
    {
        page.reset();
        plugin = {};
        frame.reset();
        PumpFor(50ms);
        std::error_code ignored; // The file dialog may have left the folder current.
        std::filesystem::remove_all(folder, ignored);
        RunRegistrationTool(true);
    }

    std::filesystem::path WriteSkin(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    void ChooseSkin(const std::filesystem::path& skin) { ASSERT_TRUE(ChooseSkinInState(*plugin.Get(), skin)); }

    /// Opens the page, answers every box that it shows on the way as an absent user would, and gives their texts.
    /// Each box notes the size that the page had while it was up.
    Texts OpenPage()
    {
        const Host::CBoxAnswerer answerer(GetCurrentThreadId(), [this](const std::string&) {
            const std::lock_guard guard(sizesLock);
            sizesUnderBoxes.push_back(SizeOf(GetWindow(frame->GetHandle(), GW_CHILD)));
        });
        page.emplace(*plugin.Get(), *frame);
        PumpFor(300ms);
        return answerer.GetTexts();
    }

    /// Lets the editor take a state while its page is open, and answers the boxes of what follows.
    Texts LoadSkinWhileOpen(const std::filesystem::path& skin)
    {
        const Host::CBoxAnswerer answerer(GetCurrentThreadId(), [this](const std::string&) {
            const std::lock_guard guard(sizesLock);
            sizesUnderBoxes.push_back(SizeOf(GetWindow(frame->GetHandle(), GW_CHILD)));
        });
        ChooseSkin(skin);
        PumpFor(1500ms);
        return answerer.GetTexts();
    }

    /// What the page asks of the host. The host's window may be held to the screen.
    Size GetPageSize() const
    {
        const SIZE size = page->GetRequestedSize();
        return {size.cx, size.cy};
    }

    /// The size of the factory skin, as a first page of a new filter shows it.
    Size MeasureFactorySkin()
    {
        plugin = CreateRegisteredFilter();
        EXPECT_TRUE(plugin);
        EXPECT_EQ(OpenPage(), Texts());
        const Size size = GetPageSize();
        page.reset();
        plugin = {};
        sizesUnderBoxes.clear();
        return size;
    }

    /// Opens the page of a new filter whose preset names the skin.
    Texts OpenWithSkin(const std::filesystem::path& skin)
    {
        plugin = CreateRegisteredFilter();
        EXPECT_TRUE(plugin);
        ChooseSkin(skin);
        return OpenPage();
    }

    const Nuvrel::System::CComApartment apartment;
    std::filesystem::path folder;
    std::unique_ptr<Host::CFrameWindow> frame;
    TComPtr<IBaseFilter> plugin;
    std::optional<Host::CPluginPage> page;
    std::mutex sizesLock;
    std::vector<Size> sizesUnderBoxes;
};

/// What a user sees, and nothing more, when the preset's skin is refused: its report, the editor's message, the file
/// dialog (cancelled), and the note that the global skin comes instead. The global skin is the factory's here.
void ExpectFallbackToGlobalSkin(const Texts& texts, const std::string& refusal)
{
    ASSERT_EQ(texts.size(), 4u) << testing::PrintToString(texts);
    EXPECT_NE(texts[0].find(refusal), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "Could not load skin. Please choose a valid skin file.");
    EXPECT_EQ(texts[2], "Choose skin for current preset");
    EXPECT_EQ(texts[3], "Loading global skin.");
}

struct CRefusal
{
    const char* name;
    std::string skin;
    std::string reported;
};

TEST_F(RefusedSkinTest, ARefusedSkinLeavesNothingBehindForTheSkinsShownAfterIt)
{
    const Size factorySize = MeasureFactorySkin();
    const CRefusal refusals[] = {
        {"patterns.xml", MakeManyPatternsSkin(), "the document uses too many name patterns"},
        {"stars.xml", "<SKIN><PARAM_TEXT param_id='" + std::string(100'000, '*') + "'/></SKIN>", "Unknown identifier"},
        {"verbose.xml", verboseFailingSkin, "nowhere: Unknown"},
        {"widgets.xml", "<SKIN><COLUMN><REPEAT count='1024'><CELL width='1' height='1'/></REPEAT></COLUMN></SKIN>",
         "the skin has too many widgets (1 025 elements of its page, containers, fonts and tooltips included; at most "
         "1 024)."},
    };
    for (const CRefusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.name);
        const Texts texts = OpenWithSkin(WriteSkin(refusal.name, refusal.skin));
        ExpectFallbackToGlobalSkin(texts, refusal.reported);
        EXPECT_EQ(CountContaining(texts, "unknown tag"), 0u) << "The report of the global skin follows the refused one";
        EXPECT_EQ(GetPageSize(), factorySize) << "The global skin is not shown";

        // The same instance opens its page again, with the global skin that it has fallen back to.
        page.reset();
        EXPECT_EQ(OpenPage(), Texts());
        EXPECT_EQ(GetPageSize(), factorySize);
        KeepPicture(frame->GetHandle(), std::string("after refused ") + refusal.name);
        page.reset();
    }
}

TEST_F(RefusedSkinTest, ASkinLargerThanAScreenOrOfNegativeSizeIsRefusedAndThePageKeepsItsSize)
{
    const Size factorySize = MeasureFactorySkin();
    const CRefusal refusals[] = {
        {"wide.xml", "<SKIN width='20000' height='300'><TEXT value='t'/></SKIN>", "20000 x 300 pixels is refused"},
        {"tall.xml", "<SKIN><COLUMN><REPEAT count='900'><TEXT value='t' height='20'/></REPEAT></COLUMN></SKIN>",
         "pixels is refused"},
        {"negative.xml", "<SKIN width='-5' height='-7'><TEXT value='t'/></SKIN>", "-5 x -7 pixels is refused"},
    };
    for (const CRefusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.name);
        ExpectFallbackToGlobalSkin(OpenWithSkin(WriteSkin(refusal.name, refusal.skin)), refusal.reported);
        EXPECT_EQ(GetPageSize(), factorySize);
        page.reset();
    }

    // A skin that fails while the page shows another: the page keeps its size while the failure is reported.
    plugin = CreateRegisteredFilter();
    ASSERT_TRUE(plugin);
    EXPECT_EQ(OpenPage(), Texts());
    sizesUnderBoxes.clear();
    const Texts texts = LoadSkinWhileOpen(
        WriteSkin("small.xml", "<SKIN width='300' height='200'><PARAM_TEXT param_id='nowhere'/></SKIN>"));
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find("nowhere: Unknown"), std::string::npos) << texts[0];
    const std::lock_guard guard(sizesLock);
    for (const Size& size : sizesUnderBoxes)
        EXPECT_EQ(size, factorySize) << "The page took another size while a box was up";
    EXPECT_EQ(GetPageSize(), factorySize);
}

TEST_F(RefusedSkinTest, AMistakeInEveryItemOfACollectionRefusesTheSkinInOneBoxThatSaysItOnce)
{
    const Size factorySize = MeasureFactorySkin();
    const std::string item = "<PARAM id='gain'/><PARAM_TEXT param_id='gain' width='40' height='10'/>";
    const Texts texts = OpenWithSkin(WriteSkin("strips.xml", "<SKIN><COLUMN><COLLECTION id='strip' count='32'>" + item +
                                                                 "</COLLECTION></COLUMN></SKIN>"));
    const std::string duplicate = "'gain' : this object identifier already exists";
    ExpectFallbackToGlobalSkin(texts, duplicate);
    EXPECT_EQ(CountContaining(texts, duplicate), 1u);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].find(duplicate), texts[0].rfind(duplicate)) << texts[0];
    EXPECT_NE(texts[0].find("(31 times)"), std::string::npos) << texts[0];
    EXPECT_EQ(GetPageSize(), factorySize) << "The refused skin is shown";
}

TEST_F(RefusedSkinTest, NoLinkTakesAFileOfTheSkinOutOfItsFolder)
{
    const std::filesystem::path outside = folder.parent_path() / "refused skins outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.xml") << "<TEXT value='secret'/>";
    struct CCleanUp
    {
        ~CCleanUp()
        {
            // Wine can neither remove a link to a folder nor tell it from the folder.
            Nuvrel::Testing::RemoveOnHost(link);
            std::error_code ignored;
            std::filesystem::remove_all(outside, ignored);
        }
        std::filesystem::path link;
        std::filesystem::path outside;
    } cleanUp{folder / "linked", outside};
    if (!Nuvrel::Testing::MakeSymbolicLink(folder / "linked", "../refused skins outside"))
        GTEST_SKIP() << "Links cannot be made here";

    const Texts texts = OpenWithSkin(WriteSkin("linked.xml", "<SKIN><INCLUDE file='linked/secret.xml'/></SKIN>"));
    ExpectFallbackToGlobalSkin(texts, "linked\\secret.xml: the path leaves the skin's folder");
}

TEST_F(RefusedSkinTest, ALargePictureFileNamedInManySpellingsIsReadOnce)
{
    // A picture file that declares more pixels than a picture may have, and is refused only once it has been read.
    std::string enormous(std::size_t{32} << 20, '\0');
    enormous.replace(0, 2, "BM");
    const auto put = [&](std::size_t at, std::uint32_t value) { std::memcpy(enormous.data() + at, &value, 4); };
    put(10, 54);    // where the pixels begin
    put(14, 40);    // the size of the header
    put(18, 30000); // width
    put(22, 30000); // height
    enormous[26] = 1;
    enormous[28] = 24;
    std::ofstream(folder / "enormous.bmp", std::ios::binary) << enormous;

    constexpr int count = 64;
    std::string spellings;
    for (const std::string& name : Nuvrel::Testing::SpellInCases("enormous.bmp", count))
        spellings += "<IMAGE image='" + name + "' width='2' height='2'/>";
    const auto timeOpening = [&](const char* name, const std::string& images) {
        const auto start = std::chrono::steady_clock::now();
        const Texts texts = OpenWithSkin(WriteSkin(name, "<SKIN><ROW>" + images + "</ROW></SKIN>"));
        const auto time = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(CountContaining(texts, "': could not load picture. Nothing is drawn in its place."), 1u)
            << testing::PrintToString(texts);
        page.reset();
        plugin = {};
        return time;
    };
    const auto once = timeOpening("once.xml", "<IMAGE image='enormous.bmp' width='2' height='2'/>");
    const auto all = timeOpening("spellings.xml", spellings);
    std::cout << "One spelling " << std::chrono::duration<double>(once).count() << " s, " << count << " spellings "
              << std::chrono::duration<double>(all).count() << " s\n";
    EXPECT_LT(all, 2 * once + std::chrono::milliseconds(500));
}

TEST_F(RefusedSkinTest, AMessageAboutALongTextShowsItsEndsAndTheCut)
{
    const std::string id(600'000, 'a');
    const Texts texts = OpenWithSkin(WriteSkin("long.xml", "<SKIN><PARAM_TEXT param_id='" + id + "'/></SKIN>"));
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts[0].size(), 3000u) << "The report repeats the identifier whole";
    EXPECT_NE(texts[0].find("aaaa... ("), std::string::npos) << texts[0].substr(0, 2000);
    EXPECT_NE(texts[0].find(" characters left out) ...aaaa"), std::string::npos) << texts[0].substr(0, 2000);
    EXPECT_NE(texts[0].find("aaaa: Unknown identifier"), std::string::npos) << texts[0].substr(0, 2000);
}

} // namespace
} // namespace SystemTesting
