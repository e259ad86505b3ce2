#include "gui/controls/TabImages.h"

#include "gui/resources/ActivationContext.h"

#include <utility>

namespace Nuvrel::GUI::Widgets
{
namespace
{

constexpr int imageSide = 16;
constexpr int initialCapacity = 5;
constexpr int capacityStep = 4;

/// The list must come from the same version of the library as the control that shows it.
struct CImageListFunctions
{
    static constexpr const char* library = "comctl32.dll";

    decltype(&ImageList_Create) create = FindSystemFunction<decltype(ImageList_Create)>(library, "ImageList_Create");
    decltype(&ImageList_Add) add = FindSystemFunction<decltype(ImageList_Add)>(library, "ImageList_Add");
    decltype(&ImageList_Destroy) destroy =
        FindSystemFunction<decltype(ImageList_Destroy)>(library, "ImageList_Destroy");
};

const CImageListFunctions& GetFunctions()
{
    static const CImageListFunctions functions;
    return functions;
}

} // namespace

int CTabImages::Add(const Graphics::IImage& image)
{
    const auto& [create, add, destroy] = GetFunctions();
    if (!list && create && add && destroy)
        list = create(imageSide, imageSide, ILC_COLORDDB, initialCapacity, capacityStep);
    return list ? add(list, image.GetHandle(), nullptr) : noImage;
}

void CTabImages::Clear()
{
    if (list)
        GetFunctions().destroy(std::exchange(list, nullptr));
}

} // namespace Nuvrel::GUI::Widgets
