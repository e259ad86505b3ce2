#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "support/datamodel/ParamInfos.h"
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using DataModel::Objects::CCaptureParam;
using DataModel::Objects::CCaptureString;
using DataModel::Objects::CParamInfo;
using DataModel::Objects::EParamType;
using testing::IsEmpty;

/// The examples of the skin authors' guide, which the build copies beside the program. Each file at the top of the
/// folder is a skin; the folders inside hold what they include.
std::filesystem::path GetExamplesFolder()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "docs" / "skins";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A skin window that offers the names an installed plug-in gives its skins, with the plug-in's ranges, so that the
/// examples meet what they would meet in the editor.
class DocumentedSkinsTest : public CSkinFixture
{
protected:
    DocumentedSkinsTest()
    {
        const auto param = [this](const char* id, CParamInfo info) {
            Create<ICaptureParam, CCaptureParam>(id, std::move(info));
        };
        param("dsp.input0", CParamInfo(EParamType::Boolean, 0, 1, 0, "Bypass"));
        param("dsp.input1", CParamInfo(EParamType::Boolean, 0, 1, 0, "Stereo Mode"));
        param("dsp.input2", CParamInfo(EParamType::Integer, 0, 2, 0, "View Mode"));
        param("dsp.input3", CParamInfo(EParamType::Integer, 0, 1, 0, "Sync"));
        param("dsp.input4", CParamInfo(EParamType::Real, 0, 300, 0, "Delay", "ms"));
        param("dsp.input5", CParamInfo(EParamType::Real, -1, 1, 0, "Trigger Value"));
        param("dsp.input6", CParamInfo(EParamType::Real, 0, 1, 0, "Trigger Direction"));
        Create<IConstCaptureParam, CCaptureParam>("dsp.sample_rate",
                                                  CParamInfo(EParamType::Real, 0, 192000, 44100, "Sample Rate"));

        for (const char* id : {"dsp.output_curve0", "dsp.output_curve2"})
            Create<IConstCaptureCurve, CTestWaveform>(id, Tone(440, 0.8));
        for (const char* id : {"dsp.output_curve1", "dsp.output_curve3"})
        {
            Create<IConstCaptureCurve, CTestCurve>(
                id, [](double v) { return 1 - std::abs(v); }, RealInfo(-1, 1), RealInfo(0, 1));
        }
        Create<IConstCaptureString, CCaptureString>("current_preset.name", "Default");
    }
};

TEST_F(DocumentedSkinsTest, EveryExampleLoadsWithoutAMessage)
{
    const std::filesystem::path examples = GetExamplesFolder();
    std::vector<std::filesystem::path> skins;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(examples))
    {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = entry.path().lexically_relative(examples);
        folder.Write(relative.generic_string(), ReadFile(entry.path()));
        if (relative.parent_path().empty() && relative.extension() == ".xml")
            skins.push_back(entry.path());
    }
    ASSERT_THAT(skins, testing::Not(IsEmpty())) << "No example in " << examples.string();

    for (const std::filesystem::path& skin : skins)
    {
        SCOPED_TRACE(skin.filename().string());
        EXPECT_TRUE(LoadDocument(ReadFile(skin)));
        EXPECT_THAT(GetErrors(), IsEmpty());
        EXPECT_THAT(GetWarnings(), IsEmpty());
    }
}

} // namespace
} // namespace Nuvrel::AppEngine
