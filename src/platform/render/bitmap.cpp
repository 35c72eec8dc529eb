#include "platform/render/bitmap.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/diagnostics/error.h"
#include "platform/render/jpeg_scans.h"

namespace Engine {

namespace {

void CopyRowsReversed(const std::uint8_t* from, std::span<std::uint8_t> to, int height) {
    const std::size_t rowSize = to.size() / height;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&to[row * rowSize], from + (height - 1 - row) * rowSize, rowSize);
    }
}

void AppendToString(void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
}

/// The decoder knows further formats, which we neither need nor want exposed to bytes from outside.
bool IsSupportedFile(std::string_view file) {
    if (file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8")) return true;
    // TGA has no signature: it is told by "no palette" and a true-colour or grey image type.
    constexpr std::string_view kTgaTypes = "\x02\x03\x0A\x0B";
    return file.size() > 18 && file[1] == 0 && kTgaTypes.find(file[2]) != kTgaTypes.npos;
}

/// Whether a TGA's pixels are all there. The decoder would make up those that are missing.
bool HasAllTgaPixels(std::string_view file, int width, int height) {
    constexpr std::size_t kHeaderSize = 18;
    const std::size_t pixelSize = (static_cast<std::uint8_t>(file[16]) + 7) / 8;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::size_t at = kHeaderSize + static_cast<std::uint8_t>(file[0]);
    if (!(file[2] & 8)) return at + pixels * pixelSize <= file.size();

    // Each packet is a byte for its length and then one pixel for a run, or all its pixels.
    for (std::size_t read = 0; read < pixels;) {
        if (at >= file.size()) return false;
        const auto packet = static_cast<std::uint8_t>(file[at++]);
        const std::size_t count = (packet & 0x7F) + 1;
        at += packet & 0x80 ? pixelSize : count * pixelSize;
        read += count;
    }
    return at <= file.size();
}

std::uint32_t BigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

/// What a PNG's header says, read as the decoder reads it, which takes the bytes after the end of the file for zeros.
struct PngHeader {
    explicit PngHeader(std::string_view file) {
        constexpr std::size_t kData = 16;  // After the signature and the chunk's length and type.
        std::array<char, 13> data{};
        file.substr(std::min(kData, file.size())).copy(data.data(), data.size());
        const std::string_view fields(data.data(), data.size());
        width = BigEndian32(fields);
        height = BigEndian32(fields.substr(4));
        depth = static_cast<std::uint8_t>(fields[8]);
        colourType = static_cast<std::uint8_t>(fields[9]);
        interlaced = fields[12] != 0;
    }

    /// 0 for a colour type that the decoder refuses.
    int Channels() const {
        constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
        return colourType < static_cast<int>(std::size(kChannels)) ? kChannels[colourType] : 0;
    }

    /// How many bytes the image data inflates to: each row's filter byte and packed samples, in each pass of an
    /// interlaced file; 0 for a colour type that the decoder refuses.
    std::uint64_t RowBytes() const {
        const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(Channels()) * depth;
        const auto rows = [&](std::uint64_t across, std::uint64_t down) {
            return across == 0 ? 0 : down * (1 + (across * bitsPerPixel + 7) / 8);
        };
        if (!interlaced) return rows(width, height);
        // Each of the seven passes takes every pixel of a grid, from a first pixel in steps across and down.
        constexpr int kFirstX[] = {0, 4, 0, 2, 0, 1, 0}, kFirstY[] = {0, 0, 4, 0, 2, 0, 1};
        constexpr int kStepX[] = {8, 8, 4, 4, 2, 2, 1}, kStepY[] = {8, 8, 8, 4, 4, 2, 2};
        const auto count = [](std::uint64_t size, int first, int step) {
            return size > static_cast<std::uint64_t>(first) ? (size - first + step - 1) / step : 0;
        };
        std::uint64_t bytes = 0;
        for (int pass = 0; pass < 7; ++pass) {
            bytes += rows(count(width, kFirstX[pass], kStepX[pass]), count(height, kFirstY[pass], kStepY[pass]));
        }
        return bytes;
    }

    std::uint64_t width = 0, height = 0;
    int depth = 0, colourType = 0;
    bool interlaced = false;
};

/// The chunks of a PNG that matter before it is decoded, and whether each lies inside the file. The decoder reserves
/// what a chunk declares before it reads it, so that a few bytes could make it ask for gigabytes. A file that ends
/// inside a chunk's length is the decoder's to judge.
struct PngChunks {
    explicit PngChunks(std::string_view file) {
        constexpr std::size_t kSignatureSize = 8, kHeader = 8, kFraming = 12;  // The length and type; and the checksum.
        for (std::size_t at = kSignatureSize; at + kHeader <= file.size();) {
            const std::uint64_t length = BigEndian32(file.substr(at));
            const std::string_view type = file.substr(at + 4, 4);
            if (length + kFraming > file.size() - at) {
                whole = false;
                return;
            }
            if (type == "IEND") return;
            if (type == "IDAT") data.push_back(file.substr(at + kHeader, length));
            transparentColour = transparentColour || type == "tRNS";
            headerless = headerless || type == "CgBI";
            at += kFraming + length;
        }
    }

    std::uint64_t DataBytes() const {
        std::uint64_t bytes = 0;
        for (const std::string_view chunk : data) bytes += chunk.size();
        return bytes;
    }

    bool whole = true;
    std::vector<std::string_view> data;  ///< The image data, in pieces.
    bool transparentColour = false;
    bool headerless = false;  ///< The data of a file made for one phone maker's devices is deflated without a header.
};

constexpr const char* kDamaged = "the image is damaged";

/// Whether a PNG's image data inflates to its rows. The decoder inflates all of it, however much more than its rows it
/// makes: a few hundred kilobytes of zeros claiming one pixel would cost it gigabytes. Refuses a file whose data makes
/// more, or is not deflated data; the decoder judges a header that it refuses.
bool HasAllPngRows(std::string_view file) {
    // Each code of deflated data, two bits at the least, repeats at most 258 bytes.
    constexpr std::uint64_t kMostInflation = 258 * 4;
    const PngChunks chunks(file);
    const std::uint64_t expected = PngHeader(file).RowBytes();
    if (!chunks.whole || expected == 0) return chunks.whole;
    if (expected > (chunks.DataBytes() + 1) * kMostInflation) return false;
    std::string data;
    data.reserve(chunks.DataBytes());
    for (const std::string_view chunk : chunks.data) data += chunk;
    const auto rows = std::make_unique_for_overwrite<char[]>(expected);
    const auto inflate = chunks.headerless ? stbi_zlib_decode_noheader_buffer : stbi_zlib_decode_buffer;
    const int made = inflate(rows.get(), static_cast<int>(expected), data.data(),
                             static_cast<int>(std::min<std::size_t>(data.size(), INT_MAX)));
    if (made < 0) throw Error(kDamaged);
    return static_cast<std::uint64_t>(made) == expected;
}

/// Whether the file holds what its headers promise: the PNG decoder would reserve what a chunk claims, and the others
/// would make up what is not there. A JPEG that the walk of its scans finds damaged is refused here, as the decoder
/// would not refuse all of those.
bool IsWhole(std::string_view file, int width, int height) {
    if (file.starts_with("\x89PNG")) return HasAllPngRows(file);
    if (file.starts_with("\xFF\xD8")) {
        const JpegScans scans = CheckJpegScans(file);
        if (scans == JpegScans::Damaged) throw Error(kDamaged);
        return scans == JpegScans::Whole;
    }
    return HasAllTgaPixels(file, width, height);
}

}  // namespace

void CheckTextureSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
        throw Error("a texture cannot be {} x {}: each side must be 1 to {}", width, height, kMaxTextureSize);
    }
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : width_(width), height_(height), format_(format) {
    CheckTextureSize(width, height);
    if (format < PixelFormat::Rgba32 || format > PixelFormat::Alpha8) {
        throw Error("{} is not a pixel format", static_cast<int>(format));
    }
    bytes_.resize(Offset(0, height));
}

namespace {

/// Whether a picture has alpha, as the decoder settles it: a PNG by its colour type or a transparent colour, a TGA by
/// its channels. A JPEG has none.
bool HasAlpha(std::string_view file, int channels) {
    if (file.starts_with("\xFF\xD8")) return false;
    if (file.starts_with("\x89PNG")) return (PngHeader(file).colourType & 4) != 0 || PngChunks(file).transparentColour;
    return channels % 2 == 0;
}

/// The bytes of a file as the decoder takes them, and what its header says.
struct EncodedImage {
    explicit EncodedImage(std::string_view file)
        : data(reinterpret_cast<const stbi_uc*>(file.data())),
          size(static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX))) {
        int channels = 0;
        if (!IsSupportedFile(file) || !stbi_info_from_memory(data, size, &width, &height, &channels)) {
            throw Error("the bytes are not a PNG, JPEG or TGA image");
        }
        CheckTextureSize(width, height);
        format = HasAlpha(file, channels) ? PixelFormat::Rgba32 : PixelFormat::Rgb24;
    }

    std::uint64_t Pixels() const { return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height); }

    const stbi_uc* data;
    int size;
    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Rgba32;
};

