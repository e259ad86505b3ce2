#pragma once

#include "gui/objects/Lifetime.h"
#include "gui/objects/LightWidget.h"

namespace Nuvrel::GUI
{

/// The focus, the capture and the hover of a hosted tree. None of the three outlasts its widget's stay in that tree.
class CHostInputManager final : public IInputManager
{
public:
    /// The host must outlive the manager.
    explicit CHostInputManager(IWidget& host) : host(host) {}

    ILightWidget* SetFocusedWidget(ILightWidget* widget) override;
    ILightWidget* GetFocusedWidget() const override { return focused; }
    ILightWidget* SetCapturedWidget(ILightWidget* widget) override { return std::exchange(captured, widget); }
    ILightWidget* GetCapturedWidget() const override { return captured; }
    bool IsCaptured(const ILightWidget* widget) const override { return widget == captured; }
    void ReleaseBranch(const ILightWidget& branch) override;
    void ForgetBranch(const ILightWidget& branch) override;

    /// The widget that was last told that the mouse entered it, and not yet that it left.
    void SetHoveredWidget(ILightWidget* widget) { hovered = widget; }
    ILightWidget* GetHoveredWidget() const { return hovered; }

private:
    IWidget& host;
    ILightWidget* focused = nullptr;
    ILightWidget* captured = nullptr;
    ILightWidget* hovered = nullptr;
    CLifetime lifetime;
};

} // namespace Nuvrel::GUI
