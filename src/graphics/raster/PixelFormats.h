#pragma once

#include "graphics/RGBColor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Each format names the type of one pixel in memory, and says how a colour is stored in it (Encode), read from it
// (Decode) and mixed into it with a weight from 0 to 255 (Blend).

namespace Nuvrel::Graphics
{

/// Moves a channel towards another by weight / 256.
constexpr std::uint8_t BlendChannel(int target, int source, int weight)
{
    return static_cast<std::uint8_t>(target + (((source - target) * weight) >> 8));
}

#if defined(__SSE2__)
/// The weights of a split of 255 in the 16-bit lanes of two pixels' channels: 255 - share for the left pixel, share
/// for the right one.
struct alignas(16) CSplitLanes
{
    std::uint16_t lanes[8];
};

inline constexpr std::array<CSplitLanes, maxLevel + 1> splitLanes = [] {
    std::array<CSplitLanes, maxLevel + 1> weights{};
    for (int share = 0; share <= maxLevel; ++share)
    {
        for (int lane = 0; lane < 8; ++lane)
        {
            weights[share].lanes[lane] = static_cast<std::uint16_t>(lane < 4 ? maxLevel - share : share);
        }
    }
    return weights;
}();
#endif

/// Sets `count` pixels from `first` on to one value; four at a time where a pixel is four bytes.
template <class Pixel>
[[gnu::always_inline]] inline void FillPixels(Pixel* first, int count, const Pixel& value)
{
#if defined(__SSE2__)
    if constexpr (sizeof(Pixel) == 4)
    {
        const __m128i four = _mm_set1_epi32(std::bit_cast<int>(value));
        for (; count >= 4; count -= 4, first += 4)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(first), four);
        }
    }
#endif
    std::fill_n(first, std::max(count, 0), value);
}

/// Blue, green, red and alpha.
struct CDIB32BGRIterator
{
    static constexpr int bitDepth = 32;

    struct Pixel
    {
        std::uint8_t blue;
        std::uint8_t green;
        std::uint8_t red;
        std::uint8_t alpha;

        bool operator==(const Pixel&) const = default;
    };

    /// An opaque pixel.
    static constexpr Pixel Encode(const CRGBColor& color) { return {color.blue, color.green, color.red, maxLevel}; }
    static constexpr CRGBColor Decode(const Pixel& pixel) { return {pixel.red, pixel.green, pixel.blue}; }

    static constexpr Pixel Premultiply(const CRGBColor& color, std::uint8_t alpha)
    {
        const auto scale = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha / maxLevel); };
        return {scale(color.blue), scale(color.green), scale(color.red), alpha};
    }

    /// The weight replaces the alpha, so that a line drawn on a cleared bitmap comes out premultiplied.
    ///
    /// Each channel is BlendChannel's, written as (target * (256 - weight) + source * weight) / 256, which is never
    /// negative and stays below 65536: blue and red then share one multiplication without reaching each other. It is
    /// the inner step of every anti-aliased line, and always inlined.
    [[gnu::always_inline]] static constexpr Pixel Blend(const Pixel& target, const Pixel& source, int weight)
    {
        constexpr std::uint32_t blueAndRed = 0x00FF00FF;
        constexpr std::uint32_t green = 0x0000FF00;
        const auto from = std::bit_cast<std::uint32_t>(target);
        const auto to = std::bit_cast<std::uint32_t>(source);
        const auto keep = static_cast<std::uint32_t>(256 - weight);
        const auto give = static_cast<std::uint32_t>(weight);
        const auto mix = [&](std::uint32_t mask) { return (((from & mask) * keep + (to & mask) * give) >> 8) & mask; };
        return std::bit_cast<Pixel>(mix(blueAndRed) | mix(green) | (give << 24));
    }

