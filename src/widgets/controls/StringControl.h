#pragma once

#include "widgets/controls/GestureCapture.h"
#include "widgets/controls/StringViewer.h"

namespace Nuvrel::DataModel::Controls
{

/// The binding of the fields in which a string is typed: a viewer that also writes and captures its string.
class CStringControl : public TGestureCapture<CBaseStringViewer, Objects::ICaptureString>,
                       public virtual Objects::ICaptureString,
                       public Core::TIConnect<Objects::ICaptureString>
{
public:
    explicit CStringControl(Objects::ICaptureString& initial) : TGestureCapture(initial) {}

    void Connect(Objects::ICaptureString& newString) override { BindWritable(newString); }
    void SetValue(const char* text) override { GetBoundObject().SetValue(text); }
};

} // namespace Nuvrel::DataModel::Controls
