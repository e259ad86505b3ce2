#include "widgets/dialogs/GUISysStringFineEditDialog.h"

#include "widgets/system/GUISysStringEditBox.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUISysStringFineEditDialog::CGUISysStringFineEditDialog(Objects::ICaptureString& source)
    : CFineEditDialog(source, std::make_unique<CGUISysStringEditBox>(source)), source(source)
{
}

} // namespace Nuvrel::DataModel::GUIWidgets