#if defined(__SSE2__)
    /// Shares the weight 255 between a pixel and the one to its right: the right one is blended with `share`, from 1
    /// to 254, and the left one with the rest. The same as two calls of Blend.
    static void BlendSplit(Pixel* left, const Pixel& source, int share)
    {
        // Each channel in a 16-bit lane, where its sum of products, at most 255 * 256, fits. The targets' alpha is
        // taken as 0 and the source's as 256, so that the mix leaves each weight in its pixel's alpha.
        const __m128i zero = _mm_setzero_si128();
        const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i wholeAlpha = _mm_set_epi16(256, 0, 0, 0, 256, 0, 0, 0);
        const __m128i targets = _mm_and_si128(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)), zero), colourLanes);
        const __m128i sources = _mm_or_si128(
            _mm_and_si128(_mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(source)), zero), colourLanes),
            wholeAlpha);
        const __m128i give = _mm_load_si128(reinterpret_cast<const __m128i*>(&splitLanes[share]));
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), give);
        const __m128i mixed =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(targets, keep), _mm_mullo_epi16(sources, give)), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(left), _mm_packus_epi16(mixed, mixed));
    }

    /// Four splits at once in one colour, as BlendSplit would make them one after another. Made for each run of a
    /// line, so that what it keeps of the colour stays in registers.
    ///
    /// Two pairs share a vector, whose 16-bit lanes each hold two channels of a pixel: blue and red in the low bytes,
    /// green and alpha in the high ones. Each half is blended where it lies, so that nothing is unpacked or packed.
    class CSplits
    {
    public:
        explicit CSplits(const Pixel& source)
            : lowSource(ScaleSource(source.blue, source.red)), highSource(ScaleSource(source.green, wholeAlpha))
        {
        }

        /// The pair from each of `lefts` with the share in the same 32-bit lane of `shares`, each from 1 to 254. The
        /// pairs must not overlap.
        [[gnu::always_inline]] void Blend(const std::array<Pixel*, 4>& lefts, __m128i shares) const
        {
            // The weights of both pixels of each pair, 255 - share and share, doubled and negated, in the halves of
            // its 32-bit lane: 2 * share - 510 and -2 * share, the second as the high half of the 32-bit difference
            // 2 * share - 2 * share * 65536. Spread over the two lanes of each pixel, they fall in the order of the
            // pixels of two pairs.
            constexpr int halfBits = 16;
            const __m128i halves =
                _mm_add_epi16(_mm_sub_epi32(_mm_slli_epi32(shares, 1), _mm_slli_epi32(shares, halfBits + 1)),
                              _mm_set1_epi32(static_cast<std::uint16_t>(-2 * maxLevel)));
            const __m128i firstTwo = Load(lefts[0], lefts[1]);
            const __m128i lastTwo = Load(lefts[2], lefts[3]);
            Store(lefts[0], lefts[1], Mix(firstTwo, _mm_unpacklo_epi16(halves, halves)));
            Store(lefts[2], lefts[3], Mix(lastTwo, _mm_unpackhi_epi16(halves, halves)));
        }

    private:
        static constexpr int scaleBits = 7;
        /// The source's alpha as the mix sees it. With the target's alpha taken as 0, the mix leaves each weight in
        /// its pixel's alpha.
        static constexpr int wholeAlpha = 256;

        /// Two channels of the source, scaled, in the lanes of both pixels of two pairs.
        static __m128i ScaleSource(int low, int high)
        {
            return _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(low << scaleBits) |
                                                   (static_cast<std::uint32_t>(high << scaleBits) << 16)));
        }

        static __m128i Load(const Pixel* first, const Pixel* second)
        {
            const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first));
            return _mm_castps_si128(_mm_loadh_pi(_mm_castsi128_ps(low), reinterpret_cast<const __m64*>(second)));
        }

        static void Store(Pixel* first, Pixel* second, __m128i pixels)
        {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(first), pixels);
            _mm_storeh_pi(reinterpret_cast<__m64*>(second), _mm_castsi128_ps(pixels));
        }

        /// Four pixels with the weight of each, doubled and negated, in both of its lanes. A channel d becomes
        /// d + ((s - d) * w >> 8), which is d plus the high half of the product of (d - s) * 128 and -2 * w, both of
        /// which fit. The high bytes' channels are worked on as d * 256, where they lie, and the target's alpha is
        /// dropped on the way: a source alpha of 256, scaled, is -32768, whose product with -2 * w leaves w.
        [[gnu::always_inline]] __m128i Mix(__m128i targets, __m128i weights) const
        {
            const __m128i lowBytes = _mm_set1_epi16(0x00FF);
            const __m128i green = _mm_set1_epi32(0x0000FF00);
            const __m128i low = _mm_and_si128(targets, lowBytes);
            const __m128i lowAway = _mm_sub_epi16(_mm_slli_epi16(low, scaleBits), lowSource);
            const __m128i lowMixed = _mm_add_epi16(low, _mm_mulhi_epi16(lowAway, weights));
            const __m128i high = _mm_and_si128(targets, green);
            const __m128i highAway = _mm_sub_epi16(_mm_srli_epi16(high, 8 - scaleBits), highSource);
            const __m128i highMixed = _mm_add_epi16(high, _mm_slli_epi16(_mm_mulhi_epi16(highAway, weights), 8));
            return _mm_or_si128(lowMixed, highMixed);
        }

        __m128i lowSource;  // Blue and red.
        __m128i highSource; // Green and the alpha.
    };
