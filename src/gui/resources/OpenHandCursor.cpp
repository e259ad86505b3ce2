#include "gui/resources/OpenHandCursor.h"

#include "foundation/system/windows/Win32.h"

#include <array>
#include <string_view>

namespace Nuvrel::GUI
{
namespace
{

constexpr int side = 32;
constexpr WORD hotSpot = 15;
constexpr int bitsPerByte = 8;
constexpr int bytesPerRow = side / bitsPerByte;
constexpr std::size_t fileSize = 328;

constexpr char white = '.';
constexpr char transparent = ' ';

/// How far the drawing lies from the left and the top of the cursor.
constexpr int margin = 6;

// clang-format off
constexpr std::array<std::string_view, 19> drawing = {
    "         ##",
    "     ## #..# ##",
    "    #..##..##..#",
    "    #..##..##..#",
    "    #..##..##..# ##",
    "    #..##..##..##..#",
    "    #..##..##..##..#",
    "    #..##..##..##..#",
    " ## #..........##..#",
    "#..##..............#",
    "#...#..............#",
    " #..#..............#",
    "  #...............#",
    "  #...............#",
    "   #..............#",
    "    #............#",
    "     #...........#",
    "      #.........#",
    "      ###########",
};
// clang-format on

/// The start of a cursor file, with the directory entry of its only image.
struct [[gnu::packed]] CFileHeader
{
    WORD reserved = 0;
    WORD type = 2; // A cursor, where 1 is an icon.
    WORD imageCount = 1;
    BYTE width = side;
    BYTE height = side;
    BYTE colorCount = 0;
    BYTE unused = 0;
    WORD hotSpotX = hotSpot;
    WORD hotSpotY = hotSpot;
    DWORD imageSize = 0;
    DWORD imageOffset = sizeof(CFileHeader);
};

template <class Record>
std::string ToBytes(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// A plane of one bit per pixel, bottom row first, in which the pixels of one kind are set.
std::string MakeMask(char kind)
{
    std::string mask(side * bytesPerRow, '\0');
    for (int y = 0; y < side; ++y)
    {
        const int line = y - margin;
        const std::string_view row = line >= 0 && line < std::ssize(drawing) ? drawing[line] : "";
        for (int x = 0; x < side; ++x)
        {
            const int column = x - margin;
            const char pixel = column >= 0 && column < std::ssize(row) ? row[column] : transparent;
            if (pixel == kind)
            {
                mask[(side - 1 - y) * bytesPerRow + x / bitsPerByte] |= static_cast<char>(0x80 >> x % bitsPerByte);
            }
        }
    }
    return mask;
}

std::string MakeImage()
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = side;
    header.biHeight = 2 * side; // Both masks.
    header.biPlanes = 1;
    header.biBitCount = 1;

    constexpr std::array<RGBQUAD, 2> palette = {{{0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0}}};
    return ToBytes(header) + ToBytes(palette) + MakeMask(white) + MakeMask(transparent);
}

} // namespace

std::string MakeOpenHandCursorFile()
{
    const std::string image = MakeImage();
    std::string file = ToBytes(CFileHeader{.imageSize = static_cast<DWORD>(image.size())}) + image;
    file.resize(fileSize);
    return file;
}

} // namespace Nuvrel::GUI
