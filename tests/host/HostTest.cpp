/*
 * Runs the host program as a separate process and judges it by its exit code, its printed output
 * and the picture it saves. Most runs load a test plug-in whose page shows in its colour how far
 * the audio has come; others load the real product. The fixture supplies the library and the
 * picture's path and reads the picture back for comparison. What a test changes for the host, such
 * as environment variables, the working folder or files on disk, is in place before the run and
 * undone after it.
 */
#include "support/dxplugin/AudioType.h"
#include "support/dxplugin/HostRun.h"

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Host::CTemporaryWaveFile;
using std::filesystem::path;
using testing::HasSubstr;

// Opaque blue and green, the colours in which the test plug-in's page paints its first pass and
// later ones.
constexpr std::uint32_t firstPassColour = 0xFF0000FF;
constexpr std::uint32_t laterPassColour = 0xFF00FF00;

class HostTest : public testing::Test
{
protected:
    // Also keeps a later test from taking this picture for its own. A run that saved none is no
    // error here.
    ~HostTest() override { std::filesystem::remove(screenshot); }

    /// Runs the host on the test plug-in, unless the arguments name another library.
    HostRun RunForScreenshot(std::vector<path> arguments)
    {
        // Put in front so that the test's own arguments come later and prevail, and so that a lone
        // "--screenshot" at the end really lacks its file name.
        arguments.insert(arguments.begin(), {"--library", library, "--screenshot", screenshot});
        return RunHost(arguments);
    }

    /// The picture that the host saved, as 0xAARRGGBB row by row from the top.
    struct Screenshot
    {
        // Stay 0 unless the whole picture was read, so a missing or damaged file shows up as a
        // picture of no size.
        unsigned width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    Screenshot ReadScreenshot() const { return ReadScreenshot(screenshot); }
    static Screenshot ReadScreenshot(const path& file)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        Screenshot picture;
        if (!png_image_begin_read_from_file(&image, file.string().c_str()))
            return picture;
        // Bytes in the order blue, green, red, alpha form 0xAARRGGBB when read as a little-endian
        // 32-bit number.
        image.format = PNG_FORMAT_BGRA;
        picture.pixels.resize(image.width * image.height);
        // A row stride of 0 means rows packed without gaps, which the buffer's width times height
        // relies on.
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        {
            picture.width = image.width;
            picture.height = image.height;
        }
        return picture;
    }

    static void ExpectGrownPageOf(std::uint32_t colour, const Screenshot& picture)
    {
        // The size is checked as well because a match of each pixel also succeeds on an empty
        // picture.
        EXPECT_EQ(picture.width, 320u);
        EXPECT_EQ(picture.height, 200u);
        EXPECT_THAT(picture.pixels, testing::Each(colour));
    }

    void ExpectGrownPageOf(std::uint32_t colour) const { ExpectGrownPageOf(colour, ReadScreenshot()); }

    const path library = GetProgramFolder() / "test_plugin.dll";
    const path product = GetProgramFolder() / PARVELLA_LIBRARY;
    // The space in the name puts the passing of such arguments to the test too.
    const path screenshot = std::filesystem::temp_directory_path() / "host test.png";
};

TEST_F(HostTest, PlaysItsOwnSignalInRealTimeAndFollowsThePageSize)
{
    const HostRun run = RunForScreenshot({});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    // The host's own signal lacks the frame that marks a new pass, so the page stays blue. Black
    // would mean that no audio had arrived.
    ExpectGrownPageOf(firstPassColour);
}

TEST_F(HostTest, ShowsBothChannelsOfItsOwnSignalInTheProductsEditor)
{
    const HostRun run = RunForScreenshot({"--library", product});
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    const Screenshot picture = ReadScreenshot();
    // These must stop the test: the loops below read up to column 759 and row 379 without checking
    // the picture's bounds.
    ASSERT_GT(picture.width, 800u);
    ASSERT_GT(picture.height, 400u);

    // The factory skin's screen, left of the histograms and above the controls: blue traces the first channel,
    // orange the second.
    int first = 0, second = 0;
    for (unsigned y = 60; y < 380; ++y)
    {
        for (unsigned x = 70; x < 760; ++x)
        {
            const std::uint32_t colour = picture.pixels[y * picture.width + x];
            const int red = colour >> 16 & 0xFF, green = colour >> 8 & 0xFF, blue = colour & 0xFF;
            // A pixel cannot count for both, since one test needs more blue than red and the other
            // the reverse. Red 32, green 80, blue 255 counts here; red 255, green 160, blue 32
            // counts for the second channel.
            first += blue > 120 && blue > red + 60 ? 1 : 0;
            second += red > 120 && red > blue + 80 && green > blue ? 1 : 0;
        }
    }
    // The region has 690 by 320 pixels, or 220800, so a thin trace is enough while a few stray
    // pixels are not.
    EXPECT_GT(first, 500) << run.output;
    EXPECT_GT(second, 500) << run.output;
}

