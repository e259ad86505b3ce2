#pragma once

#include "dsp/frame/Filter.h"
#include "foundation/containers/VectorAdapter.h"

/// \file
/// What a filter answers for whatever it has none of. The lists are shared by the whole process, and stay empty.

namespace Nuvrel::Audio::DSP
{
template <class T>
const TIInfoList<T>& NoDescriptors()
{
    static const TInfoList<T> none;
    return none;
}

template <class T>
const TIOutputValues<T>& NoOutputValues()
{
    static const Containers::TConstValueVectorAdapter<T> none;
    return none;
}

inline IChangeFlags& NoChangeFlags()
{
    static CChangeFlags none;
    return none;
}

inline const ILegacyPresets& NoLegacyPresets()
{
    static const CLegacyPresets none;
    return none;
}
} // namespace Nuvrel::Audio::DSP
