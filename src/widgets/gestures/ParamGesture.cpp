#include "widgets/gestures/ParamGesture.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::DataModel::GUIWidgets
{

CParamGesture::CParamGesture(const std::vector<Controls::IParamControl*>& controls)
{
    for (Controls::IParamControl* const control : controls)
        members.push_back({control});
}

void CParamGesture::Begin()
{
    active = true;
    ForEachMember([](CMember& member) {
        if (member.control->IsCaptured())
            return;

        member.held = true;
        member.control->BeginCapture();
    });
}

void CParamGesture::End()
{
    active = false;
    ForEachMember([](CMember& member) {
        if (std::exchange(member.held, false))
            member.control->EndCapture();
    });
}

void CParamGesture::Perform(const std::function<void()>& change)
{
    const auto self = lifetime.Watch();
    const bool wasActive = active;
    Begin();
    if (self.IsAlive())
        change();
    if (self.IsAlive() && !wasActive)
        End();
}

void CParamGesture::ResetToDefault()
{
    ForEachMember([](CMember& member) { member.control->ResetToDefault(); });
}

void CParamGesture::PerformReset()
{
    Perform([this] { ResetToDefault(); });
}

void CParamGesture::SetFineMode(bool enable)
{
    ForEachMember([enable](CMember& member) { member.control->SetFineMode(enable); });
}

bool CParamGesture::IsFineMode() const
{
    return std::ranges::any_of(members, [](const CMember& member) { return member.control->IsFineMode(); });
}

void CParamGesture::ForEachMember(const std::function<void(CMember&)>& visit)
{
    const auto self = lifetime.Watch();
    for (std::size_t index = 0; self.IsAlive() && index < members.size(); ++index)
        visit(members[index]);
}

} // namespace Nuvrel::DataModel::GUIWidgets
