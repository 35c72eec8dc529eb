// Writes the fuzz targets' seed corpora: a few small, valid inputs for each, made by the client's own writers and the
// tests' peers. Run from the repository's root, it writes them into fuzz/seeds/, over the seeds of the same names; the
// seeds written by hand beside them, such as hostile replies and sources, stay.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/archive/gzip.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/crypto/base64.h"
#include "platform/render/bitmap.h"
#include "platform/runtime/embedded_files.h"
#include "platform/storage/preferences.h"
#include "support/bundles.h"
#include "support/font.h"
#include "support/gltf.h"
#include "support/kcp_peer.h"
#include "support/loopback_socket.h"
#include "support/mp4.h"
#include "support/process.h"
#include "support/sounds.h"
#include "support/temp_folder.h"
#include "world/paths/map_data.h"

namespace {

using Engine::WriteZip;
using Testing::BigEndian;
using namespace std::string_literals;

const std::filesystem::path kRoot = "fuzz/seeds";

// Replaces a file of the same name. Only the target's folder is created, so the name must not
// contain a folder of its own. Binary mode and the string's own length let NUL bytes and line ends
// through unchanged. The stream is a temporary, so the file is closed when the statement ends.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(kRoot / target);
    std::ofstream(kRoot / target / name, std::ios::binary) << bytes;
}

// Gives one vector as an array and another as an object with named axes, so that both spellings
// are in the seeds. The JSON, object template and bundle seeds share this text.
const char* const kTemplate = R"({"name": "Knight", "tag": "Player", "layer": "Default", "active": true,
  "components": [{"type": "Engine.Transform", "localPosition": [0, 1, 0], "localEulerAngles": {"x": 0, "y": 90, "z": 0}},
                 {"type": "Engine.Light", "color": "#FFCC88"}],
  "children": [{"name": "Lamp", "components": [{"type": "Engine.BoxCollider", "center": [0, 1, 0]}]}]})";

// The root has no name, one child is inactive, and the colour carries two more digits for its
// alpha.
const char* const kScene = R"({"children": [{"name": "Well", "children": [{"name": "Rope", "active": false}]},
  {"name": "Light", "components": [{"type": "Engine.Light", "color": "#FFFFFFAA", "intensity": 2}]}]})";

// Components of the widgets and of the world that templates set up.
const char* const kWidgets = R"({"name": "Board", "components": [{"type": "Engine.RectTransform"},
  {"type": "Engine.Text", "text": "a b <b>c</b>"}, {"type": "Velk.NonBreakingSpaceText"},
  {"type": "Velk.LocalizationText", "extraFlag": 1, "isTranslate": true}],
  "children": [{"name": "Grids", "components": [{"type": "DungeonGridName", "baseNum": 7}],
                "children": [{"name": "Tile", "components": [{"type": "Velk.TilingController", "isShow": true}]}]},
               {"name": "Fog", "components": [{"type": "Engine.Camera"}, {"type": "Velk.FOWEffect", "m_XSize": 60,
                "m_ZSize": 40, "m_TexWidth": 120, "m_TexHeight": 80}]}]})";

Engine::Bitmap Picture(Engine::PixelFormat format) {
    // Five pixels of three bytes make rows of 15 bytes, not a multiple of four, so row padding
    // matters to whoever reads them. The largest values, 4 * 50 = 200 and 2 * 80 = 160, still fit
    // in a byte.
    Engine::Bitmap bitmap(5, 3, format);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) bitmap.Set(x, y, {std::uint8_t(x * 50), std::uint8_t(y * 80), 200, 128});
    return bitmap;
}

/// A true-colour TGA, bottom row first, as an image editor writes one.
std::string Tga(const Engine::Bitmap& bitmap) {
    // The first 12 of the header's 18 bytes; the 2 marks uncompressed true colour.
    std::string file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Width and height are stored low byte first with the high byte fixed at 0, so neither may
    // exceed 255. Then come 32 bits a pixel and 8 bits of alpha; the bit for a top-left origin
    // stays clear, which makes the first row the bottom one.
    file += std::string{char(bitmap.Width()), 0, char(bitmap.Height()), 0, 32, 8};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Engine::Color32 pixel = bitmap.Get(x, y);
            // TGA stores a pixel as blue, green, red, alpha.
            file += {char(pixel.b), char(pixel.g), char(pixel.r), char(pixel.a)};
        }
    }
    return file;
}

