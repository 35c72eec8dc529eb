/*
 * Packs and unpacks gzip streams through the platform, with the size limit for unpacking read anew
 * on each call.
 */
#include "core/text/zlib_util.h"

#include "platform/archive/gzip.h"
#include "platform/runtime/local.h"

namespace Framework {

std::string ZlibUtil::Compress(std::string_view bytes) {
    return Engine::Gzip(bytes);
}

std::string ZlibUtil::Decompress(std::string_view compressed) {
    return Engine::Gunzip(compressed, Engine::Local<DecompressLimits>().maxBytes);
}

}  // namespace Framework