TEST_F(HostTest, StartsAFileOverWhenItEndsWithoutAPause)
{
    // A tenth of a second, which the host plays about twenty times before it takes its picture. It starts with the
    // frame by which the test plug-in knows a new pass.
    Bytes samples(800 * 4);
    // The high bytes of the first frame's two little-endian samples, which makes both 0x8000, or
    // -32768. The rest is silence, so the mark comes once per pass. The plug-in ignores it at the
    // very start and counts it when the file comes round.
    samples[1] = samples[3] = std::byte{0x80};
    const CTemporaryWaveFile brief(MakeWaveFormat(2, 8000, 16), samples);
    SetEnvironmentVariableW(L"PARVELLA_TEST_GAPS", L"1"); // For the host, which inherits it.
    const HostRun run = RunForScreenshot({brief.GetPath()});
    // Removes the variable, so that hosts started later do not print the gap.
    SetEnvironmentVariableW(L"PARVELLA_TEST_GAPS", nullptr);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    ExpectGrownPageOf(laterPassColour);

    // The blocks come as the audio plays, also across the end of the file.
    const std::string said = "longest gap between blocks: ";
    const size_t at = run.output.find(said);
    ASSERT_NE(at, std::string::npos) << run.output;
    // The conversion stops at the first character that is no digit, so "12 ms" gives 12.
    const int longestGap = std::stoi(run.output.substr(at + said.size()));
    std::printf("%s%d ms\n", said.c_str(), longestGap);
    EXPECT_LT(longestGap, 60) << run.output;
}

