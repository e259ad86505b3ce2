#pragma once

#include "foundation/text/CharString.h"
#include "gui/native/SystemObjectBase.h"
#include "gui/objects/DefaultButtonManager.h"
#include "gui/objects/Window.h"

namespace Nuvrel::GUI
{

/// What a top-level window knows about itself, with or without a native window.
///
/// Values that are set beforehand are used when the native window is created. From then on that window is the truth:
/// the getters read it, and remember what they read for the time when it is gone.
class CWindowRoot : public CSystemObjectBase, public virtual IWindow
{
public:
    HWND GetOwnerHandle() const override;
    void MakeTopMost() override;
    void SetTitle(const char* text) override;
    const char* GetTitle() const override;

    void SetVisible(bool show) override;
    void SetEnabled(bool enable) override;

    /// Clamps to the range from 0 to 1.
    void SetOpacity(float opacity) override;
    bool IsTransparent() const override;

    void SetPosition(const C2DPoint& position) override;
    void MoveBy(const C2DVector& offset) override;
    C2DPoint GetPosition() const override;
    void SetSize(const C2DSize& size) override;

    /// These three are empty without a native window.
    C2DSize GetSize() const override;
    C2DSize GetClientSize() const override;
    C2DRectangle GetClientRect() const override;

    /// A content widget that is deleted is forgotten.
    IWidget* GetContentWidget() const override { return contentWidget.Get(); }

    CDefaultButtonManager& GetDefaultButtonManager() override { return defaultButtons; }
    void SetDestroyOnEscape(bool destroy) override { destroyOnEscape = destroy; }

    /// Resizes the native window so that its client area has the size of the content widget.
    void FitToContent();

protected:
    explicit CWindowRoot(const C2DSize& size = {}) : storedSize(size) {}

    /// Carry a change of the flags over to the native window. These do it at once.
    virtual void ApplyVisible(bool show);
    virtual void ApplyEnabled(bool enable);

    /// The outer size, as it was last set or read.
    C2DSize GetStoredSize() const { return storedSize; }

    /// Remembers where the native window is.
    void StoreGeometry() const;

    bool DestroysOnEscape() const { return destroyOnEscape; }

    /// Replaces the content widget, without following the size of the new one.
    void HoldContent(Core::TOwnership<IWidget> content);

    /// Starts or stops fitting the window to each new size of the content widget.
    void FollowContentSize(bool follow);

private:
    mutable Core::CCharString storedTitle;
    mutable C2DPoint storedPosition;
    mutable C2DSize storedSize;
    bool destroyOnEscape = false;
    CDefaultButtonManager defaultButtons;
    Core::TOwnership<IWidget> contentWidget;
    Core::CCallbackHelper contentSizeSubscription;
    Core::CCallbackHelper contentDeletionSubscription;
};

} // namespace Nuvrel::GUI
