#pragma once

#include "foundation/system/CriticalSection.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/internals/PluginGUI.h"

#include <atomic>
#include <string>

namespace Nuvrel::Testing
{

/// An editor without a screen. It remembers what it is told, and its state is one number under the key "zoom".
class CStubEditor : public Audio::Plugin::IPluginGUI
{
public:
    using NativeWindowHandle = Audio::Plugin::NativeWindowHandle;

    static constexpr int DefaultZoom = 100;

    void Connect(const Audio::Plugin::IPluginGUIConnections* bag) override;

    bool OpenWindow(NativeWindowHandle parentWindow) override;
    void CloseWindow() override;
    void SetVisible(bool show) override { visible = show; }
    void SetBounds(const Core::C2DRectangle& area) override { bounds = area; }
    void Redraw() override { Log("redraw"); }

    Core::C2DSize GetSize() const override { return bounds.GetSize(); }
    const char* GetTitle() const override { return ""; }

    /// It has no window of its own, and gives the parent.
    NativeWindowHandle GetWindowHandle() const override { return parent; }
    double GetOpacity() const override { return opacity; }

    Core::IEventProvider& GetSizeEvents() const override { return sizeChanged; }
    Core::IEventProvider& GetChangeEvents() const override { return changed; }
    Core::IEventProvider& GetOpacityEvents() const override { return opacityChanged; }

    void SuspendSkinModel() override { Log("suspend"); }
    void ResumeSkinModel() override { Log("resume"); }

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// The calls since the last time, as words: "connect", "disconnect", "open", "close", "redraw", "suspend", "read"
    /// and "resume".
    std::string TakeLog();

    Audio::Plugin::CGUIConnections connections;
    std::atomic<int> zoom{DefaultZoom};
    bool writable = true; ///< Off, it fails to write its state.

    NativeWindowHandle parent = nullptr;
    bool visible = false;
    Core::C2DRectangle bounds{0, 0, 320, 200};
    double opacity = 1;
    mutable Core::CEventProvider sizeChanged;
    mutable Core::CEventProvider changed;
    mutable Core::CEventProvider opacityChanged;

private:
    void Log(const char* word);

    System::CCriticalSection logLock;
    std::string log;
};

} // namespace Nuvrel::Testing
