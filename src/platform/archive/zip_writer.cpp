/*
 * Builds a zip archive in memory with libzip and returns its bytes. `WriteZip` registers each
 * entry through `Add`, closing the archive then packs them into a buffer source, and `ContentOf`
 * copies that buffer out. The entry bytes are borrowed, not copied, so the input must stay
 * unchanged until the close is done.
 */
#include "platform/archive/zip_writer.h"

#include <memory>

#include <zip.h>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

// Noon on 1 January 2000 in the format's local time: an hour that exists in every time zone.
constexpr zip_uint16_t kDosTime = 12 << 11;
// The year counts from 1980 in the bits from 9 up, the month starts at bit 5 and the day at bit 0:
// 20 << 9 | 1 << 5 | 1 is 10273.
constexpr zip_uint16_t kDosDate = (2000 - 1980) << 9 | 1 << 5 | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

void Add(zip_t* zip, const ZipInput& entry) {
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw Error("cannot add \"{}\" to a zip: {}", entry.name, zip_strerror(zip));
    };
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    check(source);
    const zip_int64_t added = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
    // A successful add hands the source to the archive; after a failed one it must still be freed
    // here, before `check` throws.
    if (added < 0) zip_source_free(source);
    check(added >= 0);

    const auto index = static_cast<zip_uint64_t>(added);
    check(zip_set_file_compression(zip, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kDeflateLevel) == 0);
    check(zip_file_set_dostime(zip, index, kDosTime, kDosDate, 0) == 0);
}

std::string ContentOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0) {
        std::string bytes(static_cast<std::size_t>(status.size), '\0');
        const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
        zip_source_close(source);
        if (count == static_cast<zip_int64_t>(bytes.size())) return bytes;
    }
    throw Error("cannot write a zip: {}", zip_error_strerror(zip_source_error(source)));
}

}  // namespace

std::string WriteZip(const std::vector<ZipInput>& entries) {
    // The library writes nothing for an archive without entries; the format asks for the end record alone.
    if (entries.empty()) return "PK\x05\x06" + std::string(18, '\0');

    const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!zip) throw Error("cannot start a zip");
    // The archive owns one reference to the buffer and drops it on closing; this second one keeps
    // the buffer alive for `ContentOf`.
    zip_source_keep(output.get());

    for (const ZipInput& entry : entries) Add(zip.get(), entry);
    // A failed close leaves the archive open, so its error text can still be read, and the deleter
    // then discards it.
    if (zip_close(zip.get()) < 0) throw Error("cannot write a zip: {}", zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // Closing has freed it.
    return ContentOf(output.get());
}

}  // namespace Engine