#endif
};

/// Blue, green and red.
struct CDIB24BGRIterator
{
    static constexpr int bitDepth = 24;

    struct Pixel
    {
        std::uint8_t blue;
        std::uint8_t green;
        std::uint8_t red;
    };

    static constexpr Pixel Encode(const CRGBColor& color) { return {color.blue, color.green, color.red}; }
    static constexpr CRGBColor Decode(const Pixel& pixel) { return {pixel.red, pixel.green, pixel.blue}; }

    static constexpr Pixel Blend(const Pixel& target, const Pixel& source, int weight)
    {
        return {BlendChannel(target.blue, source.blue, weight), BlendChannel(target.green, source.green, weight),
                BlendChannel(target.red, source.red, weight)};
    }
};

/// Five bits each of red, green and blue, with blue lowest.
struct CDIB16BGRIterator
{
    static constexpr int bitDepth = 16;

    using Pixel = std::uint16_t;

    static constexpr Pixel Encode(const CRGBColor& color)
    {
        return Pack(color.red >> droppedBits, color.green >> droppedBits, color.blue >> droppedBits);
    }

    /// The fields as they are, from 0 to 31.
    static constexpr CRGBColor Decode(Pixel pixel)
    {
        const auto field = [pixel](int index) {
            return static_cast<std::uint8_t>((pixel >> (index * fieldBits)) & fieldMask);
        };
        return {field(2), field(1), field(0)};
    }

    static constexpr Pixel Blend(Pixel target, Pixel source, int weight)
    {
        const CRGBColor from = Decode(target);
        const CRGBColor to = Decode(source);
        return Pack(BlendChannel(from.red, to.red, weight), BlendChannel(from.green, to.green, weight),
                    BlendChannel(from.blue, to.blue, weight));
    }

private:
    static constexpr int fieldBits = 5;
    static constexpr int fieldMask = (1 << fieldBits) - 1;
    static constexpr int droppedBits = 8 - fieldBits;

    static constexpr Pixel Pack(int red, int green, int blue)
    {
        return static_cast<Pixel>((red << (2 * fieldBits)) | (green << fieldBits) | blue);
    }
};

/// One grey level.
struct CDIB8MonoIterator
{
    static constexpr int bitDepth = 8;

    using Pixel = std::uint8_t;

    static constexpr Pixel Encode(const CRGBColor& color) { return GetGreyLevel(color); }
    static constexpr CRGBColor Decode(Pixel pixel) { return {pixel, pixel, pixel}; }
    static constexpr Pixel Blend(Pixel target, Pixel source, int weight)
    {
        return BlendChannel(target, source, weight);
    }
};

/// Makes the instance of a class template for the format of a depth; null if there is no such format.
template <class Interface, template <class Format> class Implementation, class... Args>
std::unique_ptr<Interface> CreateForBitDepth(int bitDepth, Args&&... args)
{
    switch (bitDepth)
    {
    case CDIB32BGRIterator::bitDepth:
        return std::make_unique<Implementation<CDIB32BGRIterator>>(std::forward<Args>(args)...);
    case CDIB24BGRIterator::bitDepth:
        return std::make_unique<Implementation<CDIB24BGRIterator>>(std::forward<Args>(args)...);
    case CDIB16BGRIterator::bitDepth:
        return std::make_unique<Implementation<CDIB16BGRIterator>>(std::forward<Args>(args)...);
    case CDIB8MonoIterator::bitDepth:
        return std::make_unique<Implementation<CDIB8MonoIterator>>(std::forward<Args>(args)...);
    default:
        return nullptr;
    }
}

} // namespace Nuvrel::Graphics
