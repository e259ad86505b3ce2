#pragma once

#include "foundation/events/EventProvider.h"
#include "foundation/geometry/2DRectangle.h"
#include "foundation/serialization/Serializable.h"

namespace Nuvrel::Audio::Plugin
{

class IPluginGUIConnections;

/// A window of the platform. On Windows it is an HWND.
using NativeWindowHandle = void*;

/// The editor of a plug-in, as the internals and the host binding see it.
///
/// It lives as long as the instance, with or without a window. What it serializes is its part of the plug-in's state.
///
/// Its window belongs to the host's GUI thread. Its state, however, is read and written on whichever thread saves,
/// loads or records the plug-in, and that thread may hold the program lock. An editor with a lock of its own must
/// therefore not hold it while it moves through the history or the presets.
class IPluginGUI : public virtual Serialization::ISerializable
{
public:
    /// Hands over the objects of the instance, which stay valid until the next call; null takes them away again.
    /// The editor copies what it needs of the bag. Any open window is closed.
    virtual void Connect(const IPluginGUIConnections* connections) = 0;

    // The window

    /// Opens the editor as a hidden child of `parent`, or moves it there if it is open. False for a null parent.
    virtual bool OpenWindow(NativeWindowHandle parent) = 0;
    virtual void CloseWindow() = 0;

    virtual void SetVisible(bool visible) = 0;

    /// In the coordinates of the parent.
    virtual void SetBounds(const Core::C2DRectangle& bounds) = 0;
    virtual void Redraw() = 0;

    virtual Core::C2DSize GetSize() const = 0;

    /// Never null.
    virtual const char* GetTitle() const = 0;

    /// Null while the editor is closed.
    virtual NativeWindowHandle GetWindowHandle() const = 0;

    /// From 0, which is invisible, to 1.
    virtual double GetOpacity() const = 0;

    /// Fired when the editor has changed its own size.
    virtual Core::IEventProvider& GetSizeEvents() const = 0;

    /// Fired when the user has changed something that belongs to the state of the plug-in.
    virtual Core::IEventProvider& GetChangeEvents() const = 0;
    virtual Core::IEventProvider& GetOpacityEvents() const = 0;

    // Loading

    /// These two bracket the loading of a state, so that the skin does not react to each of its values in turn.
    virtual void SuspendSkinModel() = 0;
    virtual void ResumeSkinModel() = 0;
};

} // namespace Nuvrel::Audio::Plugin
