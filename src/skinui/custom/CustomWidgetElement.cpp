/*
 * Brings a program's own widgets into a skin in two passes, each of which has the factory create a
 * fresh widget. The first pass wraps its widget only to note the names it asks for, and drops both
 * on return. The second measures its widget, wraps it, records it for linking and disconnecting,
 * and places it. In both, the wrapper is the notifier that the widget's view of the model hands
 * out.
 */
#include "skinui/custom/CustomWidgetElement.h"

#include "skinui/custom/CustomWidgetWrapper.h"
#include "skinui/elements/Placement.h"

namespace Nuvrel::AppEngine
{
namespace
{

/// The view of the model that one of the passes gives, along with the notifier of a widget.
template <class AppModel>
class TGuiConnect final : public AppModel, public IAppGuiConnect
{
public:
    TGuiConnect(const CBuildContext& modelContext, IAppGuiNotifier& widgetNotifier)
        : AppModel(modelContext), notifier(widgetNotifier)
    {
    }

    IAppGuiNotifier* GetGuiNotifier() const override { return &notifier; }

private:
    IAppGuiNotifier& notifier;
};

using CPreProGuiConnect = TGuiConnect<CPreProAppModel>;
using CLinkGuiConnect = TGuiConnect<CLinkAppModel>;

void RecordConnection(CSkinModelFactory& modelFactory, CCustomWidgetWrapper& wrapper)
{
    modelFactory.linkCommands.Add(Core::MakeCommand<IDeferredCommand>([&modelFactory, &wrapper] {
        // The view lives for this one call, while the notifier it hands out is the wrapper, which
        // stays.
        CLinkGuiConnect connection(modelFactory, wrapper);
        return ConnectWithLog(*wrapper.GetCustomWidget(), connection, modelFactory.GetMessageLog());
    }));
    modelFactory.GetModel().AddDisconnectable(wrapper);
}

CCellSize ReadCellSize(const CElement& element, const ICustomWidgetDrawing* drawing)
{
    // An element with only width="200", over a drawing that answers 80 and -1, gives 200 by -1:
    // the width is fixed and the height is automatic.
    const Core::C2DSize size =
        ReadSize(element, drawing ? Core::C2DSize(drawing->GetWidth(), drawing->GetHeight()) : Core::C2DSize());
    return {.size = size,
            .autoWidth = size.width == ICustomWidgetDrawing::openDimension,
            .autoHeight = size.height == ICustomWidgetDrawing::openDimension};
}

} // namespace

bool PreParseCustomWidget(CSkinBuildContext& context, const ICustomWidgetFactory& factory,
                          const Containers::IConstNamedAttributes& attributes)
{
    std::unique_ptr<ICustomWidget> widget = factory.Create(attributes);
    if (!widget)
        return false;

    CCustomWidgetWrapper wrapper(std::move(widget));
    CPreProGuiConnect connection(context.GetModelFactory(), wrapper);
    NoteUsedNames(*wrapper.GetCustomWidget(), connection);
    return true;
}

bool StartCustomWidget(CSkinBuildContext& context, const ICustomWidgetFactory& factory,
                       const Containers::IConstNamedAttributes& attributes)
{
    context.PushTextStyle(attributes);
    std::unique_ptr<ICustomWidget> widget = factory.Create(attributes);
    if (!widget)
        return false;

    const CElement element(context, attributes);
    const CCellSize size = ReadCellSize(element, widget->GetDrawing());
    const auto mouseDefault = widget->IsMouseSensitiveByDefault() ? EMouseDefault::Sensitive : EMouseDefault::Passive;

    auto wrapper = std::make_unique<CCustomWidgetWrapper>(std::move(widget));
    // Must precede the move below, which empties the pointer. The recorded reference stays good,
    // since the wrapper itself does not move.
    RecordConnection(context.GetModelFactory(), *wrapper);
    PlaceLightWidget(element, std::move(wrapper), mouseDefault, size);
    return element.Succeeded();
}

} // namespace Nuvrel::AppEngine
