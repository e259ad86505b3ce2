#pragma once

#include "datamodel/links/multiple/MultipleCaptureObjectLink.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Objects
{
/// Joins strings in their order, and writes the result into every destination, even the one that changed.
/// The result is cut at `LinkLimits::MaxJoinedLength`.
class CMultipleCaptureStringLink final : public TMultipleCaptureObjectLink<IConstCaptureString, ICaptureString>
{
public:
    /// What stands between two texts; nothing at first, and for null.
    void SetSeparator(const char* text);

private:
    void Update(const IConstCaptureString* sender) override;

    Core::CCharString separator;
};
} // namespace Nuvrel::DataModel::Objects
