#include "media/tools/export/csv_file.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Velk {

using namespace Engine;

namespace {

std::vector<std::string> LinesOf(std::string_view text) {
    return Strings::SplitLines(Utf8::WithoutByteOrderMark(text));
}

/// Takes the text from an opening quote up to the closing one, or else to the line's end.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    for (rest.remove_prefix(1); !rest.empty(); rest.remove_prefix(1)) {
        if (rest.starts_with("\"\"")) {
            rest.remove_prefix(1);
        } else if (rest.front() == '"') {
            break;
        }
        text += rest.front();
    }
    return text;
}

/// Takes one cell and the comma after it.
std::string TakeCell(std::string_view& rest) {
    std::string cell = rest.starts_with('"') ? TakeQuoted(rest) : std::string(rest.substr(0, rest.find(',')));
    const std::size_t comma = rest.find(',');
    rest.remove_prefix(comma == rest.npos ? rest.size() : comma + 1);
    return cell;
}

// One line is one row, so a cell that breaks its line would be read back as two rows, neither of them the one written.
std::string QuotedIfNeeded(const std::string& cell) {
    if (cell.find_first_of("\r\n") != cell.npos) throw Error("a cell cannot hold a line break: \"{}\"", cell);
    return cell.find_first_of("\",") == cell.npos ? cell : '"' + Strings::Replace(cell, "\"", "\"\"") + '"';
}

}  // namespace

CsvFileReader::CsvFileReader(const std::string& path) : lines_(LinesOf(Files::Read(path))) {}

CsvFileReader::CsvFileReader(std::istream& stream)
    : lines_(LinesOf(std::string(std::istreambuf_iterator<char>(stream), {}))) {}

bool CsvFileReader::ReadRow(CsvRow& row) {
    row.LineText = next_ < lines_.size() ? std::move(lines_[next_++]) : "";
    if (row.LineText.empty()) return false;
    row.cells.clear();
    for (std::string_view rest = row.LineText; !rest.empty();) row.cells.push_back(TakeCell(rest));
    return true;
}

CsvFileWriter::CsvFileWriter(std::string path) : path_(std::move(path)) {
    file_.emplace(path_);
    file_->Write("\xEF\xBB\xBF");
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    std::vector<std::string> cells;
    std::ranges::transform(row.cells, std::back_inserter(cells), QuotedIfNeeded);
    row.LineText = Strings::Join(cells, ",");
    if (file_) {
        file_->Write(row.LineText + '\n');
    } else {
        *stream_ << row.LineText << '\n';
    }
}

void CsvFileWriter::Close() {
    if (!file_) return;
    file_->Commit();
    file_.reset();
    Files::SyncFolder(Paths::FolderOf(path_));
}

}  // namespace Velk
