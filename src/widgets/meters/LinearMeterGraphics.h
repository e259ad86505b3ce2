#pragma once

#include "foundation/values/Value.h"
#include "gui/objects/WidgetBase.h"
#include "widgets/meters/TrackAndThumbGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A track and a thumb whose pictures follow the state of a widget. The values of `ImageState` number the pictures.
template <class ImageState, int imageCount>
class TGUISkinParamLinearMeterGraphics : public CTrackAndThumbGraphics
{
protected:
    using EWidgetState = GUI::IWidgetBase::EWidgetState;

    /// Both arguments must outlive the graphics. The constructor of a subclass calls OnStateChanged.
    TGUISkinParamLinearMeterGraphics(const Controls::IParamViewer& viewer,
                                     const Core::TIConstValue<EWidgetState>& state)
        : CTrackAndThumbGraphics(viewer, imageCount), state(state),
          stateSubscription(state.GetValueChangedEventProvider().Subscribe([this] { OnStateChanged(); }))
    {
    }

    virtual ImageState GetStateIndex(EWidgetState widgetState) const = 0;

    void OnStateChanged() { ShowFrame(static_cast<int>(GetStateIndex(state.GetValue()))); }

private:
    const Core::TIConstValue<EWidgetState>& state;
    Core::CCallbackHelper stateSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
