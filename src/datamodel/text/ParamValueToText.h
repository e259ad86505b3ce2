#pragma once

#include "datamodel/text/ValueToText.h"
#include "foundation/events/EventProvider.h"

#include <optional>
#include <string_view>

namespace Nuvrel::DataModel::Objects
{
/// Shows a value as a number, inside a text template such as "{value} Hz".
///
/// In the template "{value}" stands for the number and "{{" for an opening brace. Everything else is kept as it is,
/// other words in braces and "}}" included.
class CParamValueToText : public virtual IParamValueToText
{
public:
    /// `format` is a printf format for one double; see `PrintNumber`.
    explicit CParamValueToText(const char* format, bool valueSuffix = false, const char* textTemplate = "{value}");
    CParamValueToText(const CParamValueToText& other);

    Core::CCharString ValueToText(double value) const override;

    /// Reads what `ValueToText` writes, and a bare number: "x2.5" and "2.5" for the template "x{value}", and "1.5k" as
    /// 1500 with the SI letters on. Blanks around the parts do not matter. Any other text around the number is refused,
    /// so that "0.5 s" is not taken for 0.5 where the template says "{value} ms".
    bool TextToValue(const char* text, double& value) const override;

    std::unique_ptr<IParamValueToText> Clone() const override;

    /// The number alone, as it replaces "{value}".
    Core::CCharString FormatNumber(double value) const;

    const char* GetTextTemplate() const { return settings.textTemplate.GetCString(); }
    void SetTextTemplate(const char* text);

    const char* GetFormat() const { return settings.format.GetCString(); }
    void SetFormat(const char* format);

    /// Whether positive values from 1000 up and from 0.001 down are scaled and followed by an SI letter, "n" to "T".
    bool GetValueSuffix() const { return settings.valueSuffix; }
    void SetValueSuffix(bool enable);

    /// When above 0, values go through `RoundToDigits` first. Initially -1.
    int GetSignificantDigits() const { return settings.significantDigits; }
    void SetSignificantDigits(int digits);

    /// Whether a fraction loses its last zeros, and its point if no digit is left.
    bool GetDropTrailingZeros() const { return settings.dropTrailingZeros; }
    void SetDropTrailingZeros(bool enable);

    /// Whether a space follows the number, in front of the SI letter and also without one.
    bool GetAddSpaceAfterValue() const { return settings.addSpaceAfterValue; }
    void SetAddSpaceAfterValue(bool enable);

    /// Fired after a setting has changed.
    Core::IEventProvider& GetEventProvider() const { return changed; }

protected:
    /// What a token of the template, braces included, stands for; nothing if it is not known.
    virtual std::optional<Core::CCharString> ExpandToken(std::string_view token, double value) const;

    /// Whether a token of the template shows the value itself. The first such token is where `TextToValue` looks.
    virtual bool IsValueToken(std::string_view token) const { return token == "{value}"; }

    /// Reads the part of a typed text that stands where a value token of the template does, blanks trimmed. For
    /// "{value}" that is a number, with one of the SI letters when they are on.
    virtual bool ReadValueToken(std::string_view token, std::string_view text, double& value) const;

    void NotifyChanged() { changed.Notify(); }

private:
    struct CSettings
    {
        Core::CCharString textTemplate;
        Core::CCharString format;
        bool valueSuffix;
        int significantDigits = -1;
        bool dropTrailingZeros = false;
        bool addSpaceAfterValue = false;
    };

    template <class Setting>
    void Change(Setting& setting, Setting value);

    CSettings settings;
    mutable Core::CEventProvider changed;
};
} // namespace Nuvrel::DataModel::Objects
