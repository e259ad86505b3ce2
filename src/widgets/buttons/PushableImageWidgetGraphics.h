#pragma once

#include "graphics/drawers/MultiImageDrawer.h"
#include "widgets/buttons/PushableWidgetState.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Shows the picture of its widget's state. A state without a picture shows nothing, and is never hit.
///
/// Set the pictures, then call FitToImages.
class CPushableImageWidgetGraphics : public Graphics::CMultiImageDrawer
{
public:
    using EStateValue = PushableWidget::EStateValue;

    /// The state must outlive the graphics.
    explicit CPushableImageWidgetGraphics(const Core::TIConstValue<EStateValue>& state);

    /// Sets the picture of a state, by its number, to be copied or blended. Keeps clones; the hit mask may be null.
    void SetImage(int frame, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr);
    void SetAlphaImage(int frame, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr,
                       int opacity = Graphics::maxLevel);

private:
    void OnStateChanged();

    const Core::TIConstValue<EStateValue>& state;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
