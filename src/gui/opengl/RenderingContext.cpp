#include "gui/opengl/RenderingContext.h"

#include "foundation/text/TextView.h"
#include "gui/opengl/GL.h"

#include <GL/wglext.h>
#include <bit>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

PIXELFORMATDESCRIPTOR DescribeStandardFormat()
{
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cDepthBits = 32;
    return format;
}

/// Null unless the current context can multisample.
PFNWGLCHOOSEPIXELFORMATARBPROC FindMultisampleChooser()
{
    const Core::CTextView extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions.find("GL_ARB_multisample") == Core::CTextView::npos)
        return nullptr;

    return std::bit_cast<PFNWGLCHOOSEPIXELFORMATARBPROC>(wglGetProcAddress("wglChoosePixelFormatARB"));
}

} // namespace

CRenderingContext::CScope::CScope(const CRenderingContext* context)
{
    if (!context)
        return;

    previousDevice = wglGetCurrentDC();
    previousContext = wglGetCurrentContext();
    device.reset(GetDC(context->window));
    isCurrent = device && wglMakeCurrent(device.get(), context->handle);
}

CRenderingContext::CScope::~CScope()
{
    // Also after a failure, which leaves the thread without any context.
    if (device)
        wglMakeCurrent(previousDevice, previousContext);
}

void CRenderingContext::CScope::Present() const
{
    if (isCurrent)
        SwapBuffers(device.get());
}

std::optional<int> CRenderingContext::CScope::FindMultisampleFormat() const
{
    const auto choosePixelFormat = isCurrent ? FindMultisampleChooser() : nullptr;
    if (!choosePixelFormat)
        return std::nullopt;

    for (const int samples : {4, 2})
    {
        // clang-format off
        const int attributes[] = {WGL_DRAW_TO_WINDOW_ARB, GL_TRUE,
                                  WGL_SUPPORT_OPENGL_ARB, GL_TRUE,
                                  WGL_ACCELERATION_ARB,   WGL_FULL_ACCELERATION_ARB,
                                  WGL_COLOR_BITS_ARB,     24,
                                  WGL_ALPHA_BITS_ARB,     8,
                                  WGL_DEPTH_BITS_ARB,     16,
                                  WGL_STENCIL_BITS_ARB,   0,
                                  WGL_DOUBLE_BUFFER_ARB,  GL_TRUE,
                                  WGL_SAMPLE_BUFFERS_ARB, GL_TRUE,
                                  WGL_SAMPLES_ARB,        samples,
                                  0};
        // clang-format on
        const float noRealAttributes[] = {0, 0};
        int format = 0;
        UINT found = 0;
        if (choosePixelFormat(device.get(), attributes, noRealAttributes, 1, &format, &found) && found > 0)
            return format;
    }
    return std::nullopt;
}

std::unique_ptr<CRenderingContext> CRenderingContext::Create(HWND window, std::optional<int> pixelFormat)
{
    const Graphics::DeviceContext device(GetDC(window));
    if (!device)
        return nullptr;

    const PIXELFORMATDESCRIPTOR standard = DescribeStandardFormat();
    const int format = pixelFormat ? *pixelFormat : ChoosePixelFormat(device.get(), &standard);
    if (!SetPixelFormat(device.get(), format, &standard))
        return nullptr;

    const HGLRC handle = wglCreateContext(device.get());
    return handle ? std::make_unique<CRenderingContext>(window, handle) : nullptr;
}

CRenderingContext::~CRenderingContext()
{
    wglDeleteContext(handle);
}

} // namespace Nuvrel::GUI::OpenGL
