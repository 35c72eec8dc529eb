#include "content/versions/records.h"

#include <algorithm>
#include <concepts>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/paths/content_path.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "content/versions/record_names.h"
#include "platform/json/json.h"
#include "platform/text/numbers.h"

namespace Framework {

using Download::BreakpointTransferInfo;
using Download::DownloadFileInfo;
using Download::DownloadFileTransferInfo;
using Engine::FormatError;
using HotUpdate::LocalCacheVersionData;
using HotUpdate::ResponseProjectManifestData;
using HotUpdate::ResponseVersionManifestData;
using InGameUpdate::DownloadManifestData;

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class Record, class T>
concept Is = std::same_as<std::remove_const_t<Record>, T>;

// Each record lists its members once, for reading and for writing.

void Members(Is<DownloadFileInfo> auto& record, auto member) {
    member("path", record.path);
    member("md5", record.md5);
    member("size", record.size);
    member("ver", record.ver);
}

template <Is<DownloadFileTransferInfo> Record>
void Members(Record& record, auto member) {
    std::conditional_t<std::is_const_v<Record>, const DownloadFileInfo, DownloadFileInfo>& file = record;
    Members(file, member);
    member("receivedSize", record.receivedSize);
}

void Members(Is<BreakpointTransferInfo> auto& record, auto member) {
    member("allFiles", record.allFiles);
}

void Members(Is<ResponseVersionManifestData> auto& record, auto member) {
    member("version", record.version);
    member("zoneId", record.zoneId);
    member("review", record.review);
    member("loginUrl", record.loginUrl);
    member("force", record.force);
}

void Members(Is<ResponseProjectManifestData> auto& record, auto member) {
    member("appUrl", record.appUrl);
    member("assets", record.assets);
    member("packageUrl", record.packageUrl);
    member("packageUrl_backup", record.packageUrl_backup);
    member("remoteManifestUrl", record.remoteManifestUrl);
    member("remoteVersionUrl", record.remoteVersionUrl);
    member("searchPaths", record.searchPaths);
    member("version", record.version);
    member("versionName", record.versionName);
}

void Members(Is<LocalCacheVersionData> auto& record, auto member) {
    member("version", record.version);
    member("fileNames", record.fileNames);
}

void Members(Is<DownloadManifestData> auto& record, auto member) {
    member("version", record.version);
    member("packageUrl", record.packageUrl);
    member("packageUrl_backup", record.packageUrl_backup);
    member("assets", record.assets);
}

template <class T>
concept Scalar = std::integral<T> || std::same_as<T, std::string>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <std::integral T>
bool Fits(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<T>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
}

template <class T>
void Read(const Json& json, const char* name, T& value) {
    if (json.is_null()) return;
    const auto expect = [&](bool holds, std::string_view kind) {
        if (!holds) throw FormatError("\"{}\" must be {}", name, kind);
    };
    if constexpr (std::same_as<T, bool>) {
        expect(json.is_boolean(), "true or false");
        json.get_to(value);
    } else if constexpr (std::integral<T>) {
        expect(Fits<T>(json), "a whole number within range");
        json.get_to(value);
    } else if constexpr (std::same_as<T, std::string>) {
        expect(json.is_string(), "a text");
        json.get_to(value);
    } else if constexpr (List<T>) {
        expect(json.is_array(), "an array");
        for (const Json& element : json) Read(element, name, value.emplace_back());
    } else {
        expect(json.is_object(), "an object");
        Members(value, [&](const char* memberName, auto& member) {
            if (const auto found = json.find(memberName); found != json.end()) Read(*found, memberName, member);
        });
    }
}

// Written straight into the text, without a tree of the whole record beside it: a record of many files would take
// several times its text in nodes.
template <class T>
void Write(const T& value, std::string& text) {
    if constexpr (Scalar<T>) {
        text += OrderedJson(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    } else if constexpr (List<T>) {
        text += '[';
        for (const auto& element : value) {
            if (&element != value.data()) text += ',';
            Write(element, text);
        }
        text += ']';
    } else {
        text += '{';
        bool isFirst = true;
        Members(value, [&](const char* name, const auto& member) {
            text += std::exchange(isFirst, false) ? "\"" : ",\"";
            text += name;
            text += "\":";
            Write(member, text);
        });
        text += '}';
    }
}

// The lists are read element by element as they arrive, so that a record takes a small multiple of its text.
template <class Record>
Record Parse(std::string_view text) {
    Record record;
    const Json rest = Engine::ParseJsonStreamingArrays(text, [&](const std::string& name, Json& element) {
        Members(record, [&](const char* memberName, auto& member) {
            if constexpr (List<std::remove_cvref_t<decltype(member)>>) {
                if (name == memberName) Read(element, memberName, member.emplace_back());
            }
        });
    });
    Read(rest, "the record", record);
    return record;
}

std::string Format(const auto& record) {
    std::string text;
    Write(record, text);
    return text;
}

/// Whether the path's first part is a name that a download root keeps for its own record, which the download would
/// overwrite, or be overwritten by.
bool IsRecordOfADownloadRoot(std::string_view key) {
    const std::string_view first = key.substr(0, key.find('/'));
    return first == HotUpdate::HotUpdateDefs::kBreakpointTransferInfoFile ||
           first == InGameUpdate::InGameUpdateDefs::kBreakpointTransferInfoFile;
}

/// Orders paths so that the ones under a folder follow it at once: "/" comes before every other byte.
bool FolderFirst(std::string_view a, std::string_view b) {
    const auto rank = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c) + 1; };
    return std::ranges::lexicographical_compare(a, b, {}, rank, rank);
}

