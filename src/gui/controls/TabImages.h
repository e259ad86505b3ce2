#pragma once

#include "graphics/images/Image.h"

#include <commctrl.h>

namespace Nuvrel::GUI::Widgets
{

/// The system's list of the small pictures on the tabs of a tab control. It is made when the first one is added.
class CTabImages
{
public:
    static constexpr int noImage = -1;

    CTabImages() = default;
    CTabImages(const CTabImages&) = delete;
    CTabImages& operator=(const CTabImages&) = delete;
    ~CTabImages() { Clear(); }

    /// Copies the image and answers its index, or noImage on failure.
    int Add(const Graphics::IImage& image);
    void Clear();

    /// Null while the list is not needed.
    HIMAGELIST GetHandle() const { return list; }

private:
    HIMAGELIST list = nullptr;
};

} // namespace Nuvrel::GUI::Widgets
