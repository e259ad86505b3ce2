#pragma once

#include "foundation/values/Capture.h"

namespace Nuvrel::DataModel::Controls
{

/// Adds to a viewer the capture of a control: a gesture holds the control, and through it the bound object.
///
/// Hosts record automation from the beginning of a gesture to its end, so one that is still open is ended when the
/// control is bound to another object or destroyed.
template <class Viewer, class Object>
class TGestureCapture : public Viewer, public virtual Core::ICapture
{
public:
    explicit TGestureCapture(Object& initial) : Viewer(initial), object(&initial) {}

    ~TGestureCapture() override
    {
        if (Viewer::IsCaptured() && this->IsObjectAlive())
            object->EndCapture();
    }

    void BeginCapture() override
    {
        if (this->IsCaptured())
            return;

        this->SetCaptured(true);
        object->BeginCapture();
    }

    void EndCapture() override
    {
        if (!this->IsCaptured())
            return;

        this->SetCaptured(false);
        object->EndCapture();
    }

protected:
    Object& GetBoundObject() const { return *object; }

    void BindWritable(Object& newObject)
    {
        if (this->IsObjectAlive())
            EndCapture();
        object = &newObject;
        this->Bind(newObject);
    }

private:
    Object* object;
};

} // namespace Nuvrel::DataModel::Controls
