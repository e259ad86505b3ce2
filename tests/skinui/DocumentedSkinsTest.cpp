#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/parser/ReservedNames.h"
#include "datamodel/actions/Action.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "skinui/factory/SkinElement.h"
#include "skinui/factory/SkinRootElement.h"
#include "support/datamodel/ParamInfos.h"
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <regex>
#include <set>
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

/// Every element that the skin language knows, for the skin section and for the model.
std::set<std::string> ListKnownElements()
{
    namespace Reserved = ReservedNames;
    namespace Model = ModelVocabulary::Element;
    std::set<std::string> names{SkinRootName,       Model::Model,
                                Model::Collection,  Model::ForEach,
                                Reserved::Include,  Reserved::IncludeOnce,
                                Reserved::Define,   Reserved::Undefine,
                                Reserved::Template, Reserved::TemplateInnerContent,
                                Reserved::Variable, Reserved::LocalVariable,
                                Reserved::Repeat,   Reserved::Script};
    for (const CSkinElement& element : GetSkinElementFamilies() | std::views::join)
        names.insert(element.name);
    for (const auto family : {GetObjectElements(), GetLinkElements(), GetActionElements(), GetIdListElements()})
    {
        for (const CModelElement& element : family)
            names.insert(element.name);
    }
    return names;
}

/// The element names that a document defines, or templates that it records.
std::set<std::string> ListDefinedElements(const std::string& document)
{
    std::set<std::string> defined;
    const std::regex definition(R"(<([A-Za-z_][\w.]*)\b[^>]*\bbase_type=)");
    const std::regex templateName(R"(<TEMPLATE\b[^>]*\bid=["']([^"']+)["'])");
    for (const std::regex& pattern : {definition, templateName})
    {
        for (std::sregex_iterator match(document.begin(), document.end(), pattern), end; match != end; ++match)
            defined.insert((*match)[1]);
    }
    return defined;
}

/// The elements of a document that are not `known`, in the order of their first use. The parser passes over such
/// elements without a word, which would hide a misspelt name.
std::vector<std::string> FindUnknownElements(const std::string& document, const std::set<std::string>& known,
                                             bool skipRoot)
{
    std::vector<std::string> unknown;
    const std::regex start(R"(<([A-Za-z_][\w.]*))");
    std::sregex_iterator match(document.begin(), document.end(), start);
    if (skipRoot && match != std::sregex_iterator())
        ++match;
    for (; match != std::sregex_iterator(); ++match)
    {
        const std::string name = (*match)[1];
        if (!known.contains(name) && std::ranges::find(unknown, name) == unknown.end())
            unknown.push_back(name);
    }
    return unknown;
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
        sampleRate = &Create<IConstCaptureParam, CCaptureParam>(
            "dsp.sample_rate", CParamInfo(EParamType::Real, 0, 192000, 44100, "Sample Rate"));

        for (const char* id : {"dsp.output_curve0", "dsp.output_curve2"})
            Create<IConstCaptureCurve, CTestWaveform>(id, Tone(440, 0.8));
        for (const char* id : {"dsp.output_curve1", "dsp.output_curve3"})
        {
            Create<IConstCaptureCurve, CTestCurve>(
                id, [](double v) { return 1 - std::abs(v); }, RealInfo(-1, 1), RealInfo(0, 1));
        }
        Create<IConstCaptureString, CCaptureString>("current_preset.name", "Default");
        for (const char* id : {"OpenMenu", "OpenPresetsMenu", "NextPreset", "PreviousPreset", "Undo", "Redo"})
            Create<IConstAction, DataModel::Objects::CAction>(id);
    }

    /// Puts every file of the examples into the skin's folder, and returns their texts by their paths there.
    std::map<std::filesystem::path, std::string> CopyExamples() const
    {
        const std::filesystem::path examples = GetExamplesFolder();
        std::map<std::filesystem::path, std::string> documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(examples))
        {
            if (!entry.is_regular_file())
                continue;
            const std::filesystem::path relative = entry.path().lexically_relative(examples);
            const std::string& text = documents[relative] = ReadFile(entry.path());
            folder.Write(relative.generic_string(), text);
        }
        return documents;
    }

    CCaptureParam* sampleRate = nullptr;
};

TEST(DocumentedSkinsNames, AnElementThatNothingKnowsIsFound)
{
    std::set<std::string> known{"SKIN", "ROW", "TEMPLATE", "DEFINE"};
    const std::string document = "<SKIN><DEFINE><WIDE base_type='ROW'/></DEFINE><TEMPLATE id='PAIR'><ROW/></TEMPLATE>"
                                 "<WIDE/><PAIR/><RWO/><ROW><RWO/></ROW></SKIN>";
    known.merge(ListDefinedElements(document));
    EXPECT_THAT(FindUnknownElements(document, known, false), testing::ElementsAre("RWO"));
    EXPECT_THAT(FindUnknownElements("<LIBRARY><ROW/></LIBRARY>", known, true), IsEmpty());
    EXPECT_THAT(FindUnknownElements("<LIBRARY><ROW/></LIBRARY>", known, false), testing::ElementsAre("LIBRARY"));
}

TEST_F(DocumentedSkinsTest, EveryExampleLoadsWithoutAMessage)
{
    std::map<std::filesystem::path, std::string> documents = CopyExamples();

    // What one file defines, another may use.
    std::set<std::string> known = ListKnownElements();
    for (const auto& [relative, text] : documents)
        known.merge(ListDefinedElements(text));

    std::vector<std::filesystem::path> skins;
    for (const auto& [relative, text] : documents)
    {
        if (relative.extension() != ".xml")
            continue;
        // An included file needs a root element of its own, which no handler knows.
        const bool included = !relative.parent_path().empty();
        EXPECT_THAT(FindUnknownElements(text, known, included), IsEmpty()) << relative.generic_string();
        if (!included)
            skins.push_back(relative);
    }
    ASSERT_THAT(skins, testing::Not(IsEmpty())) << "No example in " << GetExamplesFolder().string();

    for (const std::filesystem::path& skin : skins)
    {
        SCOPED_TRACE(skin.generic_string());
        EXPECT_TRUE(LoadDocument(documents[skin]));
        EXPECT_THAT(GetErrors(), IsEmpty());
        EXPECT_THAT(GetWarnings(), IsEmpty());
    }
}

/// The guide tells authors how to have a graph take every captured sample; this is the example that it points to.
TEST_F(DocumentedSkinsTest, TheWaveformsOfTheChannelsExampleTakeEverySampleAtAnyRate)
{
    std::map<std::filesystem::path, std::string> documents = CopyExamples();
    ASSERT_TRUE(LoadDocument(documents["channels.xml"]));
    for (const double rate : {44100.0, 8000.0, 192000.0})
    {
        sampleRate->SetValue(rate);
        EXPECT_EQ(Value("waveform_1.x_positions_count"), rate);
        EXPECT_EQ(Value("waveform_2.x_positions_count"), rate);
    }
}

} // namespace
} // namespace Nuvrel::AppEngine
