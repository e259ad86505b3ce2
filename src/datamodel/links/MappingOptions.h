#pragma once

#include "datamodel/links/Reverse.h"
#include "datamodel/mapping/ResponseCurve.h"
#include "foundation/ownership/Ownership.h"

namespace Nuvrel::DataModel::Objects
{
/// The options that all links between parameters share. At first they leave a value as it is.
class CMappingOptions : public virtual IReverse
{
public:
    void SetReverse(bool enable) final;
    bool IsReverse() const final { return reverse; }
    Core::IEventProvider& GetReverseChangedEventProvider() const final { return reverseChanged; }

    /// Whether a value travels as its position in the range of its parameter, from 0 to 1, rather than as itself.
    void SetNormalized(bool enable);
    bool IsNormalized() const { return normalized; }

    /// Selects the function that bends the value on its way.
    void SetResponseType(EParamValueCurve type);

protected:
    /// Run after an option has changed, and before the listeners of `IReverse` hear of it.
    virtual void OnMappingChanged() = 0;

    /// Any function, owned or borrowed, in place of a response type; null is the identity. It has no inverse.
    void SetResponseCurve(Core::TOwnership<const Math::IFunction> curve);

    double ApplyResponse(double x) const { return response ? response->GetValue(x) : x; }
    double ApplyInverseResponse(double y) const { return inverseResponse ? inverseResponse->GetValue(y) : y; }

    /// 1 - position when the link is reversed.
    double ApplyReverse(double position) const { return reverse ? 1 - position : position; }

private:
    Core::TOwnership<const Math::IFunction> response;
    const Math::IFunction* inverseResponse = nullptr;
    bool normalized = false;
    bool reverse = false;
    mutable Core::CEventProvider reverseChanged;
};
} // namespace Nuvrel::DataModel::Objects