template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    // Copies the values as they lie in memory. glTF buffers are little-endian, so the model's
    // numbers come out right on a little-endian machine.
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// One skinned triangle with a textured material and an animation of its bone: as the binary form, or as text with its
/// buffer in a data URI.
std::string GltfModel(bool binary) {
    const std::string picture = Picture(Engine::PixelFormat::Rgb24).EncodePng();
    // The accessors' offsets below follow from this order: positions at 0, indices at 36, joints
    // at 44, weights at 56, the bind matrix at 68, key times at 132, translations at 140 and the
    // picture at 164. The fourth index is padding: three would end at 42, and the data after them
    // would no longer start on a multiple of four. Any change in size here needs new offsets
    // there.
    std::string buffer = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + BytesOf<std::uint16_t>({0, 1, 2, 0}) +
                         BytesOf<std::uint8_t>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                         BytesOf<std::uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}) +
                         BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}) + BytesOf<float>({0, 1}) +
                         BytesOf<float>({0, 0, 0, 0, 1, 0}) + picture;
    nlohmann::json model = nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Bone", "rotation": [0, 0, 0, 1]}],
        "skins": [{"joints": [1], "inverseBindMatrices": 4}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1,
                                    "material": 0}]}],
        "materials": [{"alphaMode": "MASK", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}], "images": [{"bufferView": 1, "mimeType": "image/png"}],
        "animations": [{"samplers": [{"input": 5, "output": 6, "interpolation": "STEP"}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5123, "count": 3, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 44, "componentType": 5121, "count": 3, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 56, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 1, "type": "MAT4"},
            {"bufferView": 0, "byteOffset": 132, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 140, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 164}, {"buffer": 0, "byteOffset": 164}],
        "buffers": [{}]})");
    // The PNG's size is known only now, so both lengths are filled in after parsing and before the
    // model is dumped. The buffer's length is 164 plus the picture's.
    model["bufferViews"][1]["byteLength"] = picture.size();
    model["buffers"][0]["byteLength"] = buffer.size();
    if (!binary) {
        // The text form has nowhere else to keep the buffer. In the binary form the buffer has no
        // URI, which in glTF means the file's own binary chunk.
        model["buffers"][0]["uri"] = "data:application/octet-stream;base64," + Engine::Base64::Encode(buffer);
        return model.dump();
    }
    return Testing::GlbOf(model.dump(), buffer);
}

/// An input as FuzzedDataProvider reads it: bytes and strings from the front, numbers from the back, the first of
/// a number's bytes the most significant.
class Provided {
public:
    /// A number of ConsumeIntegralInRange(min, max).
    Provided& Number(std::int64_t value, std::int64_t min, std::int64_t max) {
        // The value must lie in min..max: the reader takes the offset modulo the size of the
        // range, so one outside would come back as another number. The subtraction is done in 64
        // bits, where the full range of an int, 0xFFFFFFFF, does not overflow.
        const auto range = static_cast<std::uint64_t>(max - min), offset = static_cast<std::uint64_t>(value - min);
        // The reader consumes as many bytes as the range needs, whatever the value: one for 0..18,
        // two for 0..300, four for any int and none when min equals max. The limit of 8 also keeps
        // the shift below 64 bits.
        int bytes = 0;
        while (bytes < 8 && (range >> (8 * bytes)) > 0) ++bytes;
        // Pushed from the high byte down, because Input() reverses the whole of back_ and the
        // reader starts at the end. An offset of 300 is pushed as 01 2C, lies in the file as 2C 01
        // and is read as 01, then 2C.
        for (int at = bytes - 1; at >= 0; --at) back_.push_back(char(offset >> (8 * at)));
        return *this;
    }
    Provided& Bool(bool value) { return Number(value, 0, 1); }
    /// An int of the byte streams' target: small, or any of 32 bits.
    Provided& Int(std::int32_t value) {
        // The flag goes first and tells the reader which range follows. -1 becomes a 1 and then
        // the offset 7 in two bytes; 5000 becomes a 0 and then four bytes.
        const bool small = value >= -8 && value <= 4200;
        Bool(small);
        return small ? Number(value, -8, 4200) : Number(value, INT32_MIN, INT32_MAX);
    }
    /// ConsumeBytes after a length of up to 300.
    Provided& Bytes(const std::string& bytes) {
        // The length travels at the back and the bytes at the front, so the two do not lie side by
        // side in the file. More than 300 bytes would break the range of the length.
        Number(static_cast<std::int64_t>(bytes.size()), 0, 300);
        front_ += bytes;
        return *this;
    }
    /// ConsumeRandomLengthString: a backslash and another byte end it.
    Provided& String(const std::string& text) {
        // The literal is a backslash and the letter n, not a line break. The text itself must hold
        // no backslash, since the reader would take it as an escape or as the end.
        front_ += text + "\\n";
        return *this;
    }
    std::string Input() const { return front_ + std::string(back_.rbegin(), back_.rend()); }

private:
    // Both grow in the order of the calls, which therefore has to be the order in which the target
    // consumes its values.
    std::string front_, back_;
};

/// The walkable cells of a small map, as a script saves them.
std::string MapFile(float width, float height, const std::vector<std::pair<int, int>>& cells) {
    const auto map = std::make_shared<Framework::MapData>();
    map->gridWidth = width;
    map->gridHeight = height;
    // The cells are the map's only walkable ones that are set here; the width and height do not
    // add any.
    for (const auto& [x, y] : cells) map->SetWalkable(x, y);
    return map->Encode();
}

/// Two rooms of 6 by 6 cells, side by side, joined by one door, with a pillar in the first: a route from one room to
/// the other turns at the door and around the pillar.
std::vector<std::pair<int, int>> RoomsWithDoor() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 13; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Column 6 is the wall between the rooms, open only at y = 4. The pillar fills x = 2
            // from y = 1 to 3, so one can pass it at y = 0, 4 or 5. Of the 78 cells, 5 + 3 are
            // left out and 70 remain.
            const bool wall = x == 6 && y != 4, pillar = x == 2 && y >= 1 && y <= 3;
            if (!wall && !pillar) cells.emplace_back(x, y);
        }
    }
    return cells;
}

