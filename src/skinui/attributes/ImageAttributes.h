#pragma once

#include "graphics/images/Bitmap.h"
#include "skinui/attributes/Element.h"

#include <memory>
#include <span>

/// \file
/// The pictures that attributes name. One that is named but missing, refused or damaged is no fault: it draws nothing,
/// and a warning names it. A missing variant of a state falls back on the plainer picture without a word.

namespace Nuvrel::AppEngine
{

/// The pieces of an attribute's name, such as {"image", "_hover"}; see `FindFilePathByTruncatedNameParts`.
using ImageNameParts = CSkinFileLocator::NameParts;

/// A picture, and where it takes the mouse.
struct CLoadedImage
{
    std::unique_ptr<Graphics::ISharedImage> image;      ///< Null if there is none.
    std::unique_ptr<Graphics::ISharedBitmap> mouseMask; ///< Null if the whole picture does.
    bool hasAlpha = false;

    /// Gives both to anything that has `SetImage` and `SetAlphaImage`, after the slot if it has several.
    /// Without a picture: false, and the holder keeps what it has.
    template <class Holder, class... Slot>
    bool PutInto(Holder& holder, Slot... slot) const
    {
        if (!image)
            return false;

        if (hasAlpha)
            holder.SetAlphaImage(slot..., *image, mouseMask.get(), Graphics::maxLevel);
        else
            holder.SetImage(slot..., *image, mouseMask.get());
        return true;
    }
};

/// Loads a picture with the transparency of its "_mask". The mouse mask is its "_mouse_mask", or else its own alpha.
[[nodiscard]] CLoadedImage LoadImageAttribute(const CElement& element, const ImageNameParts& parts);
[[nodiscard]] CLoadedImage LoadNamedImage(const CElement& element, const char* name);

/// A state of a widget that has a picture of its own.
struct CImageState
{
    int slot;
    const char* suffix; ///< Null for the normal state.
};

/// The states of each kind of widget. Their slots are the numbers of the widgets' states.
namespace ImageStates
{
inline constexpr CImageState pushable[] = {
    {1, nullptr}, {0, "_disabled"}, {3, "_hover"}, {2, "_focus"}, {4, "_pushed"}};
inline constexpr auto slider = std::span(pushable).first<4>();
inline constexpr auto meter = std::span(pushable).first<2>();
} // namespace ImageStates

/// The picture that is named by `parts` followed by the suffix of the state.
[[nodiscard]] CLoadedImage LoadStateImage(const CElement& element, ImageNameParts parts, const CImageState& state);

/// Fills a holder whose slots are of the type `Slot`:
///
///     LoadStateImages(element, {"thumb_image"}, ImageStates::slider, thumb.GetCatalog());
template <class Slot = int, class Holder>
void LoadStateImages(const CElement& element, const ImageNameParts& parts, std::span<const CImageState> states,
                     Holder& holder)
{
    for (const CImageState& state : states)
        LoadStateImage(element, parts, state).PutInto(holder, static_cast<Slot>(state.slot));
}

} // namespace Nuvrel::AppEngine
