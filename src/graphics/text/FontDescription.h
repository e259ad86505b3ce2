#pragma once

#include "foundation/events/EventProvider.h"

#include <cstdint>
#include <string>

namespace Nuvrel::Graphics
{

/// How the edges of glyphs are smoothed.
enum class EFontQuality
{
    Default = 0,
    AntiAliased = 1,
    ClearType = 2,
    NonAntiAliased = 3
};

/// What a font looks like. Setting a field to the value that it has is not a change.
class IFontDescription
{
public:
    virtual ~IFontDescription() = default;

    /// Null stands for the empty name, which lets the system choose.
    virtual void SetFaceName(const char* name) = 0;
    virtual const char* GetFaceName() const = 0;

    /// The average width of a character; 0 lets the system choose.
    virtual void SetWidth(int width) = 0;
    virtual int GetWidth() const = 0;

    /// Negative for the height of the characters, positive for that of their cell, 0 for the default.
    virtual void SetHeight(int height) = 0;
    virtual int GetHeight() const = 0;

    virtual void SetQuality(EFontQuality quality) = 0;
    virtual EFontQuality GetQuality() const = 0;

    /// 400 is normal and 700 is bold.
    virtual void SetWeight(int weight) = 0;
    virtual int GetWeight() const = 0;

    virtual void SetItalic(bool italic) = 0;
    virtual bool IsItalic() const = 0;

    virtual void SetUnderline(bool underline) = 0;
    virtual bool IsUnderline() const = 0;

    virtual void SetStrikeOut(bool strikeOut) = 0;
    virtual bool IsStrikeOut() const = 0;

    /// The angle of the text line in degrees, counter-clockwise. One that is not finite counts as 0.
    virtual void SetEscapement(float degrees) = 0;
    virtual float GetEscapement() const = 0;
};

/// A stored description. It starts as the system's choice of face and size, anti-aliased and of normal weight.
class CFontDescription : public virtual IFontDescription
{
public:
    CFontDescription() = default;

    /// Copies the fields, not the listeners.
    explicit CFontDescription(const IFontDescription& source);
    CFontDescription(const CFontDescription& source);
    CFontDescription& operator=(const CFontDescription&) = delete;

    /// Copies every field, and fires one event if any of them differed.
    void Assign(const IFontDescription& source);
    void ResetToDefaults();

    /// Fires after each change.
    Core::IEventProvider& GetChangeEvents() const { return changed; }

    void SetFaceName(const char* name) override;
    const char* GetFaceName() const override { return fields.faceName.c_str(); }
    void SetWidth(int width) override;
    int GetWidth() const override { return fields.width; }
    void SetHeight(int height) override;
    int GetHeight() const override { return fields.height; }
    void SetQuality(EFontQuality quality) override;
    EFontQuality GetQuality() const override { return fields.quality; }
    void SetWeight(int weight) override;
    int GetWeight() const override { return fields.weight; }
    void SetItalic(bool italic) override;
    bool IsItalic() const override { return fields.italic; }
    void SetUnderline(bool underline) override;
    bool IsUnderline() const override { return fields.underline; }
    void SetStrikeOut(bool strikeOut) override;
    bool IsStrikeOut() const override { return fields.strikeOut; }
    void SetEscapement(float degrees) override;
    float GetEscapement() const override { return fields.escapement; }

    friend bool FontDescriptionsEqual(const IFontDescription& first, const IFontDescription& second);

private:
    static constexpr int normalWeight = 400;

    struct CFields
    {
        std::string faceName;
        int width = 0;
        int height = 0;
        EFontQuality quality = EFontQuality::AntiAliased;
        int weight = normalWeight;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        float escapement = 0.0f;

        bool operator==(const CFields&) const = default;
    };

    static CFields ReadFields(const IFontDescription& source);

    template <class T>
    void Change(T& field, T value);

    CFields fields;
    mutable Core::CEventProvider changed;
};

/// Compares every field. Face names are compared byte for byte, so their case matters.
bool FontDescriptionsEqual(const IFontDescription& first, const IFontDescription& second);

/// Hashes the face name alone.
std::uint32_t HashFontDescription(const IFontDescription& description);

} // namespace Nuvrel::Graphics