TEST_F(HostTest, SaysInOneLineWhatStopsIt)
{
    // The format is valid but has one channel, so the refusal comes from the plug-in and not from
    // reading the file.
    const CTemporaryWaveFile mono(MakeWaveFormat(1, 8000, 16), Bytes(4000));
    // The helper's arguments precede these, so each case spoils one thing in an otherwise complete
    // command line. Full paths are built from this process's working folder, which the host
    // shares.
    const std::pair<std::vector<path>, std::string> cases[] = {
        {{"--library", "missing.dll"}, "cannot load the library missing.dll"},
        {{"--library", "C:\\windows\\system32\\version.dll"}, "did not register a DirectX plug-in"},
        {{"missing.wav"}, "cannot open missing.wav"},
        {{library}, "as a WAV file"},
        {{mono.GetPath()}, "the plug-in refuses the audio format"},
        {{"--screenshot", "missing\\page.png"},
         "cannot write " + std::filesystem::absolute("missing\\page.png").string() + " (error 0x80070003)"},
        {{"--skin", "missing.xml"}, "cannot find the skin " + std::filesystem::absolute("missing.xml").string()},
        {{"--skin", library}, "the plug-in's settings name no skin to replace with " + library.string()},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--loud"}, "unexpected argument --loud"},
    };
    for (const auto& [arguments, reason] : cases)
    {
        const HostRun run = RunForScreenshot(arguments);
        EXPECT_EQ(run.exitCode, 1u) << reason;
        EXPECT_THAT(run.output, HasSubstr(reason));
        // Exactly one line break: the reason must not be buried among other output.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST_F(HostTest, AnswersTheBoxesOfAPlugInWhoseSkinIsBrokenSavesThePictureAndFails)
{
    // The product as installed, with its skin damaged.
    const path folder = std::filesystem::temp_directory_path() / "host test broken skin";
    // Clears what an interrupted run may have left. Damaging a copy keeps the installed product
    // usable for the other tests.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(product.parent_path(), folder, std::filesystem::copy_options::recursive);
    // The temporary stream is closed at the end of this statement, so the damaged file is complete
    // before the host starts.
    std::ofstream(folder / "Parvella data" / "Skins" / "default.xml") << "<SKIN><broken";

    const HostRun run = RunForScreenshot({"--library", folder / product.filename()});
    // Removed before the checks, so that a failing one does not leave the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(run.timedOut) << "The host was still waiting after a minute\n" << run.output;
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_THAT(run.output, HasSubstr("answered unseen: \"Could not load skin. Please choose a valid skin file.\""));
    EXPECT_THAT(run.output, HasSubstr("the plug-in asked what no one was there to answer"));
    EXPECT_GT(ReadScreenshot().width, 0u) << "No picture was saved";
}

TEST_F(HostTest, MeasuresWhatItsProcessSpendsWithThePageClosedAndOpen)
{
    // Calls the host directly, because the fixture's helper would add "--screenshot", which cannot
    // be combined with "--measure".
    const HostRun run = RunHost({"--library", library, "--measure", "1"});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    for (const char* line : {"editor closed:", "editor open:", "the editor's share:"})
        EXPECT_THAT(run.output, HasSubstr(line));

    const std::pair<std::vector<path>, const char*> mistakes[] = {
        {{"--measure", "0"}, "--measure needs a number of seconds from 1 to 3600"},
        {{"--measure", "2s"}, "--measure needs a number of seconds from 1 to 3600"},
        {{"--measure", "1", "--screenshot", "page.png"}, "--measure and --screenshot exclude each other"},
        {{"--state", "missing.state"}, "cannot read missing.state"},
    };
    for (const auto& [arguments, reason] : mistakes)
    {
        // The table is constant, so the library is added to a copy.
        std::vector<path> withLibrary = arguments;
        withLibrary.insert(withLibrary.begin(), {"--library", library});
        const HostRun failed = RunHost(withLibrary);
        EXPECT_EQ(failed.exitCode, 1u) << reason;
        EXPECT_THAT(failed.output, HasSubstr(reason));
    }
}

TEST_F(HostTest, ExplainsItself)
{
    const HostRun run = RunHost({"--help"});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_THAT(run.output, HasSubstr("--screenshot FILE.png"));
    EXPECT_THAT(run.output, HasSubstr("--skin FILE.xml"));
}

/// Makes a folder the test's working folder, and the host's, until it goes.
class CWorkingFolder
{
public:
    // The old folder is stored before the change. If the change throws, no destructor runs and
    // none is needed.
    explicit CWorkingFolder(const path& folder) : before(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    // A copy would restore the folder a second time, perhaps while another object still relies on
    // its own.
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;
    ~CWorkingFolder() { std::filesystem::current_path(before); }

private:
    const path before;
};

/// A fresh, empty folder for a test's files, removed after it.
class CScratchFolder
{
public:
    explicit CScratchFolder(const char* name) : folder(std::filesystem::temp_directory_path() / name)
    {
        // Leftovers of an interrupted run would otherwise spoil tests that expect an empty folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;
    ~CScratchFolder() { std::filesystem::remove_all(folder); }

    const path& Get() const { return folder; }

private:
    const path folder;
};

TEST_F(HostTest, SavesARelativePictureInTheFolderItStartedInWhereverThePlugInMovesTheWorkingFolder)
{
    const CScratchFolder start("host test start");
    const CScratchFolder elsewhere("host test elsewhere");
    std::filesystem::create_directory(start.Get() / "pictures");

    // Makes the test plug-in change the host's working folder as its page opens, so before the
    // picture is written.
    SetEnvironmentVariableW(L"PARVELLA_TEST_WORKING_FOLDER", elsewhere.Get().c_str());
    // The lambda confines the changed working folder to the run. It has to be restored before the
    // scratch folder is removed, because Windows does not remove a folder that is some process's
    // current one.
    const HostRun run = [&] {
        const CWorkingFolder working(start.Get());
        return RunHost({"--library", library, "--screenshot", "pictures\\page.png"});
    }();
    SetEnvironmentVariableW(L"PARVELLA_TEST_WORKING_FOLDER", nullptr);

    EXPECT_EQ(run.exitCode, 0u) << run.output;
    ExpectGrownPageOf(firstPassColour, ReadScreenshot(start.Get() / "pictures" / "page.png"));
    // A relative name resolved too late would have looked for its folder here.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Get()));
}

TEST_F(HostTest, ShowsTheSkinItIsGivenAsThePresetsOwnAndLeavesTheGlobalSkinAlone)
{
    const CScratchFolder skins("host test skins & more"); // A name that the settings' XML must escape.
    // One flat colour and an unusual size make this skin unmistakable: #FF00FF becomes 0xFFFF00FF
    // once opaque.
    std::ofstream(skins.Get() / "mine.xml") << "<SKIN width='240' height='120' background_color='#FF00FF'/>";
    const HostRun run = [&] {
        const CWorkingFolder working(skins.Get());
        return RunForScreenshot({"--library", product, "--skin", "mine.xml"});
    }();
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    const Screenshot picture = ReadScreenshot();
    EXPECT_EQ(picture.width, 240u);
    EXPECT_EQ(picture.height, 120u);
    EXPECT_THAT(picture.pixels, testing::Each(0xFFFF00FFu));

    // The next run, with no skin given, shows the factory skin again.
    const HostRun next = RunForScreenshot({"--library", product});
    ASSERT_EQ(next.exitCode, 0u) << next.output;
    // The new run overwrote the same file. A width of 240 would mean that the given skin had stuck
    // as the global one.
    EXPECT_GT(ReadScreenshot().width, 800u);
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
