#pragma once

#include "gui/layout/GroupLayoutCell.h"
#include "skinui/attributes/Element.h"

/// \file
/// The attributes of layout cells.
///
/// A reader that publishes gives false, and publishes no more, once a name is refused. The element has then failed.

namespace Nuvrel::AppEngine
{

/// The words of horizontal and of vertical alignments. Any other word stands for the centre.
inline constexpr TKeyword<Layout::Alignment> horizontalAlignments[] = {{"left", Layout::Alignment::Start},
                                                                       {"right", Layout::Alignment::End}};
inline constexpr TKeyword<Layout::Alignment> verticalAlignments[] = {{"top", Layout::Alignment::Start},
                                                                     {"bottom", Layout::Alignment::End}};

/// "layout_type": "row", "layer_stack", or else a column.
[[nodiscard]] Layout::LayoutType ReadLayoutType(const CElement& element);

/// "h_margin" and "v_margin", either of which defaults to "margin".
[[nodiscard]] Layout::TPerAxis<int> ReadMargins(const CElement& element);

/// Fixes a container or a table in those of "width" and "height" that are given. In the others it fits its content.
void ReadContainerSize(const CElement& element, Layout::IGroupLayoutCell& cell);

/// Reads and publishes "internal_h_align", "internal_v_align", "display", "h_offset" and "v_offset". Publishes
/// "h_margin", "v_margin", "width" and "height", and the read-only "h_position" and "v_position".
bool ReadCellLayoutAttributes(const CElement& element, Layout::IGroupLayoutCell& cell);

/// The same, and publishes "layout_type" and "spacing".
bool ReadGroupLayoutAttributes(const CElement& element, Layout::CGroupLayoutCell& cell);

/// The place of a cell in its group. Reads "h_position" and "v_position", and "width" and "height" if they are
/// percentages. Reads and publishes "h_align", "v_align" and "flex".
bool ReadCellOptions(const CElement& element, Layout::ILayoutOptions& options);

} // namespace Nuvrel::AppEngine
