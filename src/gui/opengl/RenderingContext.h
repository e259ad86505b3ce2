#pragma once

#include "foundation/system/windows/Win32.h"
#include "graphics/gdi/DeviceContext.h"

#include <memory>
#include <optional>

namespace Nuvrel::GUI::OpenGL
{

/// The OpenGL context of one window. For that window's thread.
class CRenderingContext
{
public:
    /// Keeps a context current while it lives, then gives the thread back the one that it had, which may be the host's.
    class CScope
    {
    public:
        /// The context may be null.
        explicit CScope(const CRenderingContext* context);
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;
        ~CScope();

        /// False if there is no context or it could not be made current. No OpenGL call may be made then.
        explicit operator bool() const { return isCurrent; }

        /// Shows what has been drawn.
        void Present() const;

        /// A pixel format with 4 samples, or else 2, if the driver offers one.
        std::optional<int> FindMultisampleFormat() const;

    private:
        HDC previousDevice = nullptr;
        HGLRC previousContext = nullptr;
        Graphics::DeviceContext device;
        bool isCurrent = false;
    };

    /// Gives a new window its pixel format, the standard one unless another is named, and makes a context for it.
    /// Null if the system refuses either. A window keeps its first format for good.
    static std::unique_ptr<CRenderingContext> Create(HWND window, std::optional<int> pixelFormat);

    /// Takes over a context that was made for the window.
    CRenderingContext(HWND window, HGLRC handle) : window(window), handle(handle) {}
    CRenderingContext(const CRenderingContext&) = delete;
    CRenderingContext& operator=(const CRenderingContext&) = delete;
    ~CRenderingContext();

private:
    HWND window;
    HGLRC handle;
};

} // namespace Nuvrel::GUI::OpenGL
