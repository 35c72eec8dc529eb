#include "core/text/pinyin_converter.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/diagnostics/error.h"
#include "platform/text/code_page_936.h"
#include "platform/text/strings.h"

namespace Framework {

namespace {

// GB2312 sorts its common characters by pinyin. These are the first codes of A to Z, and the end of Z.
// No syllable starts with I, U or V, so their ranges are empty.
constexpr std::array kFirstCodes = {45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614, 48119,
                                    48119, 49062, 49324, 49896, 50371, 50614, 50622, 50906, 51387,
                                    51446, 52218, 52698, 52698, 52698, 52980, 53689, 54481, 55290};

std::string InitialOf(unsigned char first, unsigned char second) {
    const int code = first * 256 + second;
    // Code page 936 keeps its additions, which are not in pinyin order, at second bytes below 0xA1.
    if (second < 0xA1 || code < kFirstCodes.front() || code >= kFirstCodes.back()) return {};
    const auto letter = std::ranges::upper_bound(kFirstCodes, code) - kFirstCodes.begin() - 1;
    return {static_cast<char>('A' + letter)};
}

std::string Encode(std::string_view text) {
    try {
        return Engine::ToCodePage936(text);
    } catch (const Engine::Error&) {
        std::throw_with_nested(Engine::Error("错误:"));
    }
}

}  // namespace

std::string PinyinConverter::HZToPYSimple(std::string_view text) {
    const std::string bytes = Encode(text);
    std::string initials;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // 0x80, the euro sign, is the one single byte above ASCII.
        if (byte > 0x80 && i + 1 < bytes.size()) {
            initials += InitialOf(byte, bytes[++i]);
        } else if (byte < 0x80 && std::isalnum(byte)) {
            initials += bytes[i];
        }
    }
    return Engine::Strings::ToUpper(initials);
}

}  // namespace Framework
