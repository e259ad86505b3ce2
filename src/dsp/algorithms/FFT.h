#pragma once

#include "dsp/algorithms/FourierTransforms.h"
#include "foundation/containers/Count.h"

#include <concepts>
#include <cstddef>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// A real Fourier transform of one length, which is its count, together with the work arrays that it needs.
///
/// Only a change of length allocates. One thread at a time may use an object; separate objects share nothing.
template <std::same_as<double> T>
class TFFT final : public virtual Containers::ICount
{
public:
    int GetCount() const override { return length; }

    /// The length is a power of two, at least 2. The next transform rebuilds the table if the length has changed.
    void SetCount(int count) override
    {
        if (count == length)
            return;

        table.resize(static_cast<std::size_t>(count / 4));
        tableState = 0;
        length = count;
    }

    /// Transforms `GetCount()` values in place. See `rdft` for the directions and for how the spectrum is packed.
    void TransformReal(T* data, int direction = ForwardTransform)
    {
        rdft(length, direction, data, &tableState, table.data());
    }

private:
    int length = 0;
    int tableState = 0;
    std::vector<T> table;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
