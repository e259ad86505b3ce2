#pragma once

#include "datamodel/capture/CaptureValue.h"
#include "foundation/text/CharString.h"
#include "graphics/RGBColor.h"
#include "gui/controls/SystemControl.h"

namespace Nuvrel::GUI::Widgets
{

/// The system's one-line edit box, kept in step with a text value. It starts 75 by 23, in the system's colours.
///
/// The value is captured while the box has the focus. The typed text is written to it on Enter, which also ends the
/// capture and begins another, when the focus leaves, and at first after every edit. Showing a change of the value
/// writes nothing back.
class CTextEditBoxBase : public CSystemControl
{
public:
    /// The value must outlive the box, and change only on the GUI thread.
    explicit CTextEditBoxBase(DataModel::ICaptureText& value);
    ~CTextEditBoxBase() override;

    DataModel::ICaptureText& GetValue() const { return value; }

    /// Whether every edit is written to the value.
    void SetNotifyWhileTyping(bool notify) { notifyWhileTyping = notify; }

    /// Fired after Enter has written the text.
    Core::IEventProvider& GetReturnEvents() const { return returnEvents; }

    /// Whether the next window gets a sunken edge, as at first.
    void SetBorder(bool show) { border = show; }

    void SetTextColor(const Graphics::CRGBColor& color) { ChangeColor(textColor, color); }
    Graphics::CRGBColor GetTextColor() const { return textColor; }

    /// The colour of the box around the text.
    void SetBackgroundColor(const Graphics::CRGBColor& color);
    Graphics::CRGBColor GetBackgroundColor() const { return backgroundColor; }

    /// The colour directly behind the characters.
    void SetTextBackgroundColor(const Graphics::CRGBColor& color) { ChangeColor(textBackgroundColor, color); }
    Graphics::CRGBColor GetTextBackgroundColor() const { return textBackgroundColor; }

    /// The text in the window, which may not have reached the value yet. Setting it counts as an edit.
    void SetText(Core::CTextView text);
    Core::CCharString GetText() const;

    // These three need a window.
    void SelectAll();
    void SetPasswordChar(char character) { Send(EM_SETPASSWORDCHAR, static_cast<unsigned char>(character)); }
    void SetEditable(bool editable) { Send(EM_SETREADONLY, !editable); }

    /// Whether typed letters are converted.
    void SetLowerCase(bool convert) { SetStyle(ES_LOWERCASE, convert); }
    void SetUpperCase(bool convert) { SetStyle(ES_UPPERCASE, convert); }

    /// Also replaces the text in the window if it differs from the value.
    void Invalidate() override;

protected:
    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    /// Keeps the value in step with a message, and tells whether the control is to see it too.
    bool UpdateValue(const INativeEvent& event);
    void Commit();
    void CommitAndRelease();
    void OnEnterKey();
    void SetCaptured(bool capture);
    void ShowValue();
    void ChangeColor(Graphics::CRGBColor& setting, const Graphics::CRGBColor& color);
    HBRUSH ApplyColors(HDC context);

    DataModel::ICaptureText& value;
    bool notifyWhileTyping = true;
    bool border = true;
    bool showingValue = false;
    bool holdsCapture = false;
    Graphics::CRGBColor textColor;
    Graphics::CRGBColor backgroundColor;
    Graphics::CRGBColor textBackgroundColor;
    Graphics::TGdiObject<HBRUSH> backgroundBrush; // Made on demand, and kept until the next paint has ended.
    mutable Core::CEventProvider returnEvents;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::GUI::Widgets
