#include "platform/render/jpeg_scans.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

namespace {

using Outcome = JpegScans;

constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kQuantizationTables = 0xDB;
constexpr std::uint8_t kRestartInterval = 0xDD;
constexpr int kBlockSide = 8;
constexpr int kCoefficients = 64;

std::uint8_t At(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

int Word(std::string_view bytes, std::size_t index) {
    return At(bytes, index) << 8 | At(bytes, index + 1);
}

bool IsRestart(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

/// Markers that have no length and no segment.
bool StandsAlone(std::uint8_t marker) {
    return IsRestart(marker) || marker == 0x01 || marker == 0xD8;
}

/// The frames of the other coding processes, which the decoder does not take.
bool IsOtherFrame(std::uint8_t marker) {
    return marker >= 0xC3 && marker <= 0xCF && marker != kHuffmanTables && marker != 0xC8 && marker != 0xCC;
}

std::uint64_t DivideUp(std::uint64_t value, std::uint64_t by) {
    return (value + by - 1) / by;
}

struct Component {
    int id = 0;
    int across = 1, down = 1;  ///< Sampling factors.
    int quantizationTable = 0;
    int dcTable = 0, acTable = 0;
    bool coded = false;
    /// For each coefficient, the lowest bit that the scans so far have coded; none yet where it is absent.
    std::array<std::optional<int>, kCoefficients> lowestBits{};
};

struct Frame {
    std::uint64_t width = 0, height = 0;
    bool progressive = false;
    int maxAcross = 1, maxDown = 1;
    std::vector<Component> components;

    /// What the decoder keeps of each component: its samples in whole units, and a coefficient of two bytes for each
    /// where it must hold them over all the scans.
    std::uint64_t SampleBytes() const {
        const std::uint64_t unitsAcross = DivideUp(width, kBlockSide * maxAcross);
        const std::uint64_t unitsDown = DivideUp(height, kBlockSide * maxDown);
        std::uint64_t bytes = 0;
        for (const Component& component : components) {
            const std::uint64_t samples =
                unitsAcross * component.across * kBlockSide * unitsDown * component.down * kBlockSide;
            bytes += samples * (progressive ? 3 : 1);
        }
        return bytes;
    }

    /// A scan of several components codes whole units of every one; a scan of one codes its own blocks.
    std::uint64_t UnitsOf(const std::vector<Component*>& scan) const {
        if (scan.size() > 1) return DivideUp(width, kBlockSide * maxAcross) * DivideUp(height, kBlockSide * maxDown);
        const Component& only = *scan.front();
        return DivideUp(DivideUp(width * only.across, maxAcross), kBlockSide) *
               DivideUp(DivideUp(height * only.down, maxDown), kBlockSide);
    }
    static int BlocksInUnit(const Component& component, const std::vector<Component*>& scan) {
        return scan.size() > 1 ? component.across * component.down : 1;
    }
};

/// A table of codes, with the lengths of the short ones looked up at once.
class Huffman {
public:
    static constexpr int kLongestCode = 16;

    /// Null when the lengths are more than codes of that many bits can number.
    static std::optional<Huffman> Make(std::span<const std::uint8_t, kLongestCode> counts,
                                       std::vector<std::uint8_t> symbols) {
        Huffman table;
        table.symbols_ = std::move(symbols);
        std::uint32_t code = 0;
        std::size_t index = 0;
        for (int length = 1; length <= kLongestCode; ++length, code <<= 1) {
            const int count = counts[length - 1];
            table.offsets_[length] = static_cast<int>(index) - static_cast<int>(code);
            for (int i = 0; i < count; ++i, ++code, ++index) {
                if (code >= 1U << length) return std::nullopt;
                if (length > kQuickBits) continue;
                const std::uint32_t first = code << (kQuickBits - length), end = (code + 1) << (kQuickBits - length);
                for (std::uint32_t prefix = first; prefix < end; ++prefix) {
                    table.quick_[prefix] = static_cast<std::uint16_t>(length << 8 | table.symbols_[index]);
                }
            }
            table.lastCodes_[length] = static_cast<int>(code) - 1;
        }
        return table;
    }

    /// The symbol of the code that the next 16 bits begin with, and the length of that code; a length of 0 where the
    /// table has no such code.
    std::pair<int, int> Find(std::uint32_t next16) const {
        if (const std::uint16_t quick = quick_[next16 >> (kLongestCode - kQuickBits)])
            return {quick & 0xFF, quick >> 8};
        for (int length = kQuickBits + 1; length <= kLongestCode; ++length) {
            const int code = static_cast<int>(next16 >> (kLongestCode - length));
            if (code <= lastCodes_[length]) return {symbols_[offsets_[length] + code], length};
        }
        return {0, 0};
    }

private:
    static constexpr int kQuickBits = 9;

    std::vector<std::uint8_t> symbols_;
    /// The length and symbol of the code that each short prefix begins with.
    std::array<std::uint16_t, 1 << kQuickBits> quick_{};
    /// The last code of each length; where there is none, one below the first code it would have.
    std::array<int, kLongestCode + 1> lastCodes_{};
    /// What turns a code of each length into the index of its symbol.
    std::array<int, kLongestCode + 1> offsets_{};
};

/// The bits of a scan's coded data, without the stuffed bytes. Reading stops at any marker; past it come zeros, and
/// taking those is noted.
class BitReader {
public:
    explicit BitReader(std::string_view data) : data_(data) {}

    /// The next 16 bits, which are not taken. Up to 32 bits may be skipped after this.
    std::uint32_t Next16() {
        if (count_ < kLongestSkip) Fill();
        return static_cast<std::uint32_t>(buffer_ >> (count_ - 16)) & 0xFFFF;
    }

    void Skip(int bits) { count_ -= bits; }

    /// Once bits that were made up have been taken, each filling adds as many of those as of the rest.
    bool RanOut() const { return count_ < padding_; }

    /// Drops the bits that are left and steps over the restart marker, which must come next.
    bool Restart() {
        buffer_ = 0, count_ = 0, padding_ = 0;
        atMarker_ = false;
        while (at_ + 1 < data_.size() && At(data_, at_) == 0xFF && At(data_, at_ + 1) == 0xFF) ++at_;
        if (at_ + 1 >= data_.size() || At(data_, at_) != 0xFF || !IsRestart(At(data_, at_ + 1))) return false;
        at_ += 2;
        return true;
    }

private:
    static constexpr int kLongestSkip = 32;

    void Fill() {
        for (; count_ <= 56; count_ += 8) {
            buffer_ = buffer_ << 8 | NextByte();
            if (atMarker_) padding_ += 8;
        }
    }

    std::uint8_t NextByte() {
        if (!atMarker_ && at_ < data_.size()) {
            const std::uint8_t byte = At(data_, at_);
            if (byte != 0xFF) return ++at_, byte;
            if (at_ + 1 < data_.size() && At(data_, at_ + 1) == 0) return at_ += 2, byte;
        }
        atMarker_ = true;
        return 0;
    }

    std::string_view data_;
    std::size_t at_ = 0;
    std::uint64_t buffer_ = 0;  ///< The low `count_` bits are those next, the last `padding_` of them made up.
    int count_ = 0;
    int padding_ = 0;
    bool atMarker_ = false;
};

/// The coefficients that a scan codes, from `first` to `last` in zigzag order, and whether it refines earlier ones.
struct Band {
    int first = 0, last = kCoefficients - 1;
    bool refines = false;
    int high = 0, low = 0;  ///< The bit that a refinement follows on, and the lowest bit that the scan codes.
};

/// Whether a progressive scan codes bits of the band that no scan before it coded: a first pass over coefficients not
/// yet coded, or a refinement that takes each a bit lower. The decoder walks every block of every scan, so a file of
/// scans that repeat what earlier ones coded, each a few bytes long, would cost it minutes.
bool CodesNewBits(Component& component, Band band) {
    for (int k = band.first; k <= band.last; ++k) {
        std::optional<int>& lowest = component.lowestBits[k];
        if (band.refines ? lowest != band.high || band.low >= band.high : lowest.has_value()) return false;
        lowest = band.low;
    }
    return true;
}

/// Steps over a DC difference: its size, and that many bits.
Outcome SkipDifference(BitReader& bits, const Huffman& dc) {
    const auto [size, length] = dc.Find(bits.Next16());
    if (length == 0 || size > 15) return Outcome::Damaged;
    bits.Skip(length + size);
    return Outcome::Whole;
}

/// Steps over a block's first pass over a band of AC coefficients. A code may end this block and the next
/// `endsToGo` ones, which then take no bits.
Outcome SkipBand(BitReader& bits, const Huffman& ac, Band band, int& endsToGo) {
    if (endsToGo > 0) return --endsToGo, Outcome::Whole;
    for (int k = band.first; k <= band.last;) {
        const auto [symbol, length] = ac.Find(bits.Next16());
        if (length == 0) return Outcome::Damaged;
        const int run = symbol >> 4, size = symbol & 15;
        bits.Skip(length + size);
        if (size == 0 && run < 15) {
            if (run > 0) endsToGo = static_cast<int>((1U << run) - 1 + (bits.Next16() >> (16 - run)));
            bits.Skip(run);
            break;
        }
        k += size == 0 ? 16 : run + 1;
    }
    return Outcome::Whole;
}

/// Steps over one block of a sequential scan: its DC difference and its AC run-lengths up to the end of the block.
Outcome SkipBlock(BitReader& bits, const Huffman& dc, const Huffman& ac) {
    if (const Outcome difference = SkipDifference(bits, dc); difference != Outcome::Whole) return difference;
    for (int k = 1; k < kCoefficients;) {
        const auto [symbol, length] = ac.Find(bits.Next16());
        if (length == 0) return Outcome::Damaged;
        const int run = symbol >> 4, size = symbol & 15;
        bits.Skip(length + size);
        if (size == 0 && run != 15) break;
        k += run + 1;
    }
    return Outcome::Whole;
}

class JpegWalk {
public:
    explicit JpegWalk(std::string_view file) : file_(file) {}

    /// The frame, read with the segments before it; null where they are damaged or there is none.
    const Frame* ReadUpToFrame() {
        stopAtFrame_ = true;
        return Run() == Outcome::Whole && frame_ ? &*frame_ : nullptr;
    }

    Outcome Run() {
        for (std::size_t at = 2;;) {
            while (at + 1 < file_.size() && At(file_, at) == 0xFF && At(file_, at + 1) == 0xFF) ++at;
            if (at + 1 >= file_.size()) return Outcome::Short;
            if (At(file_, at) != 0xFF) {
                // The decoder steps over stray bytes between the segments before the frame, so they are walked past
                // here too, for the rest of the file to be judged.
                if (frame_) return Outcome::Damaged;
                ++at;
                continue;
            }
            const std::uint8_t marker = At(file_, at + 1);
            at += 2;
            if (marker == kEndOfImage) return EveryComponentCoded();
            if (StandsAlone(marker)) continue;
            if (at + 2 > file_.size()) return Outcome::Short;
            const std::size_t length = Word(file_, at);
            if (length < 2) return Outcome::Damaged;
            if (at + length > file_.size()) return Outcome::Short;
            const std::string_view segment = file_.substr(at + 2, length - 2);
            at += length;
            const Outcome read = marker == kStartOfScan ? ReadScan(segment, at) : ReadSegment(marker, segment);
            if (read != Outcome::Whole || (stopAtFrame_ && frame_)) return read;
        }
    }

private:
    Outcome ReadSegment(std::uint8_t marker, std::string_view segment) {
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) return ReadFrame(segment, marker == 0xC2);
        if (IsOtherFrame(marker)) return Outcome::Damaged;
        if (marker == kHuffmanTables) return ReadTables(segment);
        if (marker == kQuantizationTables) return ReadQuantizationTables(segment);
        if (marker == kRestartInterval) {
            if (segment.size() < 2) return Outcome::Damaged;
            restartInterval_ = Word(segment, 0);
        }
        return Outcome::Whole;
    }

    Outcome ReadFrame(std::string_view segment, bool progressive) {
        if (frame_ || segment.size() < 6) return Outcome::Damaged;
        Frame frame{.width = static_cast<std::uint64_t>(Word(segment, 3)),
                    .height = static_cast<std::uint64_t>(Word(segment, 1)),
                    .progressive = progressive};
        const std::size_t count = At(segment, 5);
        if (frame.width == 0 || frame.height == 0 || count == 0 || count > 4 || segment.size() < 6 + 3 * count)
            return Outcome::Damaged;
        for (std::size_t i = 0; i < count; ++i) {
            const Component& component =
                frame.components.emplace_back(Component{.id = At(segment, 6 + 3 * i),
                                                        .across = At(segment, 7 + 3 * i) >> 4,
                                                        .down = At(segment, 7 + 3 * i) & 15,
                                                        .quantizationTable = At(segment, 8 + 3 * i)});
            if (component.across < 1 || component.across > 4 || component.down < 1 || component.down > 4 ||
                component.quantizationTable >= static_cast<int>(quantizationTables_.size()))
                return Outcome::Damaged;
            frame.maxAcross = std::max(frame.maxAcross, component.across);
            frame.maxDown = std::max(frame.maxDown, component.down);
        }
        frame_ = std::move(frame);
        return Outcome::Whole;
    }

    Outcome ReadTables(std::string_view segment) {
        for (std::size_t at = 0; at < segment.size();) {
            const int kind = At(segment, at) >> 4, slot = At(segment, at) & 15;
            if (kind > 1 || slot > 3 || at + 17 > segment.size()) return Outcome::Damaged;
            std::array<std::uint8_t, Huffman::kLongestCode> counts{};
            std::size_t symbols = 0;
            for (std::size_t i = 0; i < counts.size(); ++i) symbols += counts[i] = At(segment, at + 1 + i);
            at += 17;
            if (at + symbols > segment.size()) return Outcome::Damaged;
            tables_[kind * 4 + slot] =
                Huffman::Make(counts, std::vector<std::uint8_t>(segment.begin() + at, segment.begin() + at + symbols));
            at += symbols;
            if (!tables_[kind * 4 + slot]) return Outcome::Damaged;
        }
        return Outcome::Whole;
    }

    /// Each table is a byte of its precision and slot, then 64 entries of one byte, or of two for a precision of 1.
    Outcome ReadQuantizationTables(std::string_view segment) {
        for (std::size_t at = 0; at < segment.size();) {
            const int precision = At(segment, at) >> 4, slot = At(segment, at) & 15;
            const std::size_t size = 1 + kCoefficients * (precision + 1);
            if (precision > 1 || slot > 3 || at + size > segment.size()) return Outcome::Damaged;
            quantizationTables_[slot] = true;
            at += size;
        }
        return Outcome::Whole;
    }

    /// The coded data follows the header, up to the first marker other than a restart.
    Outcome ReadScan(std::string_view header, std::size_t& at) {
        std::vector<Component*> scan;
        const Outcome read = ReadScanHeader(header, scan);
        if (read != Outcome::Whole) return read;
        const std::size_t begin = at;
        for (;; ++at) {
            if (at + 1 >= file_.size()) return Outcome::Short;
            if (At(file_, at) != 0xFF) continue;
            const std::uint8_t next = At(file_, at + 1);
            if (next == 0 || IsRestart(next))
                ++at;
            else if (next != 0xFF)
                break;
        }
        const std::string_view data = file_.substr(begin, at - begin);
        const Band band{.first = At(header, header.size() - 3),
                        .last = At(header, header.size() - 2),
                        .refines = (At(header, header.size() - 1) >> 4) != 0,
                        .high = At(header, header.size() - 1) >> 4,
                        .low = At(header, header.size() - 1) & 15};
        if (!frame_->progressive) return WalkSequential(data, scan);
        return WalkProgressive(data, scan, band);
    }

    Outcome ReadScanHeader(std::string_view header, std::vector<Component*>& scan) {
        if (!frame_ || header.empty()) return Outcome::Damaged;
        const std::size_t count = At(header, 0);
        if (count == 0 || count > frame_->components.size() || header.size() != 4 + 2 * count) return Outcome::Damaged;
        for (std::size_t i = 0; i < count; ++i) {
            const auto id = At(header, 1 + 2 * i);
            const auto found = std::ranges::find(frame_->components, id, &Component::id);
            const int tables = At(header, 2 + 2 * i);
            // The decoder takes a component named twice, and the tables of a slot that no segment filled, as they
            // stand: it would decode with memory it never wrote.
            if (found == frame_->components.end() || std::ranges::find(scan, &*found) != scan.end() ||
                !quantizationTables_[found->quantizationTable] || (tables >> 4) > 3 || (tables & 15) > 3)
                return Outcome::Damaged;
            found->dcTable = tables >> 4;
            found->acTable = tables & 15;
            scan.push_back(&*found);
        }
        return Outcome::Whole;
    }

    Outcome WalkSequential(std::string_view data, const std::vector<Component*>& scan) {
        for (Component* component : scan) {
            if (!tables_[component->dcTable] || !tables_[4 + component->acTable]) return Outcome::Damaged;
            component->coded = true;
        }
        return WalkUnits(data, scan, [&](BitReader& bits, const Component& component) {
            return SkipBlock(bits, *tables_[component.dcTable], *tables_[4 + component.acTable]);
        });
    }

    // A refinement of AC coefficients takes bits for those that earlier scans left non-zero, which this walk does not
    // keep, so it is taken as it stands.
    Outcome WalkProgressive(std::string_view data, const std::vector<Component*>& scan, Band band) {
        if (band.first > band.last || band.last >= kCoefficients) return Outcome::Damaged;
        // The decoder takes a scan of the DC coefficients for one of them alone, whatever its band says.
        const Band coded{band.first, band.first == 0 ? 0 : band.last, band.refines, band.high, band.low};
        for (Component* component : scan) {
            if (!CodesNewBits(*component, coded)) return Outcome::Damaged;
        }
        if (band.first == 0) {
            for (Component* component : scan) {
                if (!band.refines && !tables_[component->dcTable]) return Outcome::Damaged;
                component->coded = component->coded || !band.refines;
            }
            // A refinement of DC coefficients takes one bit of each block.
            return WalkUnits(data, scan, [&](BitReader& bits, const Component& component) {
                if (!band.refines) return SkipDifference(bits, *tables_[component.dcTable]);
                bits.Next16();
                bits.Skip(1);
                return Outcome::Whole;
            });
        }
        if (scan.size() != 1 || !tables_[4 + scan.front()->acTable]) return Outcome::Damaged;
        if (band.refines) return Outcome::Whole;
        const Huffman& table = *tables_[4 + scan.front()->acTable];
        int endsToGo = 0;
        return WalkUnits(
            data, scan, [&](BitReader& bits, const Component&) { return SkipBand(bits, table, band, endsToGo); },
            [&] { endsToGo = 0; });
    }

    /// Walks every unit of the scan with `skipBlock`, over the restart markers between its intervals.
    template <class SkipBlock, class AtRestart = void (*)()>
    Outcome WalkUnits(
        std::string_view data, const std::vector<Component*>& scan, SkipBlock skipBlock, AtRestart atRestart = [] {}) {
        BitReader bits(data);
        const std::uint64_t units = frame_->UnitsOf(scan);
        for (std::uint64_t unit = 0; unit < units; ++unit) {
            if (restartInterval_ > 0 && unit > 0 && unit % restartInterval_ == 0) {
                if (!bits.Restart()) return Outcome::Short;
                atRestart();
            }
            for (const Component* component : scan) {
                for (int block = Frame::BlocksInUnit(*component, scan); block > 0; --block) {
                    const Outcome skipped = skipBlock(bits, *component);
                    if (skipped != Outcome::Whole) return skipped;
                }
            }
            if (bits.RanOut()) return Outcome::Short;
        }
        return Outcome::Whole;
    }

    Outcome EveryComponentCoded() const {
        if (!frame_) return Outcome::Damaged;
        return std::ranges::all_of(frame_->components, &Component::coded) ? Outcome::Whole : Outcome::Short;
    }

    std::string_view file_;
    std::optional<Frame> frame_;
    std::array<std::optional<Huffman>, 8> tables_;  ///< The DC tables, then the AC tables.
    std::array<bool, 4> quantizationTables_{};      ///< The slots that a segment has filled.
    std::uint64_t restartInterval_ = 0;
    bool stopAtFrame_ = false;
};

}  // namespace

JpegScans CheckJpegScans(std::string_view file) {
    return JpegWalk(file).Run();
}

std::uint64_t JpegSampleBytes(std::string_view file) {
    JpegWalk walk(file);
    const Frame* frame = walk.ReadUpToFrame();
    return frame ? frame->SampleBytes() : 0;
}

}  // namespace Engine
