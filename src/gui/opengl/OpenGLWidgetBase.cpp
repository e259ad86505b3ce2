/*
 * Ties a rendering context to the life of a native window, and makes it current around resizing
 * and painting. Until a multisample format is known, creation may take two passes: one window to
 * ask the driver, another to use the answer.
 */
#include "gui/opengl/OpenGLWidgetBase.h"

#include "gui/opengl/GL.h"

namespace Nuvrel::GUI::OpenGL
{
namespace
{

constexpr LRESULT creationRefused = -1;

const char* GetDriverText(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

} // namespace

bool COpenGLWidgetBase::CreateNativeWindow(IWidget& parent)
{
    if (!CreateWindowWithContext(parent))
        return false;

    ReadDriverTexts();
    // The format outlasts the window, so a later creation needs one pass.
    if (multisampleFormat)
        return true;

    multisampleFormat = MakeCurrent().FindMultisampleFormat();
    // Windows lets a window's pixel format be set only once, hence the second window. Without a
    // multisample format the first one stays.
    return !multisampleFormat || CreateWindowWithContext(parent);
}

void COpenGLWidgetBase::HandleNativeEvent(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_CREATE:
        CWidget::HandleNativeEvent(event);
        // A refused window gets no context.
        if (event.GetResult() != creationRefused)
            context = CRenderingContext::Create(GetHandle(), multisampleFormat);
        break;
    case WM_DESTROY:
        // Released while the window still exists.
        context.reset();
        CWidget::HandleNativeEvent(event);
        break;
    case WM_SIZE:
        CWidget::HandleNativeEvent(event);
        if (const auto current = MakeCurrent())
            Resize();
        break;
    case WM_PAINT:
        PaintScene();
        break;
    default:
        CWidget::HandleNativeEvent(event);
    }
}

bool COpenGLWidgetBase::CreateWindowWithContext(IWidget& parent)
{
    return CreateInParent(parent, /*clipChildren=*/true, /*doubleClick=*/false);
}

void COpenGLWidgetBase::ReadDriverTexts()
{
    if (const auto current = MakeCurrent())
    {
        vendor = GetDriverText(GL_VENDOR);
        renderer = GetDriverText(GL_RENDERER);
        version = GetDriverText(GL_VERSION);
    }
}

void COpenGLWidgetBase::PaintScene()
{
    // The whole view is drawn each time, so the pair only marks the window as painted.
    PAINTSTRUCT paint;
    // Needed even without a context, or Windows would keep sending WM_PAINT.
    BeginPaint(GetHandle(), &paint);
    EndPaint(GetHandle(), &paint);

    if (const auto current = MakeCurrent())
    {
        Render();
        current.Present();
    }
}

} // namespace Nuvrel::GUI::OpenGL
