#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file.h"

// Comma-separated UTF-8 text in which one line is one row.
namespace Velk {

struct CsvRow {
    std::vector<std::string> cells;
    std::string LineText;  ///< The line that the row was last read from or written as.
};

class CsvFileReader {
public:
    /// Both take in the whole text at once, and pass over a byte-order mark.
    explicit CsvFileReader(const std::string& path);
    explicit CsvFileReader(std::istream& stream);

    /// False at the end and at an empty line. A comma that ends the line adds no cell.
    bool ReadRow(CsvRow& row);

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

class CsvFileWriter {
public:
    /// Writes beside the file, which `Close` replaces, starting with a byte-order mark: a writer that fails or is
    /// never closed leaves the file as it was.
    explicit CsvFileWriter(std::string path);
    /// Writes no byte-order mark. The stream must outlive the writer.
    explicit CsvFileWriter(std::ostream& stream) : stream_(&stream) {}

    /// Raises, writing nothing of the row, when a cell holds a line break.
    void WriteRow(CsvRow& row);
    /// Raises if the file's bytes did not arrive; without it, the destructor discards them.
    void Close();

private:
    std::optional<Engine::ReplacementFile> file_;
    std::string path_;
    std::ostream* stream_ = nullptr;
};

}  // namespace Velk
