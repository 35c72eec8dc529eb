#pragma once

#include <string>
#include <string_view>

namespace Framework {

class PinyinConverter {
public:
    /// The pinyin initials of the text's common Chinese characters (level 1 of GB2312) among its ASCII letters and
    /// digits, in upper case. Everything else is dropped.
    static std::string HZToPYSimple(std::string_view text);
};

}  // namespace Framework
