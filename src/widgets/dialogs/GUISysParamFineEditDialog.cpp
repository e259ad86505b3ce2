#include "widgets/dialogs/GUISysParamFineEditDialog.h"

#include "widgets/system/GUISysParamTextEditBox.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUISysParamFineEditDialog::CGUISysParamFineEditDialog(Controls::IParamControl& source)
    : CFineEditDialog(source, std::make_unique<CGUISysParamTextEditBox>(source.GetParam())), source(source),
      rebindSubscription(source.GetParamInfoChangedEventProvider().Subscribe([this] { ReconnectParam(); }))
{
}

void CGUISysParamFineEditDialog::ReconnectParam()
{
    static_cast<CGUISysParamTextEditBox&>(GetEditBox()).GetControl().Connect(source.GetParam());

    // Rebinding has made the control let go.
    if (IsCreated())
        source.BeginCapture();
}

} // namespace Nuvrel::DataModel::GUIWidgets
