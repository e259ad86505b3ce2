/*
 * Opens an editor on a skin that names one picture under several spellings and checks how much the
 * build has read at two moments. A probe widget records the readings in a list that the test
 * shares with it, so its factory has to be registered before the editor opens.
 */
#include "foundation/system/Files.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/Spellings.h"
#include "support/graphics/Picture.h"
#include "support/graphics/PictureFiles.h"
#include "support/skinui/ReadProbe.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

using SkinFilesTest = CEditorFixture;

TEST_F(SkinFilesTest, TheEditorsBuildReadsOnOneBudgetForBothPassesAndAPictureOnceForAllItsSpellings)
{
    const std::string picture = EncodePNG(CPicture({4, 4}, 0xFF00FF00));
    WriteData("Skins/knob.png", picture);
    std::string images;
    for (const std::string& name : SpellInCases("knob.png", 8))
        images += "<IMAGE image='" + name + "'/>";
    const Core::CFilePath skin = WriteSkin("Skins/default.xml", "<ROW>" + images + "</ROW><READ_PROBE/>");
    const auto document = static_cast<std::int64_t>(System::LoadFile(skin)->size());

    const auto seen = std::make_shared<CReadProbe::Seen>();
    GetEditor().GetSkinWindow().RegisterCustomWidgetFactory("READ_PROBE", std::make_unique<CReadProbe>(seen));
    ASSERT_TRUE(Open());

    // The build reads the document again, and the picture once for all its spellings, on the first pass's account.
    const auto size = static_cast<std::int64_t>(picture.size());
    // With a document of 300 bytes and a picture of 80, the list is 300, then 680. Reading the
    // picture once for each of eight spellings would make the second number 1240.
    EXPECT_THAT(*seen, testing::ElementsAre(std::optional(document), std::optional(2 * document + size)));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
