#pragma once

#include "gui/objects/Lifetime.h"
#include "widgets/controls/ParamTextViewer.h"

namespace Nuvrel::DataModel::Controls
{

/// A parameter as a text that can be typed over. Capturing it captures the parameter.
class IParamTextControl : public virtual IParamTextViewer, public virtual ICaptureText
{
public:
    Objects::ICaptureParam& GetParam() const override = 0;
};

/// The binding of the fields in which a value is typed.
class CParamTextControl : public CBaseParamTextViewer,
                          public virtual IParamTextControl,
                          public Core::TIConnect<Objects::ICaptureParam>
{
public:
    explicit CParamTextControl(Objects::ICaptureParam& initial) : CBaseParamTextViewer(initial), writable(&initial) {}

    void Connect(Objects::ICaptureParam& newParam) override;

    Objects::ICaptureParam& GetParam() const override { return *writable; }
    void BeginCapture() override { writable->BeginCapture(); }
    void EndCapture() override { writable->EndCapture(); }

    /// Writes the value that the text names, limited to the range, and then shows the parameter's own text again.
    ///
    /// A text that does not parse writes nothing. Nor does the text already shown, which may be rounded.
    void SetValue(const char* typed) override;

private:
    Objects::ICaptureParam* writable;
    GUI::CLifetime lifetime; // A listener of the parameter may delete the field.
};

} // namespace Nuvrel::DataModel::Controls
