/*
 * Drives a skinned editor inside a test. Skins are written to the data folder first, then the
 * first call that needs the instance builds it along with its editor, and opening places that
 * editor in the host window and serves the message queue. The defaults come from the sandbox, so
 * reading or setting them builds no instance.
 */
#include "support/editor/EditorFixture.h"

#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"

namespace Nuvrel::Testing
{

using Audio::Plugin::CAudioPluginSkinGUI;

CEditorFixture::CEditorFixture() = default;

CEditorFixture::~CEditorFixture()
{
    // Without this test GetEditor would build an instance merely to close it.
    if (instance)
        GetEditor().CloseWindow();
    // Serves what closing has posted while the editor still exists; the second call does so after
    // its destruction, while the host window is still there.
    PumpMessages();
    instance.reset();
    PumpMessages();
}

Core::CFilePath CEditorFixture::GetDataFolder() const
{
    const Core::CFilePath& library = sandbox.environment.libraryPath;
    return library.GetFolder() / (library.GetBaseName() + " data");
}

Core::CFilePath CEditorFixture::WriteData(const std::string& name, const std::string& content)
{
    Core::CFilePath path = GetDataFolder() / name.c_str();
    path.Normalize();
    CPluginSandbox::Write(path, content);
    return path;
}

Core::CFilePath CEditorFixture::WriteSkin(const std::string& name, const std::string& content,
                                          const std::string& attributes)
{
    // The content goes in unescaped, so it may hold child elements but must be well formed.
    return WriteData(name, "<SKIN " + attributes + ">" + content + "</SKIN>");
}

CTestInstance& CEditorFixture::GetInstance()
{
    if (!instance)
    {
        Audio::Plugin::PluginDefinition definition = MakeTestDefinition();
        auto editor = std::make_unique<CAudioPluginSkinGUI>();
        // The skin window's own report would come in a box of its own; the editor's boxes are what is tested here.
        editor->GetSkinWindow().SetShowReport(false);
        // The definition owns the editor from here on, so the local pointer must not be used
        // below.
        definition.editor = std::move(editor);
        instance = std::make_unique<CTestInstance>(sandbox, std::move(definition));
    }
    return *instance;
}

CAudioPluginSkinGUI& CEditorFixture::GetEditor()
{
    return dynamic_cast<CAudioPluginSkinGUI&>(GetInstance().internals.GetEditor());
}

Audio::Plugin::IAudioPluginDefaultSettings& CEditorFixture::GetDefaults()
{
    return sandbox.GetSettings().GetDefaultSettings();
}

bool CEditorFixture::Open()
{
    const bool opened = GetEditor().OpenWindow(host.GetHandle());
    PumpMessages();
    return opened;
}

} // namespace Nuvrel::Testing