/// The most that the decoder holds at once, its pixels among it.
std::uint64_t DecoderBytes(std::string_view file, const EncodedImage& image) {
    const std::uint64_t pixels = image.Pixels() * BytesPerPixel(image.format);
    if (file.starts_with("\xFF\xD8")) return JpegSampleBytes(file) + pixels;
    if (!file.starts_with("\x89PNG")) return image.Pixels() * 4 + pixels;  // A TGA's own pixels, and their conversion.

    // The joined data and what it inflates to; those rows and the picture at the file's depth, of up to four channels,
    // with a second copy while the passes of an interlaced file come together; that picture and its conversion.
    const PngHeader header(file);
    const std::uint64_t rows = header.RowBytes(), data = PngChunks(file).DataBytes();
    const std::uint64_t picture = image.Pixels() * 4 * (header.depth == 16 ? 2 : 1);
    return std::max({2 * data + rows, rows + picture * (header.interlaced ? 2 : 1), picture + pixels});
}

}  // namespace

std::uint64_t Bitmap::DecodingBytes(std::string_view file) {
    const EncodedImage image(file);
    // The decoder's pixels and ours, together while they are copied.
    return std::max(DecoderBytes(file, image), 2 * image.Pixels() * BytesPerPixel(image.format));
}

Bitmap Bitmap::Decode(std::string_view file) {
    const EncodedImage image(file);
    if (!IsWhole(file, image.width, image.height)) {
        throw Error("the image ends before all of its {} x {} pixels", image.width, image.height);
    }
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(image.data, image.size, &width, &height, &channels, BytesPerPixel(image.format)),
        stbi_image_free);
    if (!pixels) throw Error(kDamaged);
    Bitmap bitmap(width, height, image.format);
    CopyRowsReversed(pixels.get(), bitmap.bytes_, height);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    if (!stbi_write_png_to_func(AppendToString, &file, width_, height_, BytesPerPixel(format_), RowsReversed().data(),
                                0)) {
        throw Error("the image cannot be encoded as PNG");
    }
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string file;
    if (!stbi_write_jpg_to_func(AppendToString, &file, width_, height_, BytesPerPixel(format_), RowsReversed().data(),
                                std::clamp(quality, 1, 100))) {
        throw Error("the image cannot be encoded as JPEG");
    }
    return file;
}

Color32 Bitmap::Get(int x, int y) const {
    const std::uint8_t* pixel = &bytes_[Offset(x, y)];
    if (format_ == PixelFormat::Alpha8) return {255, 255, 255, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], format_ == PixelFormat::Rgba32 ? pixel[3] : std::uint8_t{255}};
}

void Bitmap::Set(int x, int y, Color32 color) {
    const std::uint8_t channels[] = {color.r, color.g, color.b, color.a};
    std::memcpy(&bytes_[Offset(x, y)], format_ == PixelFormat::Alpha8 ? &color.a : channels, BytesPerPixel(format_));
}

void Bitmap::Fill(Color32 color) {
    Set(0, 0, color);
    for (std::size_t filled = BytesPerPixel(format_); filled < bytes_.size(); filled *= 2) {
        std::memcpy(&bytes_[filled], bytes_.data(), std::min(filled, bytes_.size() - filled));
    }
}

Bitmap Bitmap::WithoutAlpha() const {
    if (format_ != PixelFormat::Rgba32) throw Error("the bitmap is not Rgba32");
    Bitmap opaque(width_, height_, PixelFormat::Rgb24);
    std::uint8_t* out = opaque.bytes_.data();
    for (const std::uint8_t* in = bytes_.data(), *end = in + bytes_.size(); in < end; in += 4, out += 3) {
        std::memcpy(out, in, 3);
    }
    return opaque;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1), format_);
    const int channels = BytesPerPixel(format_);
    const int right = width_ > 1 ? channels : 0;
    std::uint8_t* out = half.bytes_.data();
    for (int y = 0; y < half.height_; ++y) {
        const std::uint8_t* lower = &bytes_[Offset(0, y * 2)];
        const std::uint8_t* upper = &bytes_[Offset(0, std::min(y * 2 + 1, height_ - 1))];
        for (int x = 0; x < half.width_; ++x) {
            for (int i = x * 2 * channels, end = i + channels; i < end; ++i) {
                *out++ = static_cast<std::uint8_t>((lower[i] + lower[i + right] + upper[i] + upper[i + right] + 2) / 4);
            }
        }
    }
    return half;
}

std::size_t Bitmap::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width_ + x) * BytesPerPixel(format_);
}

std::vector<std::uint8_t> Bitmap::RowsReversed() const {
    std::vector<std::uint8_t> reversed(bytes_.size());
    CopyRowsReversed(bytes_.data(), reversed, height_);
    return reversed;
}

}  // namespace Engine
