#include "core/text/script_string_util.h"

#include "core/text/zlib_util.h"
#include "platform/crypto/base64.h"
#include "platform/diagnostics/debug.h"
#include "platform/text/utf8.h"

namespace Velk {

using namespace Engine;

namespace {

template <class Units>
std::string ToAscii(const Units& units) {
    std::string ascii;
    for (const auto unit : units) ascii += static_cast<char16_t>(unit) <= 0x7F ? static_cast<char>(unit) : '?';
    return ascii;
}

}  // namespace

std::string ScriptStringUtil::ByteToStr(std::string_view bytes) {
    return Utf8::Repair(bytes);
}

std::string ScriptStringUtil::StrToByte(std::string_view text) {
    return Utf8::Repair(text);
}

std::string ScriptStringUtil::ASCIIToStr(std::string_view bytes) {
    return ToAscii(bytes);
}

std::string ScriptStringUtil::StrToASCII(std::string_view text) {
    return ToAscii(Utf8::ToUtf16(text));
}

std::string ScriptStringUtil::CompressString(std::string_view content) {
    Debug::Log(fmt::format("CompressString buffer {0} {0}", content.size()));
    return Base64::Encode(Framework::ZlibUtil::Compress(content));
}

std::string ScriptStringUtil::DecompressString(std::string_view text) {
    std::string content = Framework::ZlibUtil::Decompress(Base64::Decode(text));
    Debug::Log(fmt::format("DeCompressString buffer {}", content.size()));
    return content;
}

}  // namespace Velk