std::string KcpDatagram(const std::vector<Testing::WireSegment>& segments) {
    std::string datagram;
    // A datagram may carry several segments, laid end to end with nothing between them.
    for (const Testing::WireSegment& segment : segments) datagram += segment.Encode();
    return datagram;
}

/// A step of the KCP target's input: a datagram.
std::string Arrives(const std::string& datagram) {
    // A zero byte names the step and two bytes, high one first, give the length, so a datagram
    // must stay below 65,536 bytes.
    return '\0' + BigEndian(static_cast<std::uint32_t>(datagram.size()), 2) + datagram;
}

void SeedArchives() {
    // The three entries differ in kind: one marked false, which is stored as it is, one whose
    // repeated words give deflate something to shorten, and a folder, whose name ends in a slash.
    const std::string archive = WriteZip({{"readme.txt", "stored", false},
                                          {"scripts/main.lua.bytes", "print('a deflated entry, a deflated entry')"},
                                          {"empty/", ""}});
    Seed("zip_archive", "entries.zip", archive);
    Seed("zip_archive", "bundle.data", Testing::BundleOf({{"note.txt", "n"}}));
    Seed("update_archive", "update.zip", archive);
    Seed("update_archive", "nested.zip",
         WriteZip({{"Android/ui/login.prefab.data", "bundle"}, {"luascripts/logic.data", "scripts", false}}));
}

void SeedManifests() {
    // Yes-or-no values appear both as a JSON boolean and as the number 1.
    Seed("manifests", "version.json",
         R"({"version": "1.2.3", "zoneId": 7, "review": false, "loginUrl": "https://login.example/", "force": 1})");
    Seed("manifests", "project.json", R"({"appUrl": "https://example/app", "version": "1.2.3", "versionName": "one",
        "packageUrl": "https://example/", "packageUrl_backup": "https://backup.example/",
        "remoteManifestUrl": "https://example/project.manifest", "remoteVersionUrl": "https://example/version.manifest",
        "searchPaths": ["a", "b/c"],
        "assets": [{"path": "Android/ui.data", "md5": "0123456789abcdef0123456789abcdef", "size": 10, "ver": 2}]})");
    Seed("manifests", "cache.json",
         R"({"version": "1.2.3", "fileNames": ["android/ui.data", "luascripts/logic.data"]})");
    // A transfer broken off halfway: 2 of 4 bytes received.
    Seed("manifests", "transfer.json",
         R"({"allFiles": [{"path": "a.zip", "md5": "00", "size": 4, "ver": 1, "receivedSize": 2}]})");
    // An installed list of an earlier build, whose paths clash: a file under another, one above others, one repeated
    // in other letters.
    Seed("manifests", "installed.json", R"({"version": "1.2.3", "packageUrl": "https://example/",
        "packageUrl_backup": "", "assets": [
        {"path": "ui/atlas", "md5": "0123456789abcdef0123456789abcdef", "size": 10, "ver": 1},
        {"path": "ui/atlas/a.data", "md5": "00", "size": 4, "ver": 2},
        {"path": "sounds/x.bank", "md5": "01", "size": 5, "ver": 1},
        {"path": "sounds/x.bank/y", "md5": "02", "size": 5, "ver": 1},
        {"path": "Sounds", "md5": "03", "size": 6, "ver": 3},
        {"path": "UI/Atlas/A.data", "md5": "04", "size": 7, "ver": 4}]})");
}

void SeedBundles() {
    // One bundle depends on another and one has no files, so the manifest made from the set has
    // both a dependency and an empty bundle.
    const Testing::FileMap versions = Testing::BundleSet()
                                          .Add("base", {{"note.txt", "n"}})
                                          .Add("ui", {{"hero.prefab", kTemplate}}, {"base"})
                                          .Add("ui.hd", {})
                                          .Files();
    const Engine::ZipReader manifest = Engine::ZipReader::FromMemory(versions.at("main_manifest.data"));
    // The manifest comes as an archive. This target gets the JSON of its first entry, while the
    // asset bundle target below gets the archive whole.
    Seed("bundle_manifest", "main_manifest.json", manifest.Read(manifest.Entries().at(0)));
    // Manifests that the client refuses: bundles that need each other, and a name outside the bundles' root.
    Seed("bundle_manifest", "cycle.json", R"({"bundles": {
        "a.data": {"dependencies": ["b.data"], "hash": "08bd39c377769ea96e134bc39c91089d"},
        "b.data": {"dependencies": ["c.data"], "hash": "bc1199a49be843cf2c49ce5e76b72fd0"},
        "c.data": {"dependencies": ["a.data"], "hash": "76cdb2bad9582d23c1f6f4d868218d6c"}}})");
    Seed("bundle_manifest", "outside.json",
         R"({"bundles": {"../up.data": {"hash": "08bd39c377769ea96e134bc39c91089d"}}})");
    // A bundle after an even byte; one asset after an odd byte and the number of its kind.
    Seed("asset_bundle", "main_manifest.data", '\0' + versions.at("main_manifest.data"));
    Seed("asset_bundle", "assets.data",
         '\0' + Testing::BundleOf({{"hero.prefab", kTemplate},
                                   {"maps/town.scene", kScene},
                                   {"icon.png", Picture(Engine::PixelFormat::Rgba32).EncodePng()},
                                   {"note.txt", "a text asset"}}));
    // The s suffix keeps the NUL. As a plain literal the prefix would end before it, and the byte
    // for the kind would be lost.
    Seed("asset_bundle", "template", "\1\0"s + kTemplate);
    Seed("asset_bundle", "scene", "\1\1"s + kScene);
    Seed("asset_bundle", "picture", "\1\3"s + Picture(Engine::PixelFormat::Rgba32).EncodePng());
    Seed("asset_bundle", "material",
         "\1\4"s + R"({"shader": "Lit", "renderQueue": 2001, "properties": {"_Color": "#FFCC88"}})");
    Seed("asset_bundle", "model.glb", "\1\7"s + GltfModel(true));
    // An octal escape: \10 is the single byte 8, the kind after the binary model's 7.
    Seed("asset_bundle", "model.gltf", "\1\10"s + GltfModel(false));
    Seed("gltf_model", "model.glb", GltfModel(true));
    Seed("gltf_model", "model.gltf", GltfModel(false));
    // The text form, its buffer after a NUL byte and its picture the one beside it.
    nlohmann::json split = nlohmann::json::parse(GltfModel(false));
    // Copied out before the next line overwrites it, since the buffer's bytes are still needed for
    // the end of the seed.
    const std::string uri = split["buffers"][0]["uri"];
    split["buffers"][0]["uri"] = "model.bin";
    // Replaces the whole image object, so that the old reference to a buffer view does not remain
    // beside the URI.
    split["images"][0] = {{"uri", "rows.png"}};
    // The base64 text starts after the data URI's first comma. dump() escapes control characters,
    // so the first NUL in the file is surely the separator.
    Seed("gltf_model", "split.gltf", split.dump() + '\0' + Engine::Base64::Decode(uri.substr(uri.find(',') + 1)));
    Seed("object_template", "knight.prefab", kTemplate);
    Seed("object_template", "town.scene", kScene);
    Seed("object_template", "widgets.prefab", kWidgets);
}

