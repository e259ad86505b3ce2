/*
 * Publishes view settings by walking tables that pair three properties with the getter, setter and
 * events of a camera setting, one property for each axis. Ratios stand apart from the transform
 * table because they have no events and are not saved. RecordUsedViewpoint marks the transform
 * names in the first pass, and Publish3DViewProperties later publishes and saves them; both go
 * through ForEachPersistentProperty, so the two passes treat the same names.
 */
#include "skinui/properties/ViewProperties.h"

#include "skinui/properties/Publisher.h"

namespace Nuvrel::AppEngine
{

using namespace GUI::OpenGL;

namespace
{

using View = COpenGLWidget;

/// One setting of the camera, which has a value for each axis.
struct CCameraSetting
{
    // Indexed by EAxis, so the properties must stand in the order x, y, z.
    T3DVector<CProperty> properties;
    float (View::*get)(EAxis) const;
    void (View::*set)(EAxis, float);
    Core::IEventProvider& (View::*getEvents)(EAxis) const; ///< Null if the mouse does not change it.
};

using namespace Property;

constexpr CCameraSetting ratios{{XRatio, YRatio, ZRatio}, &View::GetScale, &View::SetScale, nullptr};
// Rows added here are published and also saved with a persistent viewpoint, since both loops walk
// this table.
constexpr CCameraSetting transform[] = {
    {{XRotation, YRotation, ZRotation}, &View::GetRotation, &View::SetRotation, &View::GetRotationEvents},
    {{XTranslation, YTranslation, ZTranslation},
     &View::GetTranslation,
     &View::SetTranslation,
     &View::GetTranslationEvents},
};

void PublishCameraSetting(const CPublisher& publisher, View& view, const CCameraSetting& setting)
{
    for (const EAxis axis : allAxes)
    {
        DataModel::CPropertyEvents events;
        // With a null member the events stay empty, and then every write notifies.
        if (setting.getEvents)
            events = {(view.*setting.getEvents)(axis), view.GetCaptureState()};

        // The accessors outlive this call, as the model keeps them. Holding the setting by
        // reference works because the tables are constants of static storage; a local setting
        // would dangle. The axis changes with the loop and is copied.
        const auto get = [&setting, axis](const View& self) { return (self.*setting.get)(axis); };
        const auto set = [&setting, axis](View& self, float value) { (self.*setting.set)(axis, value); };
        publisher.Publish(setting.properties[axis], view, get, set, events);
    }
}

/// Calls a member of the element's publisher for each property that is to be saved.
void ForEachPersistentProperty(const CElement& element, void (CPublisher::*operation)(const CProperty&) const)
{
    // Without the attribute neither pass does anything for the viewpoint: no name is marked and
    // none is saved.
    if (!element.GetBool("persistent_viewpoint"))
        return;

    const CPublisher publisher(element);
    for (const CCameraSetting& setting : transform)
    {
        for (const EAxis axis : allAxes)
            (publisher.*operation)(setting.properties[axis]);
    }
}

} // namespace

void PublishExtraPixels(const CElement& element, const DataModel::GUIWidgets::CZoomablePlotGraphics& plot)
{
    using Plot = DataModel::GUIWidgets::CZoomablePlotGraphics;
    const CPublisher publisher(element);
    // Both values are announced by one event, so a change of either notifies for both.
    publisher.PublishReadOnly(XExtraPixels, plot, &Plot::GetXExtraPixels, plot.GetExtraPixelsEvent());
    publisher.PublishReadOnly(YExtraPixels, plot, &Plot::GetYExtraPixels, plot.GetExtraPixelsEvent());
}

void Publish3DViewProperties(const CElement& element, View& view)
{
    // The publisher would skip an element without an identifier anyway; this return also keeps the
    // view's capture state from being added to the skin.
    if (!element.HasId())
        return;

    const CPublisher publisher(element);
    PublishCameraSetting(publisher, view, ratios);
    for (const CCameraSetting& setting : transform)
        PublishCameraSetting(publisher, view, setting);
    ForEachPersistentProperty(element, &CPublisher::MakePersistent);
    element.GetContext().GetSkinUI().AddCaptureObject(view.GetCaptureState());

    // The reader holds the view by reference, so the view must live until the model is
    // disconnected.
    publisher.PublishText("vendor", [&view] { return view.GetVendor(); });
    publisher.PublishText("renderer", [&view] { return view.GetRenderer(); });
    publisher.PublishText("version", [&view] { return view.GetVersion(); });
}

void RecordUsedViewpoint(const CElement& element)
{
    ForEachPersistentProperty(element, &CPublisher::MarkAsUsed);
}

} // namespace Nuvrel::AppEngine
