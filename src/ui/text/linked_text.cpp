/*
 * Turns link tags into coloured markup, remembers where each link's characters land, and finds
 * their boxes for underlines and clicks. SetVerticesDirty rewrites the given text into outputText_
 * and rebuilds links_ without boxes; the next FillMesh lays that text out and fills the boxes in.
 * Underline and LinkAt therefore find nothing between the two steps, and a subclass has to run the
 * base FillMesh before it underlines. The alpha text shares only the match replacement: it
 * rewrites its colour tags on each mesh fill and keeps no links.
 */
#include "ui/text/linked_text.h"

#include "platform/text/numbers.h"
#include "platform/text/utf8.h"
#include "platform/ui/rects/screen_space.h"

namespace Velk {

using namespace Engine;

namespace {

/// The text with each match replaced by what `rewrite(match, output)` appends. Patterns need valid UTF-8.
template <class Rewrite>
std::string ReplaceMatches(std::string_view given, const Pattern& pattern, Rewrite rewrite) {
    // Match offsets refer to this repaired copy, so the stretches between matches must be copied
    // from it and not from `given`.
    const std::string text = Utf8::Repair(given);
    std::string output;
    size_t copied = 0;
    for (const PatternMatch& match : pattern.FindAll(text)) {
        output.append(text, copied, match.begin - copied);
        rewrite(match, output);
        copied = match.end;
    }
    return output.append(text, copied);
}

std::vector<Rect> BoxesOf(int firstCharacter, int length, const GeneratedText& layout,
                          std::span<const BatchVertex> vertices) {
    std::vector<Rect> boxes;
    // A character owns four vertices. Characters that were not laid out have none, so a link that
    // is cut off gets fewer boxes, or none.
    const int end = std::min(firstCharacter + length, static_cast<int>(vertices.size() / 4));
    for (int character = firstCharacter; character < end;) {
        Bounds box{vertices[4 * character].position};
        // Each pass takes in at least one character, so the outer loop ends. Characters 3 to 7
        // with a line break after 5 give two boxes, 3 to 5 and 6 to 7.
        for (const int line = layout.LineOf(character); character < end && layout.LineOf(character) == line;
             ++character) {
            for (const BatchVertex& vertex : vertices.subspan(4 * character, 4)) box.Encapsulate(vertex.position);
        }
        boxes.push_back(Rect::FromCorners(XY(box.Min()), XY(box.Max())));
    }
    return boxes;
}

/// A hexadecimal form with a malformed alpha is opaque.
std::optional<Color32> ReadTagColor(std::string_view value) {
    // Only "#" with at least six characters after it gets a second try: "#FF0000GG" is read again
    // as "#FF0000", while "#12" stays unreadable.
    const bool isLongForm = value.starts_with('#') && value.size() >= 7;
    auto color = Color::ParseHtml(value);
    if (!color && isLongForm) color = Color::ParseHtml(value.substr(0, 7));
    return color ? std::optional(ToColor32(*color)) : std::nullopt;
}

}  // namespace

int CharacterCount(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) Utf8::DecodeNext(text, offset);
    return count;
}

void LinkedText::SetVerticesDirty() {
    links_.clear();
    size_t countedBytes = 0;
    int characters = 0;
    outputText_ = ReplaceMatches(GetText(), LinkPattern(), [&](const PatternMatch& match, std::string& output) {
        output += OpeningTag(match);
        // Counts only the bytes added since the previous link, which keeps the whole pass linear.
        // Tags count as characters too: after "ab<color=#FF0000>" the link starts at character 17.
        characters += CharacterCount(std::string_view(output).substr(std::exchange(countedBytes, output.size())));
        links_.push_back({characters, CharacterCount(match.groups.back()), {match.groups.begin(), match.groups.end()}});
        output.append(match.groups.back()).append("</color>");
    });
    // Comes last, so that whatever the base does already measures the new outputText_.
    Text::SetVerticesDirty();
}

