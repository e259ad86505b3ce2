#pragma once

#include "graphics/text/Font.h"
#include "graphics/text/FontManager.h"

#include <optional>

namespace Nuvrel::Graphics
{

/// The font that widgets hold: equal descriptions share one handle through a manager, which must outlive the font.
///
/// The handle is acquired when it is first asked for after a change.
class CSharedFont final : public CFontDescription, public IFont
{
public:
    explicit CSharedFont(CFontManager& manager);
    CSharedFont(CFontManager& manager, const IFontDescription& description);
    CSharedFont(const CSharedFont& source);
    ~CSharedFont() override;

    std::unique_ptr<IFont> Clone() const override;
    HFONT GetHandle() const override;

private:
    void ReleaseHandle() const;

    CFontManager& manager;
    mutable HFONT handle = nullptr;
    mutable std::optional<CFontDescription> acquiredAs; // What the manager knows the handle by.
    mutable bool stale = true;
    Core::CCallbackHelper subscription = GetChangeEvents().Subscribe([this] { stale = true; });
};

/// The system's font for user interfaces, shared through the process-wide manager.
const IFont& GetDefaultGUIFont();
const IFontDescription& GetDefaultGUIFontDescription();

} // namespace Nuvrel::Graphics
