/*
 * Gathers the element tables of all families into one list, which the elements handler walks as a
 * single run of elements when it registers the handlers of either pass.
 */
#include "skinui/elements/ContainerElements.h"
#include "skinui/elements/ControlElements.h"
#include "skinui/elements/CurveElements.h"
#include "skinui/elements/EditElements.h"
#include "skinui/elements/GraphElements.h"
#include "skinui/elements/ImageElements.h"
#include "skinui/elements/TableElements.h"
#include "skinui/elements/TextElements.h"
#include "skinui/elements/View3DElements.h"
#include "skinui/factory/FontElements.h"
#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

// The array is static because the returned span only points into it. Handlers are registered in
// the order given here, family by family.
std::span<const SkinElementFamily> GetSkinElementFamilies()
{
    // clang-format off
    static const SkinElementFamily families[] = {
        GetFontElements(),
        GetContainerElements(),
        GetCurveElements(),
        GetTextElements(),
        GetImageElements(),
        GetControlElements(),
        GetGraphElements(),
        GetTableElements(),
        GetEditElements(),
        GetView3DElements(),
    };
    // clang-format on
    return families;
}

} // namespace Nuvrel::AppEngine
