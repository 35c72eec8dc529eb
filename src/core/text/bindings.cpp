#include "core/text/bindings.h"

#include "core/text/script_string_util.h"
#include "platform/binding/registry.h"

namespace Bindings {

using Velk::ScriptStringUtil;

void TextHelpers(Engine::Registry& registry) {
    registry.Class<ScriptStringUtil>("Velk.ScriptStringUtil")
        .Constructor<>()
        .Static("ByteToStr", &ScriptStringUtil::ByteToStr)
        .Static("StrToByte", &ScriptStringUtil::StrToByte)
        .Static("ASCIIToStr", &ScriptStringUtil::ASCIIToStr)
        .Static("StrToASCII", &ScriptStringUtil::StrToASCII)
        .Static("CompressString", &ScriptStringUtil::CompressString)
        .Static("DecompressString", &ScriptStringUtil::DecompressString);
}

}  // namespace Bindings
