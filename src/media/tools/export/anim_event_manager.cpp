/*
 * Carries animation events from clips to CSV files, and from CSV files to script tables.
 * SaveToExcel writes one file for each clip that has events, below the folder that Awake resolves,
 * so Awake must come first. BuildScriptTable works on its own: it reads the CSV files under a
 * given folder and turns the rows of each into one table assignment. The two halves have to agree
 * on the column order in kColumns. Format just rewrites JSON text.
 */
#include "media/tools/export/anim_event_manager.h"

#include <cmath>
#include <filesystem>

#include "media/tools/export/csv_file.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/json/json.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr const char* kColumns[] = {"clip_name",        "max_frame",     "frame",          "function_name",
                                    "string_parameter", "int_parameter", "float_parameter"};

/// Two decimals, with commas between the thousands: "1,234.50".
std::string FrameText(float frame) {
    if (!std::isfinite(frame)) return Numbers::ToText(frame);
    const double hundredths = std::round(frame * 100.0);
    std::string text = fmt::format("{:.2f}", std::abs(hundredths) / 100);
    // Works on the absolute value, because a sign would be counted as a digit and -123 would
    // become "-,123.00". For "1234567.00" the point is at 7, so commas go in at 4 and then at 1.
    for (std::size_t group = text.find('.'); group > 3;) text.insert(group -= 3, ",");
    return hundredths < 0 ? "-" + text : text;
}

/// For the inside of a quoted string.
std::string Escaped(std::string_view text) {
    std::string escaped;
    // Unsigned, because a signed char would make UTF-8 bytes negative and send them to the
    // control-character branch.
    for (const unsigned char byte : text) {
        if (byte < ' ') {
            // Padded to three digits, so that a digit following in the text is not read as part of
            // the escape.
            escaped += fmt::format("\\{:03}", byte);
        } else {
            if (byte == '"' || byte == '\\') escaped += '\\';
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

/// In long brackets of the lowest level that the text cannot close.
std::string LongString(const std::string& text) {
    // The added ']' covers text that ends in one: "a]" would run into the closing bracket, so it
    // gets the level "=" and becomes [=[a]]=].
    std::string level;
    while ((text + ']').find(']' + level + ']') != std::string::npos) level += '=';
    return fmt::format("[{0}[{1}]{0}]", level, text);
}

std::string Numeral(const std::string& cell, const std::string& path) {
    // Undoes the grouping of FrameText: "1,234.50" becomes 1234.50.
    const std::string number = Strings::Replace(Strings::Trim(cell), ",", "");
    if (!Numbers::TryParse<double>(number)) throw Error("{}: '{}' is not a number", path, cell);
    return number.starts_with('+') ? number.substr(1) : number;
}

std::string RowLines(const std::string& path) {
    CsvFileReader reader(path);
    CsvRow row;
    // The first row is taken as the header and skipped unchecked; an empty file gives no lines.
    const bool hasHeader = reader.ReadRow(row);
    std::string lines;
    while (hasHeader && reader.ReadRow(row)) {
        const std::vector<std::string>& cell = row.cells;
        if (cell.size() < std::size(kColumns)) {
            throw Error("{}: index {} is out of range in the row '{}'", path, cell.size(), row.LineText);
        }
        // The spaces inside the first pair of quotes become part of the clip name in the table.
        lines += fmt::format("{{\" {} \",  {} ,  {} ,\"{}\", {},  {}  ,  {}  }},\n", Escaped(cell[0]),
                             Numeral(cell[1], path), Numeral(cell[2], path), Escaped(cell[3]), LongString(cell[4]),
                             Numeral(cell[5], path), Numeral(cell[6], path));
    }
    return lines;
}

}  // namespace

void AnimEventManager::Awake() {
    dataDir_ = std::filesystem::absolute(kExportFolder).string();
}

void AnimEventManager::SaveToExcel() const {
    const AnimatorController* controller = animator->Controller();
    if (!controller) throw Error("the animator of '{}' has no controller", Name());
    for (const AnimationClip* clip : controller->Clips()) SaveClip(*clip);
}

void AnimEventManager::SaveClip(const AnimationClip& clip) const {
    if (clip.events.empty()) return;
    const std::string& name = clip.Name();
    const std::string group = name.substr(0, name.find('@'));
    // The explicit length 3 keeps the null character in the searched set, which a plain literal
    // would lose.
    if (group == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos) {
        throw Error("the clip name '{}' cannot be a file name", name);
    }
    const std::string path = fmt::format("{}/{}/{}.csv", dataDir_, group, name);
    Files::CreateFoldersAbove(path);

    CsvFileWriter writer(path);
    CsvRow row{{std::begin(kColumns), std::end(kColumns)}};
    writer.WriteRow(row);
    const std::string maxFrame = std::to_string(Math::TruncateToInt(clip.frameRate * clip.length));
    for (const AnimationEvent& event : clip.events) {
        row.cells = {name,
                     maxFrame,
                     FrameText(clip.frameRate * event.time),
                     event.functionName,
                     event.stringParameter,
                     std::to_string(event.intParameter),
                     Numbers::ToText(event.floatParameter)};
        writer.WriteRow(row);
    }
    writer.Close();
}

std::string AnimEventManager::BuildScriptTable(const std::string& folder) {
    if (!Files::IsFolder(folder)) throw Error("there is no folder {}", folder);
    std::string text;
    for (const std::string& file : Files::ListTree(folder)) {
        if (!file.ends_with(".csv")) continue;
        text += fmt::format("AnimationEventConfig[\"{}\"] = {{{}}}\n",
                            Escaped(std::filesystem::path(file).stem().string()), RowLines(Paths::Join(folder, file)));
    }
    return text;
}

std::string AnimEventManager::Format(std::string_view json, bool prettyPrint) {
    try {
        return ReformatJson(json, prettyPrint);
    } catch (const FormatError& error) {
        Debug::LogError(error.what());
        // Malformed input yields the JSON literal null, so the caller gets text that still parses.
        return "null";
    }
}

}  // namespace Velk
