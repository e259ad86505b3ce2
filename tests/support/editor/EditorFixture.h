#pragma once

#include "editor/AudioPluginSkinGUI.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/plugin/TestInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Nuvrel::Testing
{

/// A plug-in instance over a `CProbeFilter` whose editor is the real one, and a host window to open it in.
///
///     WriteSkin("Skins/default.xml", "<SKIN width='120' height='80'/>");
///     ASSERT_TRUE(Open());
///     EXPECT_EQ(GetEditor().GetSize(), Core::C2DSize(120, 80));
///
/// Skins and the factory skin lie in the data folder, which the instance finds beside the fake library. Boxes and
/// file dialogs are modal: answer them with a CMessageBoxAnswer or a CFileDialogAnswer made before the call.
class CEditorFixture : public testing::Test
{
protected:
    CEditorFixture();
    ~CEditorFixture() override;

    /// Writes a file in the data folder, and gives its path.
    Core::CFilePath WriteData(const std::string& name, const std::string& content);
    /// A skin document with this content and these attributes of SKIN.
    Core::CFilePath WriteSkin(const std::string& name, const std::string& content,
                              const std::string& attributes = "width='120' height='80'");

    Core::CFilePath GetDataFolder() const;
    Core::CFilePath GetFactorySkin() const { return GetDataFolder() / "Skins" / "default.xml"; }

    /// Makes the instance, and so the editor; the skins that its first opening needs must be written before.
    Audio::Plugin::CAudioPluginSkinGUI& GetEditor();
    CTestInstance& GetInstance();
    Audio::Plugin::IAudioPluginDefaultSettings& GetDefaults();

    /// Opens the editor in the host window and serves the queue.
    bool Open();

    AppEngine::ISkinModel& GetSkinModel() { return GetEditor().GetSkinWindow().GetSkinUI().GetSkinModel(); }
    bool Has(const char* id) { return GetSkinModel().GetObjects().Find(id) != nullptr; }

    CPluginSandbox sandbox;
    const CTestWindow host{{640, 480}};

private:
    std::unique_ptr<CTestInstance> instance;
};

} // namespace Nuvrel::Testing
