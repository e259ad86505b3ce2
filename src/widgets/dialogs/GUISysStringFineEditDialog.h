#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "widgets/dialogs/FineEditDialog.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Edits a string, which is written after every keystroke.
class CGUISysStringFineEditDialog final : public CFineEditDialog
{
public:
    /// The string must outlive the dialog.
    explicit CGUISysStringFineEditDialog(Objects::ICaptureString& source);

private:
    const char* GetEditedName() const override { return source.GetInfo().GetName(); }

    Objects::ICaptureString& source;
};

} // namespace Nuvrel::DataModel::GUIWidgets
