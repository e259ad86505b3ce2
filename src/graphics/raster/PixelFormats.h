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
    class CSplits
    {
    public:
        explicit CSplits(const Pixel& source)
            : scaledSource(_mm_slli_epi16(
                  _mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(source)), _mm_setzero_si128()), scaleBits))
        {
        }

        /// The pair from each of `lefts` with the share in the same 32-bit lane of `shares`, each from 1 to 254. The
        /// pairs must not overlap.
        [[gnu::always_inline]] void Blend(const std::array<Pixel*, 4>& lefts, __m128i shares) const
        {
            // Each pair's channels in 16-bit lanes, where d + ((s - d) * w >> 8) is d plus the high half of the
            // product of (d - s) * 128 and -2 * w, both of which fit.
            const __m128i zero = _mm_setzero_si128();
            const auto mix = [&](const Pixel* pair, __m128i weights) {
                const __m128i targets =
                    _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)), zero);
                const __m128i away = _mm_sub_epi16(_mm_slli_epi16(targets, scaleBits), scaledSource);
                return _mm_add_epi16(targets, _mm_mulhi_epi16(away, weights));
            };

            // The weights of both pixels of each pair, 255 - share and share, doubled and negated, in the halves of
            // its 32-bit lane: 2 * share - 510 and -2 * share, the second as the high half of the 32-bit difference
            // 2 * share - 2 * share * 65536. Then each pair's spread over the lanes of its pixels.
            constexpr int halfBits = 16;
            const __m128i halves =
                _mm_add_epi16(_mm_sub_epi32(_mm_slli_epi32(shares, 1), _mm_slli_epi32(shares, halfBits + 1)),
                              _mm_set1_epi32(static_cast<std::uint16_t>(-2 * maxLevel)));
            const __m128i firstTwo = _mm_unpacklo_epi16(halves, halves);
            const __m128i lastTwo = _mm_unpackhi_epi16(halves, halves);
            constexpr int firstOfTwo = 0b01010000;
            constexpr int secondOfTwo = 0b11111010;
            __m128i firstPairs = _mm_packus_epi16(mix(lefts[0], _mm_shuffle_epi32(firstTwo, firstOfTwo)),
                                                  mix(lefts[1], _mm_shuffle_epi32(firstTwo, secondOfTwo)));
            __m128i lastPairs = _mm_packus_epi16(mix(lefts[2], _mm_shuffle_epi32(lastTwo, firstOfTwo)),
                                                 mix(lefts[3], _mm_shuffle_epi32(lastTwo, secondOfTwo)));

            // The alphas become the weights.
            const __m128i rightAlphas = _mm_slli_epi32(shares, 24);
            const __m128i leftAlphas =
                _mm_sub_epi32(_mm_set1_epi32(static_cast<int>(std::uint32_t{maxLevel} << 24)), rightAlphas);
            const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
            firstPairs = _mm_or_si128(_mm_and_si128(firstPairs, colours), _mm_unpacklo_epi32(leftAlphas, rightAlphas));
            lastPairs = _mm_or_si128(_mm_and_si128(lastPairs, colours), _mm_unpackhi_epi32(leftAlphas, rightAlphas));

            _mm_storel_epi64(reinterpret_cast<__m128i*>(lefts[0]), firstPairs);
            _mm_storeh_pi(reinterpret_cast<__m64*>(lefts[1]), _mm_castsi128_ps(firstPairs));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(lefts[2]), lastPairs);
            _mm_storeh_pi(reinterpret_cast<__m64*>(lefts[3]), _mm_castsi128_ps(lastPairs));
        }

    private:
        static constexpr int scaleBits = 7;

        __m128i scaledSource; // In the lanes of a pair.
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
