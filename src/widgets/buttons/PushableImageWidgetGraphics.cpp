/*
 * Keeps one picture slot for each widget state and selects the slot numbered like the current
 * state, at construction and on every change event.
 */
#include "widgets/buttons/PushableImageWidgetGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CPushableImageWidgetGraphics::CPushableImageWidgetGraphics(const Core::TIConstValue<EStateValue>& state)
    : state(state), subscription(state.GetValueChangedEventProvider().Subscribe([this] { OnStateChanged(); }))
{
    // Five slots, numbered 0 to 4: Pushed, for instance, selects the last.
    GetCatalog().SetCount(PushableWidget::stateCount);
    // The subscription reports only later changes, so the present state is fetched here.
    OnStateChanged();
}

void CPushableImageWidgetGraphics::SetImage(int frame, const Graphics::ISharedImage& image,
                                            const Graphics::ISharedBitmap* mask)
{
    GetCatalog().SetImage(frame, image, mask);
}

void CPushableImageWidgetGraphics::SetAlphaImage(int frame, const Graphics::ISharedImage& image,
                                                 const Graphics::ISharedBitmap* mask, int opacity)
{
    GetCatalog().SetAlphaImage(frame, image, mask, opacity);
}

void CPushableImageWidgetGraphics::OnStateChanged()
{
    SetIndex(ToIndex(state.GetValue()));
}

} // namespace Nuvrel::DataModel::GUIWidgets
