/*
 * Stateless helpers that rescale ramp vectors in place for half-sample steps, limit the search for
 * moving vectors to a valid parameter range, and fill in missing channel counts.
 */
#include "dxplugin/processing/RampStreams.h"

namespace NuvrelExt::DXPlugin
{
using namespace Nuvrel::Audio::DSP;

namespace
{

enum ERampOrder
{
    Slope,
    Curvature
};

} // namespace

int HalveRampStep(CVariationList& streams)
{
    const int count = streams.GetCount();
    for (int index = 0; index < streams.GetLength(); ++index)
    {
        IParamsValues& slopes = streams[Slope];
        if (count == 2)
        {
            IParamsValues& curvatures = streams[Curvature];
            // The slope takes in the curvature already quartered here, so the order matters: slope
            // 4 with curvature 8 becomes curvature 2, then slope (4 + 2) / 2 = 3.
            const double curvature = curvatures.GetValue(index) * 0.25;
            curvatures.SetValue(index, curvature);
            slopes.SetValue(index, (slopes.GetValue(index) + curvature) * 0.5);
        }
        else if (count == 1)
        {
            slopes.SetValue(index, slopes.GetValue(index) * 0.5);
        }
    }
    return count;
}

int HighestNonZeroStream(const CVariationList& streams, int first, int count)
{
    const int length = streams.GetLength();
    if (streams.GetCount() == 0 || length == 0)
        return 0;

    // The return above keeps length - 1 from being negative, a bound std::clamp does not allow.
    // With length 4, first 3 and count 5, only index 3 is searched.
    const int begin = std::clamp(first, 0, length - 1);
    const int end = std::clamp(begin + count, begin, length);
    return CountMovingOrders(streams, begin, end - begin);
}

ChannelCounts DefaultChannelCounts(int inputs, int outputs)
{
    if (inputs == 0 && outputs == 0)
        return {2, 2};
    // 0 and 6 give 6 and 6; 1 and 2 stay.
    return {inputs != 0 ? inputs : outputs, outputs != 0 ? outputs : inputs};
}

ChannelCounts DefaultChannelCounts(const IIOConfiguration* configuration)
{
    const ChannelCounts counts = CountChannels(configuration);
    return DefaultChannelCounts(counts.inputs, counts.outputs);
}

} // namespace NuvrelExt::DXPlugin
