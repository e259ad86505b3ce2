#pragma once

#include "SkinEngine/actions/CustomAction.h"

namespace Nuvrel::AppEngine
{

/// Creates actions that show a "message" with a "title", a "style" and the buttons "button0" to "button3".
///
/// The number of the chosen button goes to the parameter "result_param_id", and then that button's action, such as
/// "button0_action_id", runs. Closing the box counts as the "close_button", or else gives -1.
class CShowMessageBoxActionFactory final : public CBaseCustomActionFactory
{
public:
    static constexpr const char* TypeName = "DisplayMessageBox";

    std::unique_ptr<ICustomAction> Create(const Containers::IConstNamedAttributes& attributes) const override;
};

} // namespace Nuvrel::AppEngine
