#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/numbers.h"

namespace Framework {

/// Text helpers for settings and display. Parsing raises `Engine::FormatError` or `Engine::OverflowError`.
/// Any thread may call them.
class StringUtil {
public:
    /// Empty pieces are kept, but the empty text has no pieces.
    static std::vector<std::string> SplitToStrings(std::string_view text, char separator = ',');
    /// Stops at the first piece that is not a number, logs it, and leaves 0 from there on.
    static std::vector<int> SplitToInts(std::string_view text, char separator = ',');
    static std::vector<float> SplitToFloats(std::string_view text, char separator = ',');

    /// True when there is nothing but white space.
    static bool IsEmpty(std::string_view text);

    /// These give the default, or 0, for a text that `IsEmpty`.
    static int ParseInt(std::string_view source, int defaultValue = 0);
    static float ParseFloat(std::string_view source, float defaultValue = 0);
    static uint32_t ParseUint(std::string_view source);
    static uint8_t ParseByte(std::string_view source);

    /// The one of `members` whose number is written in `source`; `typeName` is for the error when none is.
    template <class T>
    static T ParseEnum(std::string_view source, std::string_view typeName, std::initializer_list<T> members,
                       std::optional<std::type_identity_t<T>> defaultValue = std::nullopt) {
        if (IsEmpty(source)) {
            if (defaultValue) return *defaultValue;
        } else if (const auto value = static_cast<T>(ParseInt(source)); std::ranges::count(members, value) > 0) {
            return value;
        }
        throw Engine::Error("unknown {} {}", typeName, source);
    }

    /// The first run of digits, without its sign; -1 when there is none.
    static int GetFirstInt(std::string_view text);

    /// The value's text; the empty text for an absent value.
    template <class T>
    static std::string ToStringSafe(const T& value) {
        if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
            return Engine::Numbers::ToText(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? ToStringSafe(*value) : std::string();
        } else {
            return fmt::format("{}", value);
        }
    }

    template <class List>
    static std::string Join(std::string_view separator, const List& values) {
        std::string text;
        std::string_view before;
        for (const auto& value : values) {
            text.append(before).append(ToStringSafe(value));
            before = separator;
        }
        return text;
    }

    template <class List>
    static std::string ConvertToString(const List& values, char separator = ',') {
        return Join({&separator, 1}, values);
    }

    /// Fills "{}" or "{,width}" with the arguments in turn. The text can hold no opening brace of its own.
    static std::string FormatString(std::string_view format, const std::vector<std::string>& args);

    /// The width on screen: a UTF-16 unit above 128 counts twice.
    static int GetLength(std::string_view text);
    static bool IsChinese(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }
    /// Whether the text holds at least one Chinese character.
    static bool IsChinese(std::string_view text) { return GetChineseCharNum(text) > 0; }
    static int GetChineseCharNum(std::string_view text);
    /// Drops the characters above U+FFFF, emoji among them.
    static std::string removeNonBmpUnicode(std::string_view text);
    static std::string ChangeFirstLetterToUpper(std::string_view text);

    /// A code of digits and capitals, seeded from the clock: not for secrets.
    static std::string GenerateString(int codeCount);

    /// An object as Base64 text and back. Include object_text.h to use these two.
    template <class T>
    static std::optional<std::string> Serialize(const T* object);
    /// On failure, logs and gives nothing when `isInterruptException` is set, and raises when it is not.
    template <class T>
    static std::optional<T> Desrialize(std::string_view text, bool isInterruptException = true);
};

}  // namespace Framework
