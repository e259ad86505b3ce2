#include "support/dxplugin/AudioType.h"
#include "support/dxplugin/HostRun.h"

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{

using Host::CTemporaryWaveFile;
using std::filesystem::path;
using testing::HasSubstr;

constexpr std::uint32_t firstPassColour = 0xFF0000FF;
constexpr std::uint32_t laterPassColour = 0xFF00FF00;

class HostTest : public testing::Test
{
protected:
    ~HostTest() override { std::filesystem::remove(screenshot); }

    /// Runs the host on the test plug-in, unless the arguments name another library.
    HostRun RunForScreenshot(std::vector<path> arguments)
    {
        arguments.insert(arguments.begin(), {"--library", library, "--screenshot", screenshot});
        return RunHost(arguments);
    }

    void ExpectGrownPageOf(std::uint32_t colour)
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, screenshot.string().c_str()));
        image.format = PNG_FORMAT_BGRA;
        std::vector<std::uint32_t> pixels(image.width * image.height);
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));

        EXPECT_EQ(image.width, 320u);
        EXPECT_EQ(image.height, 200u);
        EXPECT_THAT(pixels, testing::Each(colour));
    }

    const path library = GetProgramFolder() / "test_plugin.dll";
    const path screenshot = std::filesystem::temp_directory_path() / "host test.png";
};

TEST_F(HostTest, PlaysItsOwnSignalInRealTimeAndFollowsThePageSize)
{
    const HostRun run = RunForScreenshot({});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    ExpectGrownPageOf(firstPassColour);
}

TEST_F(HostTest, StartsAFileOverWhenItEnds)
{
    const CTemporaryWaveFile brief(MakeWaveFormat(2, 8000, 16), Bytes(40));
    const HostRun run = RunForScreenshot({brief.GetPath()});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    ExpectGrownPageOf(laterPassColour);
}

TEST_F(HostTest, SaysInOneLineWhatStopsIt)
{
    const CTemporaryWaveFile mono(MakeWaveFormat(1, 8000, 16), Bytes(4000));
    const std::pair<std::vector<path>, const char*> cases[] = {
        {{"--library", "missing.dll"}, "cannot load the library missing.dll"},
        {{"--library", "C:\\windows\\system32\\version.dll"}, "did not register a DirectX plug-in"},
        {{"missing.wav"}, "cannot open missing.wav"},
        {{library}, "as a WAV file"},
        {{mono.GetPath()}, "the plug-in refuses the audio format"},
        {{"--screenshot", "missing\\page.png"}, "cannot write missing\\page.png"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--loud"}, "unexpected argument --loud"},
    };
    for (const auto& [arguments, reason] : cases)
    {
        const HostRun run = RunForScreenshot(arguments);
        EXPECT_EQ(run.exitCode, 1u) << reason;
        EXPECT_THAT(run.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST_F(HostTest, ExplainsItself)
{
    const HostRun run = RunHost({"--help"});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_THAT(run.output, HasSubstr("--screenshot FILE.png"));
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
