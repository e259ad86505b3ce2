#pragma once

#include "graphics/text/Font.h"
#include "gui/native/Widget.h"

#include <memory>

namespace Nuvrel::GUI::Widgets
{

/// The base of the widgets whose window is one of the system's controls.
///
/// The font and the styles are kept, so they may be set before the window exists and they outlast it.
class CSystemControl : public CWidget
{
public:
    ~CSystemControl() override;

    /// Keeps a clone.
    void SetFont(const Graphics::IFont& font);

    /// The font that the control shows or will show; valid until this or SetFont is next called.
    const Graphics::IFont& GetFont() const;

protected:
    /// Creates the window, adding what SetStyle has asked for. A child window without a font gets the default GUI font.
    bool CreateControl(DWORD extendedStyle, const char* className, const char* text, DWORD style, IWidget& parent);

    void SetStyle(DWORD bits, bool set);
    bool HasStyle(DWORD bits) const;

    /// The control's answer to a message, or 0 without a window.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendPointer(UINT message, WPARAM wParam, const void* data) const;

private:
    void SendFont(HGDIOBJ font) const;

    DWORD addedStyle = 0;
    std::unique_ptr<Graphics::IFont> chosenFont;
    mutable Graphics::CFont foreignFont; // Describes a font that the control has from elsewhere.
};

} // namespace Nuvrel::GUI::Widgets