void SeedMedia() {
    // Kept to a hundredth of a second, 80 samples, so that the seeds built on it stay small.
    const std::string tone = Testing::Tone(440, 0.01f, 8000).EncodeWav();
    // A bank after an even byte; its index alone, beside the target's own "tone.wav", after an odd one.
    const std::string index = R"({"buses": ["bus:/Speech"], "events": {
        "event:/wind": {"sound": "tone.wav", "bus": "bus:/World/Weather", "loop": true, "volume": 0.5},
        "event:/shot": {"sound": "tone.wav", "is3D": true, "minDistance": 2, "maxDistance": 30, "fadeOut": 0}}})";
    Seed("sound_bank", "weather.bank", '\0' + WriteZip({{"bank.json", index}, {"tone.wav", tone, false}}));
    Seed("sound_bank", "index.json", '\1' + index);
    // Bands four pixels wide that move left by one pixel a frame, so that no two of the three
    // frames are alike: x = 3 is white in frame 0 and black in frame 1.
    const auto stripes = [](int frame, int x, int) {
        return (x + frame) % 8 < 4 ? Engine::Color::white : Engine::Color::black;
    };
    Seed("media_file", "tone.wav", tone);
    // Every container and codec that the client reads, since the fuzzer cannot find one from another's bytes.
    const Testing::Film film{
        .width = 16, .height = 8, .frameCount = 3, .paint = stripes, .audioTracks = {Testing::Tone(440, 0.05f, 8000)}};
    // The empty format leaves the encoder's defaults in place. A null video codec stands in the
    // formats that carry sound alone.
    const std::pair<const char*, Testing::MediaFormat> formats[] = {{"film.mp4", {}},
                                                                    {"film.webm", {"webm", "libvpx", "libopus"}},
                                                                    {"film.ogv", {"ogg", "libtheora", "libvorbis"}},
                                                                    {"tone.ogg", {"ogg", nullptr, "libvorbis"}},
                                                                    {"tone.mp3", {"mp3", nullptr, "libmp3lame"}},
                                                                    {"tone.flac", {"flac", nullptr, "flac"}}};
    for (const auto& [name, format] : formats) Seed("media_file", name, Testing::EncodeFilm(film, format));
    Seed("media_file", "tone.aac", Testing::EncodeAdts(film.audioTracks));
    Seed("picture", "rgba.png", Picture(Engine::PixelFormat::Rgba32).EncodePng());
    Seed("picture", "rgb.png", Picture(Engine::PixelFormat::Rgb24).EncodePng());
    Seed("picture", "rgb.jpg", Picture(Engine::PixelFormat::Rgb24).EncodeJpeg(80));
    Seed("picture", "rgba.tga", Tga(Picture(Engine::PixelFormat::Rgba32)));
    // The client's own shaders, and one whose macros take arguments and paste names.
    for (const Engine::EmbeddedFile& file : Engine::BuiltInShaderFiles()) {
        // Include files are skipped because they are parts that other shaders pull in, not shaders
        // of their own.
        if (!file.path.starts_with("include/")) Seed("shader_source", std::string(file.path), std::string(file.text));
    }
    // P(TW, O) pastes its arguments into TWO, which is then expanded in turn, so the condition
    // reads (1.0 + 1.0) > 1.0. HALF uses TWO inside its own body, and a comment follows a
    // definition on its line.
    Seed("shader_source", "macros.shader",
         "#pragma name Macros\n#pragma float _Scale 2\n#include \"surface.glsl\"\n#define TWO (1.0 + 1.0) // a pair\n"
         "#define HALF(x) ((x) / TWO)\n#define P(a, b) a##b\n#if defined(FRAGMENT) && P(TW, O) > 1.0\n"
         "void main() { fragColor = vec4(HALF(_Scale)); }\n#endif\n");
    Seed("font", "square.ttf", Testing::SquareFont());
    // Two bytes of settings, then the text.
    Seed("rich_text", "tags.txt", std::string("\x14\x00", 2) + "A<b>bold</b> <i>it<color=#FF8800>al</color></i> x");
    // A three-byte UTF-8 character follows the inline picture directly, and the last two tags are
    // never closed.
    Seed("rich_text", "quad.txt", std::string("\x30\x14", 2) + "<quad size=20 width=1.5 />\xE5\x90\x8E<b><i>open");
    Seed("rich_text", "wrapped.txt", std::string("\x08\x04", 2) + "one two three\nfour <color=red>five</color>");
    // The box's width and height, then the chat line.
    Seed("chat_text", "links.txt",
         std::string("\x30\x20", 2) + "<a href=one>a link</a> <e type=3 params=p color=#00FF00>ev<b>ent</b></e>");
    // The picture's name contains a # and a character of three bytes follows the tag at once.
    Seed("chat_text", "emoji.txt", std::string("\x20\x10", 2) + "<quad name=a#b size=20 width=1 des=x />\xE5\x90\x8E");
    // A box of 4 by 8 is tiny for this text. The colour has eight digits, the last two for alpha,
    // and its tag spans another one.
    Seed("chat_text", "pages.txt", std::string("\x04\x08", 2) + "<color=#FF000080>one <i>two</i> three</color>\nfour");
}

