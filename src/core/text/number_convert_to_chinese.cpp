#include "core/text/number_convert_to_chinese.h"

#include <cmath>
#include <cstdint>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr const char* kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kUnits[] = {"", "十", "百", "千"};

/// One group of up to four digits.
std::string GetThousandPart(int group) {
    if (group == 0) return "零";
    std::string text;
    int below = 0;
    for (int position = 0; group > 0; ++position, group /= 10) {
        const int digit = group % 10;
        if (digit != 0) {
            text.insert(0, std::string(kDigits[digit]) + kUnits[position]);
        } else if (below != 0) {
            text.insert(0, "零");
        }
        below = digit;
    }
    return text;
}

/// Takes out what a group of zeros left in the text of the groups below `index`.
std::string WithoutEmptyGroup(const std::string& text, int index) {
    if (index == 1) return text == "零" ? "" : text;
    return index == 3 ? Strings::Replace(text, "零亿", "亿") : Strings::Replace(text, "零万", "");
}

std::string GetIntegerPart(int64_t number) {
    int below = static_cast<int>(number % 10000);
    std::string text = GetThousandPart(below);
    for (int index = 1; (number /= 10000) > 0; ++index) {
        const int group = static_cast<int>(number % 10000);
        const char* unit = index % 2 == 1 ? "万" : "亿";
        const char* filler = below > 0 && below < 1000 ? "零" : "";
        text = GetThousandPart(group) + unit + filler + WithoutEmptyGroup(text, index);
        below = group;
    }
    return text;
}

std::string GetDotPart(std::string_view digits) {
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    std::string text = digits.empty() ? "" : "点";
    for (const char digit : digits) text += kDigits[digit - '0'];
    return text;
}

/// 10 to 19 are read without their leading one.
std::string TenToNineteen(const std::string& text) {
    return text.starts_with("一十") ? text.substr(std::string_view("一").size()) : text;
}

}  // namespace

std::string NumberConvertToChinese::ConvertTo(int number) {
    return ConvertTo(std::to_string(number));
}

std::string NumberConvertToChinese::ConvertTo(float number) {
    if (!std::isfinite(number)) throw OverflowError("{} has no numeral", Numbers::ToText(number));
    // "d.dddddde+xx": the seven digits, and where the point belongs among them.
    const std::string scientific = fmt::format("{:.6e}", std::abs(number));
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 6);
    const int exponent = Numbers::Parse<int>(scientific.substr(9));
    digits.insert(0, std::max(-exponent, 0), '0');
    digits.append(std::max(exponent, 0), '0');
    digits.insert(std::max(exponent, 0) + 1, ".");
    return ConvertTo((number < 0 ? "-" : "") + digits);
}

std::string NumberConvertToChinese::ConvertTo(std::string_view decimal) {
    const bool hasMinus = decimal.starts_with('-');
    const auto parts = Strings::Split(decimal.substr(hasMinus ? 1 : 0), '.');
    if (parts.size() > 2 || decimal.find_first_not_of("0123456789.", hasMinus ? 1 : 0) != decimal.npos) {
        throw FormatError("\"{}\" is not a decimal number", decimal);
    }
    const std::string text =
        GetIntegerPart(Numbers::Parse<int64_t>(parts[0])) + (parts.size() > 1 ? GetDotPart(parts[1]) : "");
    return hasMinus && text != "零" ? "负" + text : TenToNineteen(text);
}

}  // namespace Framework
