#pragma once

#include "graphics/RGBColor.h"
#include "graphics/text/SharedFont.h"
#include "gui/layout/BaseGroupLayoutCell.h"
#include "gui/layout/TableLayoutCell.h"
#include "gui/objects/LightWidget.h"
#include "gui/objects/Widget.h"
#include "gui/opengl/3DObject.h"
#include "skinui/factory/FontAttributes.h"

#include <memory>
#include <vector>

namespace Nuvrel::AppEngine
{

/// A widget as the parent of others. Either side may be null; the host of a window-less tree has both.
struct CPlacement
{
    GUI::IWidget* nativeWidget = nullptr;
    GUI::ILightWidget* lightWidget = nullptr;

    bool operator==(const CPlacement&) const = default;
};

/// What an element of the SKIN section inherits from those around it. Nothing but the font is owned.
struct CBuildScope
{
    std::shared_ptr<const Graphics::CSharedFont> font = MakeDefaultSkinFont();
    Graphics::CRGBColor textColor{0, 0, 0};
    bool lightMode = true;                         ///< Whether widgets may do without a native window.
    CPlacement placement{};                        ///< The parent of new widgets.
    Layout::IGroupLayoutCell* groupCell = nullptr; ///< The parent of new cells.
    Layout::CTableLayoutCell* table = nullptr;     ///< The table that new rows join.
    GUI::OpenGL::I3DObject* object3D = nullptr;    ///< The parent of new 3D objects.
    int depth = 0;                                 ///< How deep the element is nested, across collections too.
};

struct CHandlerState;

/// Where each item of a collection begins, and lastly where the next one will.
using ItemPlaces = std::vector<CHandlerState>;

/// A place in a skin, at which a build can go on later: where the next item of a collection belongs.
struct CHandlerState
{
    CBuildScope scope{};
    Layout::ILayoutCell* previousCell = nullptr;    ///< What the next cell follows in the scope's group.
    Layout::ITableLayoutRow* previousRow = nullptr; ///< The current row of the scope's table.
    CPlacement lastClosed{};                        ///< The widget whose element ended last.

    /// The collection that the place directly follows, if any. Its end moves, and holds over the three above.
    std::weak_ptr<const ItemPlaces> precedingItems{};
};

} // namespace Nuvrel::AppEngine
