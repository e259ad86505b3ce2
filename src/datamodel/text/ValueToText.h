#pragma once

#include "foundation/text/CharString.h"

#include <memory>

namespace Nuvrel::DataModel::Objects
{
/// Turns the value of a parameter into the text that the user sees, and what the user types back into a value.
///
/// Any number of threads may use a converter whose settings do not change.
class IParamValueToText
{
public:
    virtual ~IParamValueToText() = default;

    virtual Core::CCharString ValueToText(double value) const = 0;

    /// False, with `value` left alone, when the text is not recognised. The result is not limited to any range.
    virtual bool TextToValue(const char* text, double& value) const = 0;

    /// A converter with the same settings and no listeners.
    virtual std::unique_ptr<IParamValueToText> Clone() const = 0;
};
} // namespace Nuvrel::DataModel::Objects
