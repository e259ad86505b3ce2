#pragma once

#include "gui/objects/Lifetime.h"
#include "widgets/controls/ParamControl.h"

#include <functional>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

/// One kind of gesture on one or more controls, which it captures and resets together.
///
/// It releases only the captures that it has begun itself, so a turn of the wheel or a key in the middle of a drag does
/// not cut the drag in two for a host that records it. A listener of the controls may delete the gesture.
class CParamGesture
{
public:
    /// The controls must outlive the gesture.
    explicit CParamGesture(const std::vector<Controls::IParamControl*>& controls);

    /// Captures those of the controls that are free. Calling it again takes up any that have been released since.
    void Begin();
    void End();
    bool IsActive() const { return active; }

    /// Makes a change that is a gesture by itself, unless this one is already under way.
    void Perform(const std::function<void()>& change);

    /// Writes the defaults, without touching the captures.
    void ResetToDefault();

    /// Writes the defaults as a gesture by itself.
    void PerformReset();

    void SetFineMode(bool enable);

    /// Whether any of the controls is in fine mode.
    bool IsFineMode() const;

private:
    struct CMember
    {
        Controls::IParamControl* control;
        bool held = false;
    };

    void ForEachMember(const std::function<void(CMember&)>& visit);

    std::vector<CMember> members;
    bool active = false;
    GUI::CLifetime lifetime;
};

} // namespace Nuvrel::DataModel::GUIWidgets
