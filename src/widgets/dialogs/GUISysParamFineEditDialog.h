#pragma once

#include "widgets/controls/ParamControl.h"
#include "widgets/dialogs/FineEditDialog.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Edits the parameter behind a control, and follows the control when that is bound to another.
class CGUISysParamFineEditDialog final : public CFineEditDialog
{
public:
    /// The control must outlive the dialog.
    explicit CGUISysParamFineEditDialog(Controls::IParamControl& source);

private:
    const char* GetEditedName() const override { return source.GetParamInfo().GetName(); }
    void ReconnectParam();

    Controls::IParamControl& source;
    Core::CCallbackHelper rebindSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
