#pragma once

#include "gui/native/WidgetBase.h"

#include <memory>

namespace Nuvrel::GUI
{

/// An object around something that it does not own.
class IObjectAdapter
{
public:
    virtual ~IObjectAdapter() = default;

    /// Leaves that thing as it was found.
    virtual void Detach() = 0;
};

/// A widget around a window that has none, such as one of the host's. The window still handles all of its messages.
///
/// Get one from GetOrCreateWidgetByHandle. It goes when its window does, or else when the library is unloaded.
class CWidgetAdapter final : public CWidgetBase, public IObjectAdapter
{
public:
    explicit CWidgetAdapter(HWND window);
    ~CWidgetAdapter() override;

    void Detach() override;
    void HandleEvent(INativeEvent& event) override;

    /// It has a window of its own, since the adapted one may have another use for the invoker's message.
    System::IThreadInvoker& GetThreadInvoker() override { return invoker; }

    /// The window paints itself, so these do nothing.
    void SetEraseBackground(bool) override {}
    void SetOffscreenType(EOffscreenType) override {}

private:
    void HandleNativeEvent(INativeEvent& event) override { CallDefaultProc(event); }

    CWin32ThreadInvoker invoker;
    int dispatchDepth = 0;
    bool windowDestroyed = false;
};

/// The widget of a window, or a new adapter if it has none. Null unless the handle names a window of this process.
IWidget* GetOrCreateWidgetByHandle(HWND window);

/// The process-wide list that keeps adapters until their windows go. Any thread may use it.
void RegisterWidgetAdapter(std::unique_ptr<CWidgetAdapter> adapter);

/// Takes an adapter off the list; null if it was not on it.
std::unique_ptr<CWidgetAdapter> UnregisterWidgetAdapter(const CWidgetAdapter& adapter);

/// Gives all adapted windows their procedures back. It runs by itself when the library is unloaded.
void ReleaseAllWidgetAdapters();

} // namespace Nuvrel::GUI
