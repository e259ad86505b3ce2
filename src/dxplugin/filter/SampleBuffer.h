#pragma once

#include "dxplugin/base/DirectShow.h"

#include <cstddef>

namespace NuvrelExt::DXPlugin
{

/// A run of frames inside one of the host's media samples, as the processor reads or writes it.
///
/// The record holds a reference to its sample. Its zero-fill flag says that the buffer stands for silence, whatever it
/// holds; samples that can say so themselves carry the flag too.
struct SampleBufferView
{
    int count = 0;  ///< Frames.
    int offset = 0; ///< Bytes from the start of the sample's buffer.
    TComPtr<IMediaSample> sample;
    bool zeroFill = false;

    /// The first frame, for writing. A buffer that stands for silence and cannot say so itself is cleared first,
    /// all of it; from now on the record counts as written. Null without a sample or a buffer.
    std::byte* GetData();

    /// Sets the record's flag, and the sample's when it has one.
    void SetZeroFill(bool flag);
};

/// The flag of a sample that can tell that it stands for silence; false for any other.
bool IsFlaggedSilent(IMediaSample& sample);

/// Whether the two formats agree in all their fields, apart from what may follow them.
bool IsSameWaveFormat(const WAVEFORMATEX& first, const WAVEFORMATEX& second);

/// The part of a media type that this filter can take, whichever side it comes to: uncompressed audio with a format
/// block, of 8 or 16 bits in integers (plain or extensible) or of 32 bits in floats, in one or two channels, whose
/// block size fits its channels and depth and whose rate lies between 1 Hz and 10 MHz.
HRESULT CheckAudioType(const AM_MEDIA_TYPE* type);

} // namespace NuvrelExt::DXPlugin
