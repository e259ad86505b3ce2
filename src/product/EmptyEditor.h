#pragma once

#include "foundation/events/EventProvider.h"
#include "plugin/internals/PluginGUI.h"

namespace Parvella
{

/// An editor without a window, for as long as the product has no skin-based one: the property page stays blank.
/// It has no state of its own to keep.
class CEmptyEditor final : public Nuvrel::Audio::Plugin::IPluginGUI
{
public:
    using NativeWindowHandle = Nuvrel::Audio::Plugin::NativeWindowHandle;

    void Connect(const Nuvrel::Audio::Plugin::IPluginGUIConnections*) override {}
    bool OpenWindow(NativeWindowHandle parent) override { return parent != nullptr; }
    void CloseWindow() override {}
    void SetVisible(bool) override {}
    void SetBounds(const Nuvrel::Core::C2DRectangle&) override {}
    void Redraw() override {}
    Nuvrel::Core::C2DSize GetSize() const override { return {}; }
    const char* GetTitle() const override { return ""; }
    NativeWindowHandle GetWindowHandle() const override { return nullptr; }
    double GetOpacity() const override { return 1; }
    Nuvrel::Core::IEventProvider& GetSizeEvents() const override { return sizeEvents; }
    Nuvrel::Core::IEventProvider& GetChangeEvents() const override { return changeEvents; }
    Nuvrel::Core::IEventProvider& GetOpacityEvents() const override { return opacityEvents; }
    void SuspendSkinModel() override {}
    void ResumeSkinModel() override {}
    bool Serialize(Nuvrel::Serialization::IWriteDataStream&) const override { return true; }
    bool DeSerialize(const Nuvrel::Serialization::IReadDataStream&) override { return true; }

private:
    mutable Nuvrel::Core::CEventProvider sizeEvents;
    mutable Nuvrel::Core::CEventProvider changeEvents;
    mutable Nuvrel::Core::CEventProvider opacityEvents;
};

} // namespace Parvella
