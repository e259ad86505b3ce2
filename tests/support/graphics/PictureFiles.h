#pragma once

#include "support/graphics/Picture.h"

#include <string>
#include <vector>

// The bytes of picture files, to be written with CTempFolder::Write or System::SaveFile.

namespace Nuvrel::Testing
{

/// A PNG with an alpha channel. The pixels are stored as they are, so give colours that are not premultiplied.
std::string EncodePNG(const CPicture& picture);

/// A PNG in any of the format's own terms.
struct CRawPNG
{
    Core::C2DSize size;
    int bitDepth = 8;
    int colorType = 0;                 ///< One of libpng's PNG_COLOR_TYPE values.
    std::vector<std::uint8_t> samples; ///< The rows from the top, each padded to whole bytes.
    std::vector<ARGB> palette = {};    ///< With a transparency chunk if any entry is less than opaque.
    bool interlaced = false;
};

std::string EncodePNG(const CRawPNG& png);

/// A BMP of 32 or 24 bits, or of 8 bits that index a palette of at most 256 colours.
std::string EncodeBMP(const CPicture& picture, int bitDepth = 24);

/// An 8-bit run-length BMP whose codes end the picture at once, so that a few dozen bytes declare any size. Its pixels
/// keep the first colour of its palette, `color`.
std::string EncodeEmptyRunLengthBMP(const Core::C2DSize& size, ARGB color);

/// Writes the colours of a picture as a PNG file, to be looked at.
bool SavePicture(const CPicture& picture, const char* path);

/// What a test draws, kept to be looked at only when PARVELLA_TEST_PICTURES names a folder: `name` is then saved there.
/// Otherwise nothing is written, so that a test run leaves no files behind.
void KeepPicture(const CPicture& picture, const std::string& name);

} // namespace Nuvrel::Testing
