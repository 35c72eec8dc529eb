/*
 * Registers the word filter with the script registry, giving scripts its word lists, checks and
 * two character settings. Text assets go through small wrappers that hand on their text, so they
 * load just as strings do.
 */
#include "core/word_filter/bindings.h"

#include "core/word_filter/char_converter.h"
#include "core/word_filter/dirty_word_filter.h"
#include "platform/assets/text_asset.h"
#include "platform/binding/registry.h"
#include "platform/text/utf8.h"

namespace Bindings {

using namespace Engine;
using namespace Framework;

namespace {

/// Scripts give a character as its code or as a string of one.
char16_t ToCharacter(const Value& value) {
    // A fraction is cut off, so 42.9 gives 42; NaN fails both comparisons and ends in the error.
    if (const auto* code = value.If<double>(); code && *code >= 0 && *code <= 0xFFFF)
        return static_cast<char16_t>(*code);
    const auto* text = value.If<std::string>();
    // Counted in UTF-16 units, so an emoji, which takes two, is refused.
    if (text && Utf8::Utf16Length(*text) == 1) return Utf8::ToUtf16(*text).front();
    throw Error("expected one character or its code, got {}", value.Describe());
}

// Builds a property over one character field; the member pointer lets both settings share the
// code.
auto Character(std::string_view name, char16_t DirtyWordFilter::*field) {
    return [name, field](ClassBuilder<DirtyWordFilter>& filter) {
        filter.Property(
            name,
            [field](DirtyWordFilter& self) {
                // Reading gives a string even after a code was written: 42 comes back as "*".
                return Utf8::FromUtf16({&(self.*field), 1});
            },
            [field](DirtyWordFilter& self, const Value& value) { self.*field = ToCharacter(value); }, kScripts);
    };
}

}  // namespace

// Without an argument, AddKey adds nothing and Filter finds no match, as both then get the empty
// text.
void WordFilter(Registry& registry) {
    registry.Class<DirtyWordFilter>("Framework.DirtyWordFilter")
        .Constructor<>()
        .With(Character("SplitStr", &DirtyWordFilter::SplitStr))
        .With(Character("ReplacementChar", &DirtyWordFilter::ReplacementChar))
        .Static("AddT2SChinese", &CharConverter::AddT2SChinese)
        .Static("AddT2SChineseTextAsset", [](TextAsset& asset) { CharConverter::AddT2SChinese(asset.Text()); })
        .Method("AddContent", &DirtyWordFilter::AddContent)
        .Method("AddContentTextAsset", [](DirtyWordFilter& self, TextAsset& asset) { self.AddContent(asset.Text()); })
        .Method("AddKey", &DirtyWordFilter::AddKey, Defaults(""))
        .Method("CheckWithoutFilter", &DirtyWordFilter::CheckWithoutFilter)
        .Method("Filter", &DirtyWordFilter::Filter, Defaults(""));
}

}  // namespace Bindings
