/*
 * Holds compile-time descriptions that publishing code hands to CPublisher, which joins the word
 * to an identifier, resolves the bounds against the element's attributes and picks a text
 * converter. Columns left out at the end of a row take the defaults of CProperty: no value texts,
 * and the value at publishing as the default. Several rows share a word and differ in type, range
 * or texts, so one element cannot publish two of them under the same prefix.
 */
#pragma once

#include "skinui/properties/Property.h"

#include <limits>

/// \file
/// The numeric properties that elements publish. Skins and their stored states rely on every word and range here.
///
/// The columns are those of `CProperty`: word, title, type, minimum, maximum, value texts, default.
/// "enabled" and "reverse" are not among them, since model objects have them too; see `ExposedOptions.h`.

namespace Nuvrel::AppEngine::Property
{

using enum DataModel::Objects::EParamType;
using enum CProperty::EDefault;

// A null title makes the descriptor show the full identifier, such as "axis1.zoom" for the word
// "zoom" on an element with the id "axis1" and no prefix.
inline constexpr const char* itsId = nullptr;
// Bounds are doubles, which hold the largest 32-bit int, 2147483647, without rounding.
inline constexpr double maxInt = std::numeric_limits<int>::max();
// Neither names nor a format. It has to be written out where a default follows it in the row, and
// can be dropped elsewhere.
inline constexpr CProperty::CTexts plain{};
// Rounds the text, not the value: 12.7 is shown as "13".
inline constexpr CProperty::CTexts whole{.format = "%.0f"};
inline constexpr CProperty::CTexts twoDecimals{.format = "%.2f"};

// clang-format off

// Every widget
inline constexpr CProperty MouseOver {"mouse_over", itsId, Boolean, 0, 1, plain, Zero};
// Zero fixes the descriptor's default at 0, even if the widget has the focus at the moment of
// publishing.
inline constexpr CProperty Focus     {"focus",      itsId, Boolean, 0, 1, plain, Zero};
inline constexpr CProperty Opacity   {"opacity",    itsId, Real,    0, 1};
// Names go by position from the minimum up: 0 is "Hide" and 1 is "Show".
inline constexpr CProperty Visible   {"visible",    itsId, Boolean, 0, 1, {"Hide;Show"}};

// Layout cells
inline constexpr CProperty LayoutType     {"layout_type",      "Layout",            Integer,
                                           0, 2, {"horizontal;vertical;stack"}};
// The numbers are fallbacks for the attributes: with min_spacing="0" and no max_spacing the range
// is 0 to 100 instead of -100 to 100.
inline constexpr CProperty Spacing        {"spacing",          "Spacing",           Integer,
                                           {"min_spacing", -100}, {"max_spacing", 100}, whole};
inline constexpr CProperty HMargin        {"h_margin",         "H Margin",          Integer,
                                           {"min_h_margin", -100}, {"max_h_margin", 100}, whole};
inline constexpr CProperty VMargin        {"v_margin",         "V Margin",          Integer,
                                           {"min_v_margin", -100}, {"max_v_margin", 100}, whole};
// Here 0 is left, 1 is center and 2 is right. Reordering the names would relabel the values
// without changing what they do.
inline constexpr CProperty InternalHAlign {"internal_h_align", "Internal H-Align",  Integer,
                                           0, 2, {"left;center;right"}};
inline constexpr CProperty InternalVAlign {"internal_v_align", "Internal V-Align",  Integer,
                                           0, 2, {"top;center;bottom"}};
inline constexpr CProperty Display        {"display",          "Display",           Boolean, 0, 1, {"false;true"}};
inline constexpr CProperty Width          {"width",            "Width",             Integer, 0, maxInt, whole};
inline constexpr CProperty Height         {"height",           "Height",            Integer, 0, maxInt, whole};
inline constexpr CProperty HPosition      {"h_position",       "H Position",        Integer, 0, maxInt, whole};
inline constexpr CProperty VPosition      {"v_position",       "V Position",        Integer, 0, maxInt, whole};
// The offsets default to 0, whereas the sizes and positions above default to what the cell has
// when it is published.
inline constexpr CProperty HOffset        {"h_offset",         "Horizontal Offset", Integer, 0, maxInt, whole, Zero};
inline constexpr CProperty VOffset        {"v_offset",         "Vertical Offset",   Integer, 0, maxInt, whole, Zero};

// The place of a cell in its group
inline constexpr CProperty HAlign {"h_align", "H Align", Integer, 0, 2, {"left;center;right"}};
inline constexpr CProperty VAlign {"v_align", "V Align", Integer, 0, 2, {"top;center;bottom"}};
// A real shown without decimals, so a flex of 0.4 reads "0" although the value keeps its fraction.
inline constexpr CProperty Flex   {"flex",    "Flex",    Real,    0, 100, whole};

// Controls and meters
inline constexpr CProperty Pushed       {"pushed",      "Pushed", Boolean, 0, 1, {"up;down"}};
inline constexpr CProperty Loop         {"loop",        "Loop",   Boolean, 0, 1, {"false;true"}};
inline constexpr CProperty ControlValue {"value",       itsId,    Integer, 0, 1};
// Shares its word with ControlValue but is a real, so values between 0 and 1 are kept.
inline constexpr CProperty MeterValue   {"value",       itsId,    Real,    0, 1};
inline constexpr CProperty PixelRange   {"pixel_range", itsId,    Integer, 0, maxInt};

// Axes
inline constexpr CProperty AxisPositionsCount {"positions_count", itsId, Integer, 0, 1};
// The lower end is fixed at 1 and just the upper one can be set by the skin: max_zoom="4" gives 1
// to 4.
inline constexpr CProperty Zoom               {"zoom",            itsId, Real,    1, {"max_zoom", 10}};
inline constexpr CProperty Offset             {"offset",          itsId, Real,    0, 1};

// Graphs and grids
inline constexpr CProperty Orientation         {"orientation",     itsId, Boolean, 0, 1, {"horizontal;vertical"}};
inline constexpr CProperty XExtraPixels        {"x_extra_pixels",  itsId, Integer, 0, maxInt};
inline constexpr CProperty YExtraPixels        {"y_extra_pixels",  itsId, Integer, 0, maxInt};
inline constexpr CProperty AntiAlias           {"anti_alias",      itsId, Boolean, 0, 1, {"Off;On"}};
inline constexpr CProperty GraphStyle          {"graph_style",     itsId, Integer, 0, 1, {"Dots;Curve"}};
// The same word as for an axis, but with a range up to maxInt instead of 1.
inline constexpr CProperty CurvePositionsCount {"positions_count", itsId, Integer, 0, maxInt};

// 3D objects, which also have an opacity
inline constexpr CProperty ObjectVisible {"visible",    itsId, Boolean, 0, 1, {"false;true"}};
// The range starts at 1, and the converter is given that minimum, so 1 reads "wireframe" and 2
// reads "solid".
inline constexpr CProperty DrawStyle     {"draw_style", itsId, Integer, 1, 2, {"wireframe;solid"}};

// 3D views
inline constexpr CProperty XRatio       {"x_ratio",      itsId, Real, 0, 1};
inline constexpr CProperty YRatio       {"y_ratio",      itsId, Real, 0, 1};
inline constexpr CProperty ZRatio       {"z_ratio",      itsId, Real, 0, 1};
// The dot is part of the word, so an element "view" without a prefix publishes
// "view.transform.rx".
inline constexpr CProperty XRotation    {"transform.rx", itsId, Real, -180, 180};
inline constexpr CProperty YRotation    {"transform.ry", itsId, Real, -180, 180};
inline constexpr CProperty ZRotation    {"transform.rz", itsId, Real, -180, 180};
inline constexpr CProperty XTranslation {"transform.tx", itsId, Real, -10, 10};
inline constexpr CProperty YTranslation {"transform.ty", itsId, Real, -10, 10};
// Unlike the other two translations this range is one-sided and ends at 0.
inline constexpr CProperty ZTranslation {"transform.tz", itsId, Real, -20, 0};

// The skin window, which goes by the identifier "window"
inline constexpr CProperty WindowOpacity {"opacity", "Window Opacity", Real,    0, 1, twoDecimals};
inline constexpr CProperty WindowLoaded  {"loaded",  "Window Loaded",  Boolean, 0, 1, {"Not loaded;Loaded"}, Zero};

// clang-format on

} // namespace Nuvrel::AppEngine::Property