void SeedWire() {
    // Three frames back to back, so that the reader has to find where each ends: a short body, an
    // empty one and one of 40 bytes.
    Seed("tcp_frames", "frames.bin",
         Testing::ServerFrame(3, 1, "a body") + Testing::ServerFrame(-2, 255, "", 3, 9) +
             Testing::ServerFrame(0, 7, std::string(40, 'x')));
    // The number 4 in four bytes, then exactly four bytes. The suffix keeps the NULs at both ends
    // of the literal.
    Seed("tcp_frames", "short.bin", BigEndian(4, 4) + "\0\3\1\0"s);
    // Frames past the bound of those that wait, then a body longer than a read block, cut short.
    Seed("tcp_frames", "held.bin",
         Testing::ServerFrame(1, 1, std::string(3000, 'x')) + Testing::ServerFrame(1, 2, std::string(3000, 'y')) +
             Testing::ServerFrame(1, 3, "") + Testing::ServerFrame(1, 4, std::string(100'000, 'z')).substr(0, 2000));

    using Testing::WireSegment;
    // Four different bytes, so that a mistake in the byte order gives another conversation.
    const std::uint32_t conv = 0x01020304;
    // frg counts the fragments still to come: the first segment is a message by itself, the other
    // two form one, numbered 1 and then 0. sn runs on across both messages.
    const std::string push = KcpDatagram({{.conv = conv, .sn = 0, .data = "hello"},
                                          {.conv = conv, .frg = 1, .sn = 1, .data = "first half"},
                                          {.conv = conv, .frg = 0, .sn = 2, .data = "second half"}});
    // una names the next number expected, so it is 1 once segment 0 has been received.
    const std::string acks = KcpDatagram({{.conv = conv, .cmd = WireSegment::kAck, .ts = 5, .sn = 0, .una = 1},
                                          {.conv = conv, .cmd = WireSegment::kProbe},
                                          {.conv = conv, .cmd = WireSegment::kWindow, .wnd = 3}});
    // The 6 is the length of "please" and must change with the word.
    const std::string send = "\x04" + BigEndian(6, 2) + "please";
    // 300 in two bytes is 01 2C.
    const std::string later = "\x03" + BigEndian(300, 2);
    Seed("kcp_segments", "handshake.bin", "\0"s + send + later + Arrives(push) + "\x07" + Arrives(acks) + later);
    Seed("kcp_segments", "connection.bin",
         "\1"s + send + "\x05" + Arrives(acks) + Arrives(push) + "\x07\x07" + later + later +
             Arrives(KcpDatagram({{.conv = conv, .cmd = WireSegment::kClose}})));

    // The handshake granted a conversation, which its link ignores; the connection then takes a datagram larger
    // than the engine's unit, ignores one on the handshake's conversation and ends when the server closes it.
    const std::string grant = KcpDatagram({{.conv = 0, .sn = 0, .data = '\x47' + BigEndian(conv, 4)}});
    const std::string cycle = "\x07";
    Seed("kcp_link", "handshake.bin",
         "\0"s + send + cycle + Arrives(grant) + Arrives(KcpDatagram({{.conv = conv, .data = "early"}})) + cycle +
             later + cycle);
    // The server grants a conversation and acknowledges the request and the client's answer, which completes the
    // handshake if the answer has left by then; or it answers too briefly, or grants the handshake's own conversation.
    const auto handshake = [](const std::vector<std::string>& datagrams) {
        // Unlike Arrives(), this writes no byte for the step: the target's input is nothing but
        // datagrams, each after its length.
        std::string input;
        for (const std::string& datagram : datagrams)
            input += BigEndian(static_cast<std::uint32_t>(datagram.size()), 2) + datagram;
        return input;
    };
    // Segment 0 is the client's request, so this moves una to 1. The answer is segment 1 and is
    // acknowledged below with una 2.
    const std::string requestAcknowledged = KcpDatagram({{.cmd = WireSegment::kAck, .sn = 0, .una = 1}});
    Seed("kcp_handshake", "granted.bin",
         handshake({requestAcknowledged + grant, KcpDatagram({{.cmd = WireSegment::kAck, .sn = 1, .una = 2}})}));
    // Only two of the conversation's four bytes follow the marker.
    Seed("kcp_handshake", "short.bin", handshake({KcpDatagram({{.data = "\x47\x01\x02"}})}));
    Seed("kcp_handshake", "own.bin",
         handshake({requestAcknowledged, KcpDatagram({{.data = '\x47' + BigEndian(0, 4)}})}));
    std::vector<WireSegment> burst;
    // One message in 30 fragments: frg falls from 29 to 0 while sn rises from 0 to 29. The letters
    // start again at sn = 26. The 60,000 bytes of data and the segments' headers must together
    // stay below the 65,536 that the datagram's length can express, so there is little room for
    // more.
    for (std::uint32_t sn = 0; sn < 30; ++sn)
        burst.push_back({.conv = conv, .frg = 29 - sn, .sn = sn, .data = std::string(2000, char('a' + sn % 26))});
    Seed("kcp_link", "connection.bin",
         "\1"s + send + cycle + Arrives(KcpDatagram(burst)) + "\x05" + cycle + "\x05" + Arrives(acks) +
             Arrives(KcpDatagram({{.conv = 0, .cmd = WireSegment::kPush, .data = "stray"}})) + cycle + later + cycle +
             Arrives(KcpDatagram({{.conv = conv, .cmd = WireSegment::kClose}})) + cycle);

    // Each kind of stream, its packet, then calls and their arguments.
    const std::string packet = "\x05\0\0\0hello\x01\0\x02\0\0\0\x2a\0\0\x80\x3f"s;
    // The first number chooses the stream and those from 0 to 18 each choose a call, followed by
    // that call's arguments, if any. The bounds must equal the target's: a range that needs
    // another byte would shift every number read after it.
    Seed("byte_streams", "socket_little.bin",
         Provided()
             .Number(0, 0, 3)
             .Bytes(packet)
             .Number(6, 0, 18)  // The string.
             .Number(14, 0, 18)
             .Number(2, 0, 18)
             .Number(3, 0, 18)
             .Number(16, 0, 18)
             .Int(-1)
             .Number(7, 0, 18)
             .Int(2)
             .Number(8, 0, 18)
             .Number(-7, INT32_MIN, INT32_MAX)
             .Number(18, 0, 18)
             .Bytes("more")
             .Int(1)
             .Bool(true)
             .Number(11, 0, 18)
             .String("a line")
             .Number(17, 0, 18)
             .Input());
    // 4200 is the largest number that still takes the short form of Int(), while INT32_MAX takes
    // the long one.
    Seed("byte_streams", "held_little.bin",
         Provided()
             .Number(1, 0, 3)
             .Bytes(packet)
             .Number(7, 0, 18)
             .Int(4200)
             .Number(0, 0, 18)
             .Number(12, 0, 18)
             .Bytes("abc")
             .Int(INT32_MAX)
             .Number(10, 0, 18)
             .Bool(true)
             .Number(13, 0, 18)
             .Number(64, 0, 4200)
             .Input());
    // Here the text's length is two bytes, high one first, and the calls run only to 15. -8 is the
    // lower end of Int()'s short form.
    Seed("byte_streams", "socket_big.bin",
         Provided()
             .Number(2, 0, 3)
             .Bytes("\0\x05hello\0\0\0\x2a\x01"s)
             .Number(6, 0, 15)
             .Number(2, 0, 15)
             .Number(5, 0, 15)
             .Number(15, 0, 15)
             .Number(16, 0, 4200)
             .Bytes("other")
             .Int(3)
             .Number(14, 0, 15)
             .Number(7, 0, 15)
             .Int(-8)
             .Number(4, 0, 15)
             .Input());
    // This stream has calls up to 19. The 64 is in a range that starts at -8, so what is stored is
    // the offset 72, in two bytes.
    Seed("byte_streams", "buffer.bin",
         Provided()
             .Number(3, 0, 3)
             .Bytes("\0\x05hello\x2a\0\0\0\x01\x02"s)
             .Number(3, 0, 19)  // The string.
             .Number(5, 0, 19)
             .Int(0)
             .Number(2, 0, 19)
             .Number(12, 0, 19)
             .String("written")
             .Number(13, 0, 19)
             .Bytes("bytes")
             .Int(1)
             .Int(3)
             .Number(9, 0, 19)
             .Int(0)
             .Int(5)
             .Number(15, 0, 19)
             .Number(64, -8, 8192)
             .Number(16, 0, 19)
             .Number(17, 0, 19)
             .Number(-1, INT32_MIN, INT32_MAX)
             .Number(14, 0, 19)
             .Bytes("source")
             .Int(6)
             .Number(19, 0, 19)
             .Input());

    // A square of two by two cells, on a map whose height is not a whole number.
    Seed("map_data", "corner.bytes", MapFile(32, 16.5f, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // Cells outside the map's size, at negative places and at both ends of the 16-bit range,
    // -32768 and 32767.
    Seed("map_data", "scattered.bytes", MapFile(640, 480, {{-3, 7}, {200, -32768}, {-3, 8}, {32767, 0}}));
    Seed("map_data", "rooms.bytes", MapFile(64, 64, RoomsWithDoor()));
}

}  // namespace

void SeedStores() {
    Seed("json", "template.json", kTemplate);
    Seed("json", "records.json",
         "\xEF\xBB\xBF"
         R"({"name": "caf\u00e9", "items": [{"id": 1, "tags": ["a"]}, [[]], null],
        "nested": {"list": [1, 2], "list": [3]}, "big": 18446744073709551615, "small": -1.5e-3})");
    // A working file directly under the root. The root exists by now, because the calls of Seed()
    // above have created it.
    const std::string store = (kRoot / "store").string();
    {
        // The block ends the store's life before the file is read back.
        Engine::Preferences preferences(store);
        // The length of 5 carries the text past its NUL. The line break and the colon test that
        // the store can tell a value from its own punctuation.
        preferences.SetString("name", std::string("a\0b\n:", 5));
        preferences.SetInt("level", -3);
        preferences.SetFloat("volume", 0.25f);
        preferences.Save();
    }
    std::ifstream file(store, std::ios::binary);
    Seed("preferences", "store", std::string(std::istreambuf_iterator<char>(file), {}));
    // The bytes are in their seed by now; what is left would lie among the targets' folders as a
    // stray file.
    std::filesystem::remove(store);
    // A gzip file may consist of several members in a row, whose contents are joined when it is
    // unpacked.
    Seed("packed_bytes", "two_members.gz", Engine::Gzip("one member, ") + Engine::Gzip("and another"));
    // Base64 broken by a line end and a space, with padding at its end.
    Seed("packed_bytes", "text.b64", "Zm9v\r\nYmFy Zg==");
}

void SeedTexts() {
    // Characters of one, two, three and four bytes after a byte order mark, with a wide space
    // among them.
    const std::string mixed = "\xEF\xBB\xBF A\u00e9\u4e2d\u6587 \U0001F600 \u3000x\u00DF\n";
    Seed("utf8_text", "mixed.txt", mixed);
    // One kind of fault after another: an overlong form, a surrogate, a code point above U+10FFFF,
    // a character cut short, then a byte that UTF-8 never uses and a lone continuation byte. Plain
    // letters follow, to show whether the reader finds its way back.
    Seed("utf8_text", "malformed.txt", "\xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82 \xFF\x80 ok");
    // Colours by name and in six and three digits. The red one is still open when the blue one
    // closes, and the last < begins no tag.
    Seed("console_markup", "coloured.txt", "<color=#ff8000>hot</color> a<color=red>b<color=#00f>c</color>d 1 < 2");
    // Sequences that set a terminal's title and clear its screen, then the one-character control
    // sequence introducer, U+009B, both as valid UTF-8 and as a bare byte. The no-break space
    // shares its first byte, C2, yet is ordinary text.
    Seed("console_markup", "controls.txt",
         "\x1b]0;title\x07\x1b[2J\rover\t\n\xC2\x9B\x7F \x9B \xC2\xA0<color=green>\x1b[5m");
    Seed("code_page_936", "mixed.txt", mixed);
    // The last two bytes begin a character of three, so the text ends in the middle of it.
    Seed("code_page_936", "names.txt", "\u5f20\u4e09 Li4 \u20ac\u00e9\u3041\U0001F600 \xE4\xB8");
    // The word list comes first, a NUL ends it, and the chat line follows. One listed word begins
    // with another, "badly" with "bad". In the line the letters are spread out by spaces and
    // hyphens, and an emoji splits the word of two characters.
    Seed("word_filter", "chat.txt",
         "bad\nword\n\xE5\x9D\x8F\xE8\x9B\x8B\nbadly\n"s + '\0' +
             "a b-a-d w o r d \xE5\x9D\x8F\xF0\x9F\x98\x80\xE8\x9B\x8B");
    // A second NUL introduces a table that maps one character to another. The text's first word is
    // not in the list, but becomes the listed one once the table replaces its first character. The
    // table's lines end in both ways, with and without a carriage return.
    Seed("word_filter", "traditional.txt",
         "\xE5\x9D\x8F\xE8\x9B\x8B\n"s + '\0' + "\xE5\xA3\x9E\xE8\x9B\x8B \xE8\xAA\xAA" + '\0' +
             "\xE5\xA3\x9E=\xE5\x9D\x8F\r\n\xE8\xAA\xAA=\xE8\xAF\xB4\n");
    // Besides plain pairs there are an empty entry, a key without a value, a value without a key
    // and a value that contains an equals sign itself.
    Seed("settings_text", "constants.txt", "gameConfigUrlType=4;name=caf\u00e9;;empty=;=novalue;a=b=c;");
    Seed("settings_text", "load_mode.txt", "resLoadMode=1;isLuaBundle=0");
    // The first line gives its time as a bare number, the later ones with a plus sign. The typed
    // text goes beyond ASCII.
    Seed("input_replay", "walk.input",
         "# Log in, walk up the screen, and come back.\n30   tap 640 200\n+5   text Ada \u4f60\u597d\n+1   key Return\n"
         "+1   wait signed in\n+60  drag 200 150 200 400 20\n+10  pause\n+1   resume\n+30  quit\n");
    // Nearly every kind of input once, with both kinds of line end, a comment after a command, and
    // negative and fractional numbers.
    Seed("input_replay", "devices.input",
         "1 hold 5 5 2 3\r\n1 down 1 2 9\n2 move 3 4 9 # moved\n3 up 3 4 9\n3 cancel 0 0\n2 keydown F1\n3 keyup F1\n"
         "1 mouse 10 20\n1 mousedown 1\n2 mouseup 1\n1 scroll -2.5\n1 acceleration 0 -1 0\n1 gyroscope 1 2 3\n"
         "2 focus\n2 blur\n2 lowmemory\n3 java {\"a\":1}\n4 wait devices\n");
}

// The schemas of the scripts' protobuf tests and one of the wire's other shapes (groups, packed and closed fields,
// maps of messages, extensions), compiled by protoc, each followed by a message that protoc encoded.
const char* const kItemProto = R"(syntax = "proto2"; package game;
    message Item { required int32 id = 1; optional int32 count = 2 [default = 1]; optional string note = 3; })";

// A hero may hold another as its pet, so messages can nest to any depth. The bag's items come from
// the imported file.
const char* const kHeroProto = R"(syntax = "proto3"; package game; import "item.proto";
    enum Class { NONE = 0; MAGE = 2; }
    message Hero {
        string name = 1; Class class = 2; int64 low = 3; uint64 high = 4; sint64 exact = 5; repeated float path = 6;
        repeated Item bag = 7; map<int64, string> titles = 8; Hero pet = 9; bytes blob = 10; bool alive = 11;
        oneof goal { uint32 quest = 12; string place = 13; }
    })";

const char* const kWireProto = R"(syntax = "proto2"; package wire; import "item.proto";
    enum Kind { A = 1; B = 2; }
    message Packet {
        optional group Head = 1 { optional fixed32 stamp = 2; optional sfixed64 at = 3; }
        repeated sint32 deltas = 4 [packed = true]; repeated Kind kinds = 5 [packed = true]; repeated Kind loose = 6;
        map<string, game.Item> items = 7; optional Packet inner = 8; repeated double weights = 9 [packed = true];
        optional bytes blob = 10 [default = "x"]; extensions 100 to 199;
    }
    extend Packet { optional string note = 100; })";

