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

    /// Sets a picture that is copied, or one that is blended. Keeps clones; the hit mask may be null.
    void SetImage(EStateValue frame, const Graphics::ISharedImage& image,
                  const Graphics::ISharedBitmap* mask = nullptr);
    void SetAlphaImage(EStateValue frame, const Graphics::ISharedImage& image,
                       const Graphics::ISharedBitmap* mask = nullptr, int opacity = Graphics::maxLevel);

private:
    void OnStateChanged();

    const Core::TIConstValue<EStateValue>& state;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
