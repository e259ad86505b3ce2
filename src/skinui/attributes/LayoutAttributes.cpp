/*
 * Reads layout attributes into cells and their options, then publishes properties through which
 * the same objects can be read and changed. Each publishing reader sets the initial values first
 * and publishes last. ReadGroupLayoutAttributes extends ReadCellLayoutAttributes, while
 * ReadCellOptions deals with a cell's place in its group. Publications are chained with &&, so the
 * first refused name ends the chain and makes the reader return false.
 */
#include "skinui/attributes/LayoutAttributes.h"

#include "foundation/text/NumberText.h"
#include "skinui/properties/Publisher.h"

#include <string_view>

namespace Nuvrel::AppEngine
{

using namespace Layout;

namespace
{

constexpr TKeyword<LayoutType> layoutTypes[] = {{"row", LayoutType::Row}, {"layer_stack", LayoutType::Stack}};

/// "50%" is one half; any other form is none.
std::optional<float> ReadFraction(const CElement& element, const char* name)
{
    const char* const text = element.GetText(name);
    double percentage = 0;
    const int length = Core::ParseReal(text, percentage);
    // What follows the number must be exactly "%". "50%" leaves "%" and passes, but "50" leaves
    // nothing, so a plain size is not taken for a fraction. The test for a length of 0 keeps a
    // lone "%" from counting as zero percent.
    if (length == 0 || std::string_view(text + length) != "%")
        return std::nullopt;
    // The result is not limited to 1: "150%" gives 1.5.
    return static_cast<float>(percentage / 100);
}

/// The getter of one field of a size, a point or a vector of a cell.
template <class Getter, class Field>
auto FieldGetter(Getter getWhole, Field field)
{
    // Both pointers are captured by value, since the lambda is used after this function has
    // returned. It fetches the whole at each call and so gives the current value of the field.
    return [=](const ILayoutCell& cell) { return std::invoke(getWhole, cell).*field; };
}

auto OffsetSetter(int C2DVector::*field)
{
    // The offset is written as a whole, so the other axis has to be read back first. With an
    // offset of {3, 5}, setting x to 8 writes {8, 5}.
    return [field](ILayoutCell& cell, int value) {
        C2DVector offset = cell.GetOffset();
        offset.*field = value;
        cell.SetOffset(offset);
    };
}

bool PublishCellProperties(const CPublisher& publisher, IGroupLayoutCell& cell)
{
    using namespace Property;
    using Cell = IGroupLayoutCell;
    const auto getWidth = FieldGetter(&Cell::GetSize, &C2DSize::width);
    const auto getHeight = FieldGetter(&Cell::GetSize, &C2DSize::height);
    const auto getX = FieldGetter(&Cell::GetRelativePosition, &C2DPoint::x);
    const auto getY = FieldGetter(&Cell::GetRelativePosition, &C2DPoint::y);
    const auto getXOffset = FieldGetter(&Cell::GetOffset, &C2DVector::x);
    const auto getYOffset = FieldGetter(&Cell::GetOffset, &C2DVector::y);

    // Width and height are read from the cell's size but written as explicit sizes, so the value
    // read need not be the one last set. Both positions are read-only, and like the sizes they
    // come with the events that tell of their changes.
    return publisher.Publish(HMargin, cell, &Cell::GetHMargin, &Cell::SetHMargin) &&
           publisher.Publish(VMargin, cell, &Cell::GetVMargin, &Cell::SetVMargin) &&
           publisher.Publish(InternalHAlign, cell, &Cell::GetInternalHAlign, &Cell::SetInternalHAlign) &&
           publisher.Publish(InternalVAlign, cell, &Cell::GetInternalVAlign, &Cell::SetInternalVAlign) &&
           publisher.Publish(Display, cell, &Cell::GetVisible, &Cell::SetVisible) &&
           publisher.Publish(Width, cell, getWidth, &Cell::SetExplicitWidth, cell.GetSizeEvents()) &&
           publisher.Publish(Height, cell, getHeight, &Cell::SetExplicitHeight, cell.GetSizeEvents()) &&
           publisher.PublishReadOnly(HPosition, cell, getX, cell.GetRelativePositionEvents()) &&
           publisher.PublishReadOnly(VPosition, cell, getY, cell.GetRelativePositionEvents()) &&
           publisher.Publish(HOffset, cell, getXOffset, OffsetSetter(&C2DVector::x)) &&
           publisher.Publish(VOffset, cell, getYOffset, OffsetSetter(&C2DVector::y));
}

} // namespace

LayoutType ReadLayoutType(const CElement& element)
{
    return element.GetKeyword("layout_type", layoutTypes, LayoutType::Column);
}

TPerAxis<int> ReadMargins(const CElement& element)
{
    // The shared margin is read first because it is the default of both axes: "margin" 4 with
    // "h_margin" 10 gives 10 across and 4 down.
    const int margin = element.GetInt("margin", 0);
    return {element.GetInt("h_margin", margin), element.GetInt("v_margin", margin)};
}

void ReadContainerSize(const CElement& element, IGroupLayoutCell& cell)
{
    const auto width = element.FindInt("width");
    const auto height = element.FindInt("height");
    // Each axis is settled by itself. With only "width" at 200, the width is fixed, the height
    // fits the content, and the group size becomes {200, -1}. A "width" of -1 counts as not given.
    cell.SetFitWidthToContent(!width);
    cell.SetFitHeightToContent(!height);
    cell.SetGroupSize({width.value_or(-1), height.value_or(-1)});
}

bool ReadCellLayoutAttributes(const CElement& element, IGroupLayoutCell& cell)
{
    cell.SetInternalAlignment(element.GetKeyword("internal_h_align", horizontalAlignments, Alignment::Center),
                              element.GetKeyword("internal_v_align", verticalAlignments, Alignment::Center));
    cell.SetVisible(element.GetBool("display", true));
    cell.SetOffset({element.GetInt("h_offset", 0), element.GetInt("v_offset", 0)});
    // The margins and the size are published here without being read; ReadMargins and
    // ReadContainerSize read them.
    return PublishCellProperties(CPublisher(element), cell);
}

bool ReadGroupLayoutAttributes(const CElement& element, CGroupLayoutCell& cell)
{
    using Cell = CGroupLayoutCell;
    const CPublisher publisher(element);
    // The layout type is only published here, with whatever value the cell already has;
    // ReadLayoutType is what reads the attribute.
    return ReadCellLayoutAttributes(element, cell) &&
           publisher.Publish(Property::LayoutType, cell, &Cell::GetLayoutType, &Cell::SetLayoutType) &&
           publisher.Publish(Property::Spacing, cell, &Cell::GetSpacing, &Cell::SetSpacing);
}

bool ReadCellOptions(const CElement& element, ILayoutOptions& options)
{
    // The defaults are the present alignments of the options, not the centre, so whatever the
    // caller has set up holds when the attribute is absent.
    options.SetHAlign(element.GetKeyword("h_align", horizontalAlignments, options.GetHAlign()));
    options.SetVAlign(element.GetKeyword("v_align", verticalAlignments, options.GetVAlign()));
    if (element.Has("h_position"))
        options.SetHPosition(element.GetInt("h_position", 0));
    if (element.Has("v_position"))
        options.SetVPosition(element.GetInt("v_position", 0));
    // A plain number such as "200" gives no fraction and leaves the options' width alone.
    if (const auto fraction = ReadFraction(element, "width"))
        options.SetWidth(*fraction);
    if (const auto fraction = ReadFraction(element, "height"))
        options.SetHeight(*fraction);
    // Unlike the positions and sizes above, flex is written even without its attribute, and any
    // earlier value is then replaced by 0.
    options.SetFlex(element.GetFloat("flex", 0));

    using Options = ILayoutOptions;
    const CPublisher publisher(element);
    return publisher.Publish(Property::HAlign, options, &Options::GetHAlign, &Options::SetHAlign) &&
           publisher.Publish(Property::VAlign, options, &Options::GetVAlign, &Options::SetVAlign) &&
           publisher.Publish(Property::Flex, options, &Options::GetFlex, &Options::SetFlex);
}

} // namespace Nuvrel::AppEngine
