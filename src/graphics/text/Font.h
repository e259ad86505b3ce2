#pragma once

#include "graphics/gdi/GdiObject.h"
#include "graphics/text/FontDescription.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// A description that can be drawn with. For the GUI thread.
class IFont : public virtual IFontDescription
{
public:
    /// An independent font of the same kind and description.
    virtual std::unique_ptr<IFont> Clone() const = 0;

    /// The GDI font of the present description, or null. It stays the font's, and may die after the next change.
    virtual HFONT GetHandle() const = 0;
};

/// A font with a handle of its own, made when it is first asked for after a change. Widgets prefer CSharedFont.
class CFont final : public CFontDescription, public IFont
{
public:
    CFont() = default;
    explicit CFont(const IFontDescription& description);

    /// Copies the description only.
    CFont(const CFont& source);

    /// See Attach.
    explicit CFont(HFONT font, EHandleOwnership ownership = EHandleOwnership::Owned);

    std::unique_ptr<IFont> Clone() const override;
    HFONT GetHandle() const override;

    /// Takes on a handle and its description, or the default description for null.
    /// Borrow the font of a control, which must never be deleted.
    void Attach(HFONT font, EHandleOwnership ownership = EHandleOwnership::Owned);

    /// Gives the handle away. The font then has none until its description changes.
    TGdiObject<HFONT> Detach();

private:
    mutable TGdiObject<HFONT> handle;
    mutable bool dirty = true;
    Core::CCallbackHelper subscription = GetChangeEvents().Subscribe([this] { dirty = true; });
};

} // namespace Nuvrel::Graphics