void LinkedText::FillMesh(UiMesh& mesh) {
    const GeneratedText layout = FillMeshWith(mesh, outputText_);
    for (Link& link : links_) link.boxes = BoxesOf(link.firstCharacter, link.length, layout, mesh.Vertices());
}

void LinkedText::Underline(UiMesh& mesh, const std::function<Rect(const Rect&)>& place, Ink ink) const {
    if (links_.empty()) return;
    const GeneratedText underscore =
        TextGenerator::Generate("_", GenerationSettings(GetRectTransform().LocalRect().Size()));
    if (underscore.vertices.size() < 4) return;
    Rect uv = Rect::FromCorners(underscore.vertices[3].uv0, underscore.vertices[1].uv0);
    // With both corners at one point, the whole quad samples a single spot of the glyph, without
    // its soft edges.
    if (ink == Ink::Middle) uv = Rect::FromCorners(uv.Center(), uv.Center());
    for (const Link& link : links_) {
        for (const Rect& box : link.boxes) mesh.AddRect(place(box), uv, ToColor32(underLineColor));
    }
}

std::optional<Vector2> LinkedText::LocalPoint(const PointerEvent& event) const {
    return ScreenSpace::ToLocalPoint(GetRectTransform(), event.position, event.PressCamera());
}

// The pointer goes into links_, so it holds only until the next SetVerticesDirty. Where boxes
// overlap, the earlier link wins.
const LinkedText::Link* LinkedText::LinkAt(Vector2 localPoint) const {
    for (const Link& link : links_) {
        for (const Rect& box : link.boxes) {
            if (box.Contains(localPoint)) return &link;
        }
    }
    return nullptr;
}

const Pattern& UILinkText::LinkPattern() const {
    // Groups 1 to 4 are the type, the params, the whole "color=..." attribute and the shown text,
    // which must stay last. `(?s)` lets that text span lines, and it ends at the first "</e>".
    static const Pattern pattern(R"((?s)<e type=([^>\n\s]+) params=([^>\n\s]+) (color=[^>\n\s]+)>(.*?)</e>)");
    return pattern;
}

std::string UILinkText::OpeningTag(const PatternMatch& link) const {
    return fmt::format("<{0}>", link.groups[3]);
}

void UILinkText::FillMesh(UiMesh& mesh) {
    LinkedText::FillMesh(mesh);
    const float thickness = static_cast<float>(FontSize()) * 0.1f;
    Underline(
        mesh,
        [=](const Rect& box) {
            // Sits directly under the box: at font size 20, a box whose y is 10 gets a bar from 8
            // to 10.
            return Rect{box.x, box.y - thickness, box.width, thickness};
        },
        Ink::Middle);
}

void UILinkText::OnPointerClick(PointerEvent& event) {
    const auto point = LocalPoint(event);
    if (const Link* link = point ? LinkAt(*point) : nullptr) {
        onEventClick_(Numbers::TryParse<int>(link->groups[1]).value_or(0), link->groups[2], link->groups[4]);
    }
}

void UIRichAlphaText::FillMesh(UiMesh& mesh) {
    static const Pattern colorRun(R"((?s)<color=([^>\n\s]+)>(.*?)</color>)");
    // Clamped so that the product below stays within a byte. At 0.5, "#FF0000" becomes
    // "#FF00007F", since 127.5 is cut to 127.
    const float alpha = Math::Clamp01(GetColor().a);
    FillMeshWith(mesh, ReplaceMatches(GetText(), colorRun, [&](const PatternMatch& run, std::string& output) {
                     const auto color = ReadTagColor(run.groups[1]);
                     // A run whose colour cannot be read stays exactly as written.
                     if (!color) return void(output += run.groups[0]);
                     output += fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", color->r, color->g, color->b,
                                           Math::TruncateToInt(color->a * alpha), run.groups[2]);
                 }));
}

}  // namespace Velk
