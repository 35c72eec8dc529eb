#include "core/text/string_util.h"

#include <chrono>
#include <random>

#include "core/logging/clogger.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Framework {

using namespace Engine;

namespace {

template <class T>
T ParseOr(std::string_view source, T defaultValue) {
    return StringUtil::IsEmpty(source) ? defaultValue : Numbers::Parse<T>(source);
}

template <class T>
std::vector<T> SplitToNumbers(std::string_view text, char separator, std::string_view typeName) {
    const auto pieces = StringUtil::SplitToStrings(text, separator);
    std::vector<T> numbers(pieces.size());
    try {
        std::ranges::transform(pieces, numbers.begin(), Numbers::Parse<T>);
    } catch (const Error& error) {
        CLogger::LogError(fmt::format("string \"{}\" can't split to {} with separator '{}'\n{}", text, typeName,
                                      separator, error.what()));
    }
    return numbers;
}

/// `placeholder` is what stood between the braces, with its number put in front: "index[,width][:style]".
std::string Fill(std::string_view placeholder, const std::vector<std::string>& args) {
    constexpr int kMaxWidth = 1'000'000;
    const auto fields = Strings::Split(placeholder.substr(0, placeholder.find(':')), ',');
    const auto index = Numbers::Parse<uint32_t>(fields[0]);
    const int width = fields.size() > 1 ? Numbers::Parse<int>(fields[1]) : 0;
    if (index >= args.size() || fields.size() > 2 || width > kMaxWidth || width < -kMaxWidth) {
        throw FormatError("cannot fill the placeholder {{{}}} from {} arguments", placeholder, args.size());
    }
    const std::string& text = args[index];
    const std::string padding(std::max(std::abs(width) - static_cast<int>(Utf8::Utf16Length(text)), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::vector<std::string> StringUtil::SplitToStrings(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string>() : Strings::Split(text, separator);
}

std::vector<int> StringUtil::SplitToInts(std::string_view text, char separator) {
    return SplitToNumbers<int>(text, separator, "int[]");
}

std::vector<float> StringUtil::SplitToFloats(std::string_view text, char separator) {
    return IsEmpty(text) ? std::vector<float>() : SplitToNumbers<float>(text, separator, "float[]");
}

bool StringUtil::IsEmpty(std::string_view text) {
    return Strings::IsBlank(text);
}

int StringUtil::ParseInt(std::string_view source, int defaultValue) {
    return ParseOr(source, defaultValue);
}

float StringUtil::ParseFloat(std::string_view source, float defaultValue) {
    return ParseOr(source, defaultValue);
}

uint32_t StringUtil::ParseUint(std::string_view source) {
    return ParseOr<uint32_t>(source, 0);
}

uint8_t StringUtil::ParseByte(std::string_view source) {
    return ParseOr<uint8_t>(source, 0);
}

int StringUtil::GetFirstInt(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const size_t start = text.find_first_of(kDigits);
    if (start == text.npos) return -1;
    return Numbers::Parse<int>(text.substr(start, text.find_first_not_of(kDigits, start) - start));
}

std::string StringUtil::FormatString(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    int placeholders = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i);
            if (close == format.npos) throw FormatError("\"{}\" has an unclosed brace", format);
            text += Fill(fmt::format("{}{}", placeholders++, format.substr(i + 1, close - i - 1)), args);
            i = close;
        } else if (format[i] != '}' || format.substr(++i).starts_with('}')) {
            text += format[i];
        } else {
            throw FormatError("\"{}\" has an unopened brace", format);
        }
    }
    return text;
}

int StringUtil::GetLength(std::string_view text) {
    int length = 0;
    for (const char16_t unit : Utf8::ToUtf16(text)) length += unit > 128 ? 2 : 1;
    return length;
}

int StringUtil::GetChineseCharNum(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(Utf8::ToCodePoints(text), [](char32_t c) { return IsChinese(c); }));
}

std::string StringUtil::removeNonBmpUnicode(std::string_view text) {
    std::u32string characters = Utf8::ToCodePoints(text);
    std::erase_if(characters, [](char32_t c) { return c > 0xFFFF; });
    return Utf8::FromCodePoints(characters);
}

std::string StringUtil::ChangeFirstLetterToUpper(std::string_view text) {
    const std::string_view first = Utf8::Utf16Prefix(text, 1);
    return Strings::ToUpper(first).append(text.substr(first.size()));
}

std::string StringUtil::GenerateString(int codeCount) {
    std::mt19937 random(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::string code;
    for (int i = 0; i < codeCount; ++i) {
        const bool isLetter = random() % 2 == 1;
        code += static_cast<char>(isLetter ? 'A' + random() % 26 : '0' + random() % 10);
    }
    return code;
}

}  // namespace Framework
