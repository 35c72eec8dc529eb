/*
 * Holds three readers of JSON text, the whole parser, the streaming one and the reformatter, to
 * one another and to the nlohmann library. ExpectAgreement takes ParseJson's verdict as the
 * reference: where it refuses a text the other two must refuse it, and where it accepts one their
 * results are compared. The tests feed it broken snippets, cut-off copies of kRecords and mutated
 * ones.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/text/numbers.h"
#include "support/mutations.h"

namespace Engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// ParseJson's value as the streaming reader gives it: its root arrays filled again from what the sink was handed.
json Streamed(std::string_view text) {
    // push_back turns a null member into an array, so a name's first element creates its list. An
    // empty array hands the sink nothing, so the returned root must already hold it as empty for
    // the comparison with ParseJson to succeed.
    json elements = json::object();
    json root = ParseJsonStreamingArrays(
        text, [&](const std::string& member, json& element) { elements[member].push_back(std::move(element)); });
    for (auto& [member, taken] : elements.items()) root[member] = std::move(taken);
    return root;
}

const char* const kRecords =
    "\xEF\xBB\xBF"
    R"({"name": "caf\u00e9 \ud83d\ude00", "items": [{"id": 1, "tags": ["a"]},
  {"id": -2, "price": 1.5e3}, [[]], null], "empty": [], "nested": {"list": [1, 2], "list": [3]}, "big": 18446744073709551615})";

// Whatever the reader refuses, all three refuse alike, and what it takes, the streaming reader and the reformatter take
// as the library does.
void ExpectAgreement(std::string_view text) {
    std::optional<json> whole;
    try {
        whole = ParseJson(text);
    } catch (const FormatError&) {
    }
    if (!whole) {
        EXPECT_THROW(Streamed(text), FormatError) << text;
        EXPECT_THROW(ReformatJson(text, false), FormatError) << text;
        return;
    }
    // A repeated member of the root object is refused only by the streaming reader.
    try {
        EXPECT_EQ(Streamed(text), *whole) << text;
    } catch (const FormatError& error) {
        // The message is checked so that a FormatError raised for another reason still fails the
        // test.
        EXPECT_NE(std::string(error.what()).find("is repeated"), std::string::npos) << text;
    }
    EXPECT_EQ(ReformatJson(text, true), ordered_json::parse(text).dump(4)) << text;
}

TEST(Json, HostileTextIsAFormatErrorForEveryReader) {
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_NO_THROW(ParseJson(deepest));
    // The object around the deepest permitted arrays makes one level too many.
    const std::string tooDeep = "{\"a\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}";
    const std::string deepAfterAnEscape =
        "[\"\\\\\"," + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "]";
    // The byte strings are ill-formed UTF-8: a byte that never occurs, an overlong NUL, an encoded
    // surrogate and a code point above U+10FFFF. The explicit length of 7 keeps the text after the
    // embedded NUL.
    const std::string cases[] = {
        "",
        "{",
        "[1,",
        "{\"a\":1,}",
        "01",
        "[1] 2",
        "\"\xFF\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\\ud800\"",
        "\"\\u12\"",
        "\"tab\tinside\"",
        std::string("[\"a\0b\"]", 7),
        "nul",
        "[-]",
        "[1e400]",
        tooDeep,
        // An escaped backslash ends no string: the brackets after it count.
        deepAfterAnEscape,
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(ParseJson(text), FormatError) << text;
        ExpectAgreement(text);
    }
    EXPECT_NO_THROW(ParseJson("[\"" + std::string(1000, '[') + "\"]"));
    EXPECT_THROW(ParseJson(deepest, kMaxJsonDepth - 1), FormatError);
    EXPECT_EQ(ParseJson("[1e-400, -1e-400]").dump(), "[0.0,-0.0]") << "too near zero is zero, not an overflow";
}

TEST(Json, EveryCutOfARecordIsRefusedOrReadAsTheLibraryDoes) {
    const std::string text = kRecords;
    ExpectAgreement(text);
    // Cuts fall between bytes, so some end inside the byte order mark, an escape or a number.
    for (std::size_t size = 0; size < text.size(); ++size) ExpectAgreement(text.substr(0, size));
    EXPECT_THROW(Streamed(R"({"items": [1], "items": [2]})"), FormatError);
}

TEST(Json, DamagedRecordsAreReadAlikeByEveryReader) {
    Testing::Mutate(Testing::Mutator(kRecords), 1500, [](const std::string& bytes) { ExpectAgreement(bytes); });
}

TEST(Json, ReformattingKeepsTheOrderOfAWideObject) {
    std::string wide = "{";
    for (int i = 2000; i > 0; --i) wide += fmt::format("\"k{}\": {},", i, i);
    // ordered_json leaves a repeated member at its first place with its last value, so k7 stays
    // between k8 and k6 but reads "again".
    wide += "\"k7\": \"again\"}";
    const std::string compact = ReformatJson(wide, false);
    EXPECT_EQ(compact, ordered_json::parse(wide).dump());
    EXPECT_TRUE(compact.starts_with(R"({"k2000":2000,"k1999":1999,)"));
}

}  // namespace
}  // namespace Engine
