#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "foundation/system/Files.h"
#include "support/editor/InstalledData.h"
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <cmath>
#include <list>
#include <numbers>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using testing::IsEmpty;

class SkinFilesTest : public CSkinFixture
{
protected:
    void ProvideChannel(int channel, double frequency)
    {
        const auto curve = [this](int index) { return names.emplace_back("dsp.output_curve" + std::to_string(index)); };
        Create<AppEngine::ICaptureCurve, CTestCurve>(
            curve(2 * channel).c_str(),
            [frequency](double t) { return 0.8 * std::sin(2 * std::numbers::pi * frequency * t); }, RealInfo(-1, 0),
            RealInfo(-1, 1));
        Create<AppEngine::ICaptureCurve, CTestCurve>(
            curve(2 * channel + 1).c_str(), [](double v) { return 1 - std::abs(v); }, RealInfo(-1, 1), RealInfo(0, 1));
    }

    std::list<std::string> names; // The fixture borrows them.
};

TEST_F(SkinFilesTest, ThePlainSkinShowsTheWaveformAndHistogramOfBothChannels)
{
    ProvideChannel(0, 3);
    ProvideChannel(1, 5);
    for (const char* id : {"dsp.input1", "dsp.input2", "dsp.input4", "dsp.input5", "dsp.input6"})
        Create<AppEngine::ICaptureParam, DataModel::Objects::CCaptureParam>(id, RealInfo(0, 1));
    Create<AppEngine::ICaptureString, DataModel::Objects::CCaptureString>("current_preset.name", "Preset");
    const std::optional<std::string> document = System::LoadFile(GetInstalledData("Skins/default.xml"));
    ASSERT_TRUE(document);
    ASSERT_TRUE(LoadDocument(*document));
    EXPECT_THAT(GetWarnings(), IsEmpty());

    // The lines are smoothed, so only the background is of a known colour there.
    constexpr ARGB background = 0x14181C;
    const CPicture picture = Capture();
    const int half = picture.GetSize().height / 2;
    const Core::C2DRectangle first = picture.Crop({0, 0, 520, half}).FindOtherThan(background);
    const Core::C2DRectangle second = picture.Crop({0, half, 520, half}).FindOtherThan(background);
    EXPECT_GT(first.width, 400);
    EXPECT_GT(first.height, 100) << "the first channel's wave, in the upper half";
    EXPECT_GT(second.width, 400);
    EXPECT_GT(second.height, 100) << "the second's, in the lower half";
    EXPECT_GT(picture.CountColor(0x2E8A4C), 0) << "the first histogram";
    EXPECT_GT(picture.CountColor(0x8A6424), 0) << "the second histogram";
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
