#pragma once

#include "datamodel/capture/CaptureString.h"
#include "datamodel/text/EnumToText.h"

namespace Nuvrel::DataModel::Objects
{
/// A string whose text, a list such as "Flow;Loop;Trigger", names the values of a parameter from its minimum up.
///
/// The parameter keeps its previous converter until the text first changes. From then on its descriptor borrows the
/// converter of this object, which must therefore outlive every use of that descriptor.
class CParamTextEnumValueBuilderString final : public CCaptureString
{
public:
    explicit CParamTextEnumValueBuilderString(IParamInfo& target) : target(target) {}

private:
    void StoreValue(const char* newText) override;

    CEnumToText converter;
    IParamInfo& target;
};
} // namespace Nuvrel::DataModel::Objects
