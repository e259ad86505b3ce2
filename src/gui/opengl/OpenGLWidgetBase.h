#pragma once

#include "foundation/text/CharString.h"
#include "gui/native/Widget.h"
#include "gui/opengl/RenderingContext.h"

namespace Nuvrel::GUI::OpenGL
{

/// A child window that is painted with OpenGL, multisampled if the driver can.
///
/// Finding that out takes a context, so the first creation may make a window and replace it at once. Where no context
/// can be made, the window exists all the same and draws nothing.
class COpenGLWidgetBase : public CWidget
{
public:
    /// What the driver calls itself. Empty until there has been a context.
    const char* GetVendor() const { return vendor.GetCString(); }
    const char* GetRenderer() const { return renderer.GetCString(); }
    const char* GetVersion() const { return version.GetCString(); }

protected:
    /// Called with the context current, after every change of size and for every paint.
    virtual void Resize() = 0;
    virtual void Render() = 0;

    /// Makes the context current for as long as the result lives, which is false if that failed.
    CRenderingContext::CScope MakeCurrent() const { return CRenderingContext::CScope(context.get()); }

    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    bool CreateWindowWithContext(IWidget& parent);
    void ReadDriverTexts();
    void PaintScene();

    std::unique_ptr<CRenderingContext> context;
    std::optional<int> multisampleFormat;
    Core::CCharString vendor;
    Core::CCharString renderer;
    Core::CCharString version;
};

} // namespace Nuvrel::GUI::OpenGL