void SeedProtobuf() {
    // The schemas, and the compiled set that each seed overwrites, live here. The folder has to
    // last until the final seed is made.
    Testing::TempFolder folder;
    folder.Write("item.proto", kItemProto);
    folder.Write("hero.proto", kHeroProto);
    folder.Write("wire.proto", kWireProto);
    const auto protoc = [&](std::vector<std::string> arguments, std::string_view input = {}) {
        // Puts the program and its import path before the caller's arguments, so that imports such
        // as item.proto are found in the folder.
        arguments.insert(arguments.begin(), {"protoc", "-I", folder.Path()});
        Testing::ProcessResult result = Testing::Process(arguments, input).Finish();
        // Without this, protoc's error message would be taken for an encoded message and written
        // as a seed.
        if (result.status != 0) throw std::runtime_error(result.output);
        return result.output;
    };
    const auto seed = [&](const std::string& name, const std::string& file, const std::string& type,
                          const std::string& text) {
        // With the imports included the set is complete in itself: item.proto's description lies
        // beside that of the file that imports it.
        protoc({file, "--include_imports", "-o", folder / "set"});
        const std::string set = folder.Read("set");
        // The set's length in two bytes, high one first, tells where the message starts: 300 would
        // be 01 2C. A set must therefore stay below 65,536 bytes. The array has no NUL at its end,
        // so the string below is built with an explicit length.
        const char length[] = {static_cast<char>(set.size() >> 8), static_cast<char>(set.size() & 0xFF)};
        Seed("protobuf", name, std::string(length, 2) + set + protoc({file, "--encode=" + type}, text));
    };
    // The limits of the number types are here: -1 as an int64 takes the longest varint, ten bytes,
    // and high is the largest uint64. The blob is the single byte 255, and place is the one member
    // set of the oneof.
    seed("hero", "hero.proto", "game.Hero",
         R"(name: "Li" class: MAGE low: -1 high: 18446744073709551615 path: [1.5, -2] bag { id: 1 count: 5 note: "n" }
            titles { key: 7 value: "a" } pet { alive: true pet { name: "x" } } blob: "\377" place: "far")");
    // Covers the group, packed lists beside an unpacked one, a map of messages, an extension
    // written in brackets and a packet two levels down. Head is written by the group's name.
    seed("packet", "wire.proto", "wire.Packet",
         R"(Head { stamp: 7 at: -3 } deltas: [1, -1, 300] kinds: [A, B] loose: B items { key: "k" value { id: 2 } }
            inner { inner { deltas: 5 } } weights: [0.5] [wire.note]: "n")");
}

int main() {
    SeedArchives();
    SeedManifests();
    SeedBundles();
    SeedMedia();
    SeedWire();
    SeedStores();
    SeedTexts();
    // Last, and the one step that starts another program. If protoc fails, the exception ends the
    // run before the closing line is printed, while the seeds of the earlier steps are already in
    // place.
    SeedProtobuf();
    std::cout << "wrote " << kRoot.string() << "\n";
}
