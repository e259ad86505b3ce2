/*
 * Builds cursor files in memory, sound and damaged, and checks that the verdict on the bytes and
 * the loading of the same bytes from disk agree. Cases start from the bytes of
 * MakeOpenHandCursorFile: With overwrites a field in a copy, and CAnimation wraps such copies as
 * frames in RIFF chunks. IsSoundCursorFile takes the bytes themselves, while CreateCursorFromFile
 * takes a path, so each case is also written to the fixture's temporary folder.
 */
#include "gui/resources/CursorFile.h"
#include "gui/resources/Cursors.h"
#include "gui/resources/OpenHandCursor.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/GdiObjectCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace Nuvrel::GUI
{
namespace
{

// Where the fields of a cursor file of one image lie: its directory, its one entry, then the image's header.
constexpr std::size_t countAt = 4;
// A WORD: 1 stands for icons and 2 for cursors, so 3 makes the file neither.
constexpr std::size_t typeAt = 2;
constexpr std::size_t lengthAt = 14;
constexpr std::size_t offsetAt = 18;
// The directory takes 6 bytes and the entry 16, so the image begins at 22. Offsets within
// BITMAPINFOHEADER are added to this.
constexpr std::size_t imageAt = 22;

// The type of the value decides how many bytes are written, so callers spell out WORD{...} or
// DWORD{...}. A plain int at countAt would fill bytes 4 to 7 and spoil the start of the entry as
// well. The offset plus the size must lie within the file, as the copy does not grow the string.
template <class Value>
std::string With(std::string file, std::size_t offset, Value value)
{
    std::memcpy(file.data() + offset, &value, sizeof value);
    return file;
}

// Writes four bytes, which fits the DWORD and LONG fields of the header. biBitCount is a WORD, so
// the case of 7 bits calls With directly.
std::string ImageField(std::size_t field, DWORD value)
{
    return With(MakeOpenHandCursorFile(), imageAt + field, value);
}

// The bytes keep their order in memory, which on Windows is the little-endian order that RIFF
// uses.
std::string Word32(DWORD value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length is given apart from the data so that a case can claim more than it holds. The padding
// follows the real size and is not counted in the length: 3 bytes of data make 4 + 4 + 3 + 1 = 12
// bytes.
std::string Chunk(std::string_view id, std::string_view data, DWORD length)
{
    std::string chunk = std::string(id) + Word32(length) + std::string(data);
    return data.size() % 2 != 0 ? chunk + '\0' : chunk;
}

// States the true length: "INAM" with "hand" becomes 12 bytes that claim 4.
std::string Chunk(std::string_view id, std::string_view data)
{
    return Chunk(id, data, static_cast<DWORD>(data.size()));
}

// Joins the words without gaps, so that nine of them give 36 bytes.
std::string Words(const std::vector<DWORD>& words)
{
    std::string bytes;
    for (const DWORD word : words)
        bytes += Word32(word);
    return bytes;
}

/// An animated cursor with the chunks given, in this order, after its header.
struct CAnimation
{
    // The defaults describe a sound animation of one frame. The counts do not follow this list:
    // whoever changes it must set frameCount too, unless the mismatch is the point of the case.
    std::vector<std::string> frames = {MakeOpenHandCursorFile()};
    DWORD frameCount = 1;
    DWORD steps = 1;
    // Bit 1 says that the frames are icon files, bit 2 that a "seq " chunk gives their order; 3
    // sets both.
    DWORD flags = 1;
    std::string extraChunks;
    std::string framesId = "icon";

    // The first of the nine words repeats the size of the chunk's data, 9 * 4 = 36.
    std::string Header() const { return Chunk("anih", Words({36, frameCount, steps, 0, 0, 0, 0, 10, flags})); }
    std::string FrameList() const
    {
        std::string list = "fram";
        for (const std::string& frame : frames)
            list += Chunk(framesId, frame);
        return Chunk("LIST", list);
    }
    // The length at offset 4 covers "ACON" and the content, but not the eight bytes before them.
    // One damaged case overwrites it there.
    std::string Riff(const std::string& content) const { return Chunk("RIFF", "ACON" + content); }
    // Extra chunks stand between the header and the frames. Cases that need another order, or no
    // sound frame list, call Riff with their own content.
    std::string Make() const
    {
        return Riff(Chunk("LIST", "INFO" + Chunk("INAM", "hand")) + Header() + extraChunks + FrameList());
    }
};

// Keeps all counts in step: {0, 1, 1, 0} gives two frames, four steps, four rates and a sequence
// of four. The indices are not checked here, so {0, 2} yields a file that is wrong only in that
// frame 2 does not exist beside 0 and 1.
CAnimation WithSequence(std::vector<DWORD> steps, DWORD frames = 2)
{
    CAnimation animation;
    animation.frames.assign(frames, MakeOpenHandCursorFile());
    animation.frameCount = frames;
    animation.steps = static_cast<DWORD>(steps.size());
    animation.flags = 3;
    animation.extraChunks = Chunk("rate", Words(std::vector<DWORD>(steps.size(), 5))) + Chunk("seq ", Words(steps));
    return animation;
}

class CursorFileTest : public testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes)
    {
        return std::string(folder.Write(name, bytes));
    }

    Testing::CTempFolder folder;
};

TEST_F(CursorFileTest, SoundCursorsAndAnimatedCursorsLoad)
{
    const std::pair<const char*, std::string> sound[] = {
        {"hand.cur", MakeOpenHandCursorFile()},
        {"icon.ico", With(MakeOpenHandCursorFile(), typeAt, WORD{1})},
        {"one frame.ani", CAnimation().Make()},
        {"two frames back and forth.ani", WithSequence({0, 1, 1, 0}).Make()},
        {"a last frame of odd length.ani",
         [] {
             CAnimation animation;
             animation.frames = {MakeOpenHandCursorFile() + 'x'};
             return animation.Make();
         }()},
    };
    for (const auto& [name, bytes] : sound)
    {
        EXPECT_TRUE(IsSoundCursorFile(bytes)) << name;
        EXPECT_NE(CreateCursorFromFile(Write(name, bytes)), nullptr) << name;
    }
}

TEST_F(CursorFileTest, DamagedCursorsAreRefusedBeforeTheSystemReadsThem)
{
    const std::string hand = MakeOpenHandCursorFile();
    // Every change is made to a fresh, sound animation, so no case sees the damage of another.
    const auto animated = [](auto change) {
        CAnimation animation;
        change(animation);
        return animation.Make();
    };
    // Offsets such as 0xFFFFFFF0 catch sums that wrap in 32 bits: with a length of 0x20 the end
    // would come out as 0x10 and seem to lie inside the file. The image that is a byte too long
    // claims all that follows offset 22, plus one. A height of 63 is wrong because the height in a
    // cursor counts the picture and its mask together and so must be even.
    std::vector<std::pair<std::string, std::string>> damaged = {
        {"image offset near the end of the address space", With(hand, offsetAt, DWORD{0xFFFFFFF0})},
        {"image length near the end of the address space", With(hand, lengthAt, DWORD{0xFFFFFFF0})},
        {"image a byte longer than the file", With(hand, lengthAt, static_cast<DWORD>(hand.size() - imageAt + 1))},
        {"no image", With(hand, countAt, WORD{0})},
        {"an entry past the end", With(hand, countAt, WORD{2})},
        {"neither icon nor cursor", With(hand, typeAt, WORD{3})},
        {"short header", ImageField(offsetof(BITMAPINFOHEADER, biSize), 12)},
        {"7 bits", With(hand, imageAt + offsetof(BITMAPINFOHEADER, biBitCount), WORD{7})},
        {"odd height", ImageField(offsetof(BITMAPINFOHEADER, biHeight), 63)},
        {"no width", ImageField(offsetof(BITMAPINFOHEADER, biWidth), 0)},
        {"wider than any cursor", ImageField(offsetof(BITMAPINFOHEADER, biWidth), 100'000)},
        {"more colours than its depth", ImageField(offsetof(BITMAPINFOHEADER, biClrUsed), 3)},
        {"compressed", ImageField(offsetof(BITMAPINFOHEADER, biCompression), BI_RLE8)},
        {"damaged PNG inside",
         With(hand, imageAt, std::array<char, 8>{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'})},
        {"masks past the image", With(hand, lengthAt, *reinterpret_cast<const DWORD*>(hand.data() + lengthAt) - 1)},
        // The one that the system's loader read past its end with.
        {"frame with an image offset near the end of the address space",
         animated([&](CAnimation& a) { a.frames = {With(hand, offsetAt, DWORD{0xFFFFFFF0})}; })},
        {"frame with a short header",
         animated([&](CAnimation& a) { a.frames = {ImageField(offsetof(BITMAPINFOHEADER, biSize), 12)}; })},
        {"no frames", animated([](CAnimation& a) { a.frames.clear(), a.frameCount = 0; })},
        {"fewer frames than its header says", animated([](CAnimation& a) { a.frameCount = 2; })},
        {"more frames than its header says", animated([&](CAnimation& a) { a.frames.push_back(hand); })},
        {"more steps than frames", animated([](CAnimation& a) { a.steps = 2; })},
        {"frames that are not icon files", animated([](CAnimation& a) { a.flags = 0; })},
        {"frames in chunks of another kind", animated([](CAnimation& a) { a.framesId = "bmp "; })},
        {"a frame after one of odd length", animated([&](CAnimation& a) {
             // Both counts are raised with the list, so that only the odd length of the first
             // frame is left to object to. The same odd frame is accepted above where it comes
             // last.
             a.frames = {hand + 'x', hand}, a.frameCount = a.steps = 2;
         })},
        {"a step to a frame that it lacks", WithSequence({0, 2}).Make()},
        {"a sequence flag without a sequence", animated([](CAnimation& a) { a.flags = 3; })},
        {"rates for fewer steps", animated([](CAnimation& a) { a.extraChunks = Chunk("rate", ""); })},
        {"a sequence of another length", animated([](CAnimation& a) {
             // The sequence has two entries while steps is still 1.
             a.flags = 3, a.extraChunks = Chunk("seq ", Words({0, 0}));
         })},
        {"two headers", animated([](CAnimation& a) { a.extraChunks = a.Header(); })},
        {"a chunk longer than its file", animated([](CAnimation& a) { a.extraChunks = Chunk("abcd", "x", 1000); })},
        {"a frame longer than its list",
         CAnimation().Riff(CAnimation().Header() + Chunk("LIST", "fram" + Chunk("icon", hand, 1000)))},
        {"frames before their header", CAnimation().Riff(CAnimation().FrameList() + CAnimation().Header())},
        {"a file shorter than it says", With(CAnimation().Make(), 4, DWORD{100'000})},
        {"no animation", Chunk("RIFF", "WAVE" + CAnimation().Header() + CAnimation().FrameList())},
    };
    // The lengths leave nothing, the directory alone, the directory with its entry, and a part of
    // the image.
    const std::string animation = CAnimation().Make();
    for (const std::size_t length : {std::size_t{0}, std::size_t{6}, imageAt, std::size_t{100}})
    {
        damaged.emplace_back("cursor cut to " + std::to_string(length), hand.substr(0, length));
        damaged.emplace_back("animation cut to " + std::to_string(length), animation.substr(0, length));
    }
    // The RIFF length still counts the two bytes that are gone.
    damaged.emplace_back("animation cut short", animation.substr(0, animation.size() - 2));

    // Made only once the table is ready, so that it watches just the loads in the loop, which must
    // leave no GDI object behind when they refuse a file.
    const Testing::CGdiObjectCounter objects;
    int index = 0;
    for (const auto& [name, bytes] : damaged)
    {
        EXPECT_FALSE(IsSoundCursorFile(bytes)) << name;
        // The extension follows the content, so an animation cut to nothing is written as a .cur
        // file. The number keeps the file names apart and free of the text of the case names.
        const std::string extension = bytes.starts_with("RIFF") ? ".ani" : ".cur";
        EXPECT_EQ(CreateCursorFromFile(Write(std::to_string(index++) + extension, bytes)), nullptr) << name;
    }
    EXPECT_EQ(objects.GetCount(), 0);
}

} // namespace
} // namespace Nuvrel::GUI