/// Refuses two paths that the cache takes for one file, and a path whose folder is another path: the two could never
/// lie side by side, and the download of the later one would fail for ever. Sorted, each such pair is side by side.
void RefuseClashes(const std::vector<DownloadFileInfo>& files) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) keys.emplace_back(HotUpdate::CacheKeyOf(files[i].path), i);
    std::ranges::sort(keys, FolderFirst, [](const auto& key) -> std::string_view { return key.first; });
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [folder, first] = keys[i - 1];
        const auto& [path, second] = keys[i];
        if (path == folder) throw FormatError("the path \"{}\" is repeated", files[std::max(first, second)].path);
        if (path.starts_with(folder) && path[folder.size()] == '/') {
            throw FormatError("the path \"{}\" is a file and also the folder of \"{}\"", files[first].path,
                              files[second].path);
        }
    }
}

/// Whether two paths that the cache takes for one file, or a file and a folder of the same name, are refused.
enum class Clashes { Refused, Taken };

// The paths steer writes and deletions. Two that the cache takes for one file would leave the last one there.
template <class Manifest>
Manifest WithCheckedAssets(Manifest manifest, Clashes clashes = Clashes::Refused) {
    for (const DownloadFileInfo& file : manifest.assets) {
        if (file.path.size() > kMaxContentPathBytes) {
            throw FormatError("the path \"{}…\" is longer than {} bytes", file.path.substr(0, 64),
                              kMaxContentPathBytes);
        }
        if (!IsContentPath(file.path)) throw FormatError("the path \"{}\" is not allowed", file.path);
        if (IsRecordOfADownloadRoot(HotUpdate::CacheKeyOf(file.path)))
            throw FormatError("the path \"{}\" is reserved", file.path);
        if (file.size < 0) throw FormatError("the size of \"{}\" is negative", file.path);
    }
    if (clashes == Clashes::Refused) RefuseClashes(manifest.assets);
    return manifest;
}

}  // namespace

BreakpointTransferInfo BreakpointTransferInfo::FromJson(std::string_view text) {
    return Parse<BreakpointTransferInfo>(text);
}

std::string BreakpointTransferInfo::ToJson() const {
    return Format(*this);
}

ResponseVersionManifestData ResponseVersionManifestData::FromJson(std::string_view text) {
    return Parse<ResponseVersionManifestData>(text);
}

std::string ResponseVersionManifestData::ToJson() const {
    return Format(*this);
}

ResponseProjectManifestData ResponseProjectManifestData::FromJson(std::string_view text) {
    return WithCheckedAssets(Parse<ResponseProjectManifestData>(text));
}

LocalCacheVersionData LocalCacheVersionData::FromJson(std::string_view text) {
    return Parse<LocalCacheVersionData>(text);
}

std::string LocalCacheVersionData::ToJson() const {
    return Format(*this);
}

DownloadManifestData DownloadManifestData::FromJson(std::string_view text) {
    return WithCheckedAssets(Parse<DownloadManifestData>(text));
}

DownloadManifestData DownloadManifestData::FromInstalledJson(std::string_view text) {
    return WithCheckedAssets(Parse<DownloadManifestData>(text), Clashes::Taken);
}

std::string DownloadManifestData::ToJson() const {
    return Format(*this);
}

}  // namespace Framework
