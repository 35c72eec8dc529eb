/*
 * Computes MD5 digests of text, streams and files, and formats or compares them. Both file methods
 * end in the stream form of Get, and GetFileMD5 adds upper case and dashes to the lower-case
 * digest. A path that is no file gives an empty result, while one that cannot be opened or read
 * throws.
 */
#include "core/hashing/md5_hash.h"

#include <cstdint>
#include <fstream>

#include "core/logging/clogger.h"
#include "platform/crypto/md5.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace Framework {

using namespace Engine;

std::string MD5Hash::Get(std::string_view bytes) {
    return Md5::HexOf(bytes);
}

std::string MD5Hash::Get(std::istream& stream) {
    Md5 digest;
    std::string chunk(64 * 1024, '\0');
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually falls short of a full chunk; gcount tells how many bytes did
        // arrive, so the tail is hashed without stale data.
        digest.Add({chunk.data(), static_cast<size_t>(stream.gcount())});
    }
    // Also catches a stream that had failed before the first read, which would otherwise pass as
    // empty input.
    if (stream.bad() || !stream.eof()) throw Error("cannot read the stream that is to be hashed");
    return digest.Hex();
}

std::optional<std::string> MD5Hash::GetFileMD5_lowercase(const std::string& filePath) {
    if (!Files::IsFile(filePath)) {
        CLogger::LogError(fmt::format("File[{}] not exists when check md5!", filePath));
        return std::nullopt;
    }
    std::ifstream file(filePath, std::ios::binary);
    if (!file) throw Error("cannot open {}", filePath);
    return Get(file);
}

std::optional<std::string> MD5Hash::GetFileMD5(const std::string& filePath) {
    const auto digest = GetFileMD5_lowercase(filePath);
    if (!digest) return std::nullopt;
    return StringToBitConverter(Strings::ToUpper(*digest));
}

bool MD5Hash::Verify(std::string_view bytes, std::string_view hash) {
    return Strings::EqualsIgnoringCase(Get(bytes), hash);
}

bool MD5Hash::Verify(std::istream& stream, std::string_view hash) {
    return Strings::EqualsIgnoringCase(Get(stream), hash);
}

std::string MD5Hash::StringToBitConverter(std::string digest, int interval) {
    int64_t index = interval;
    // Each dash shifts the rest by one, hence the extra 1 in the step: "d41d8c" has three pairs
    // and gets dashes at 2 and 5, giving "d4-1d-8c".
    for (size_t pairs = digest.size() / 2; pairs > 1; --pairs, index += int64_t{interval} + 1) {
        if (index < 0 || index > std::ssize(digest)) throw Error("the interval {} does not fit the text", interval);
        digest.insert(static_cast<size_t>(index), 1, '-');
    }
    return digest;
}

}  // namespace Framework
