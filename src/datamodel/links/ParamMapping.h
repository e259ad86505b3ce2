#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/links/MappingOptions.h"

namespace Nuvrel::DataModel::Objects
{
/// How the value of one parameter becomes that of another: through the response, then mirrored in the range of the
/// receiver if the link is reversed. The ranges are read each time, and clamping is left to the receiver.
class CParamMapping : public CMappingOptions
{
public:
    /// In the difference mode the receiver is not set to the mapped value, but moved by as much as that has moved.
    void SetMode(bool difference);
    bool GetMode() const { return differenceMode; }

protected:
    enum class EDirection
    {
        Forward,
        Backward ///< Through the inverse of the response.
    };

    /// The value to give `to`, now that a parameter with the descriptor `from` has gone from `previous` to `current`.
    double MapChange(const IConstParamInfo& from, double previous, double current, const IConstCaptureParam& to,
                     EDirection direction) const;

private:
    double MapValue(double value, const IConstParamInfo& from, const IConstParamInfo& to, EDirection direction) const;

    bool differenceMode = false;
};
} // namespace Nuvrel::DataModel::Objects
