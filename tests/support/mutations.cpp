/*
 * Derives numbered damaged variants from a sound input and feeds them to a reader, counting how
 * many it accepts and refuses. Mutator::Case builds a variant from the input, seed and number
 * alone: even numbers of a JSON input go to JsonDamage, which edits the parsed tree, the rest to
 * Damage, which edits raw bytes. Mutate runs the cases in order, and MutateEach does so for a
 * table of readers and checks the share refused. The running case is kept in file-level variables
 * because the sanitizer's death callback takes no arguments.
 */
#include "support/mutations.h"

#include <cmath>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/diagnostics/error.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define NIMCORAX_SANITIZED 1
#endif

namespace Testing {
namespace {

// The case being read, for the sanitizers' report.
std::uint32_t currentSeed = 0;
// Negative while no case runs, which keeps NameTheCase silent about reports from elsewhere.
int currentCase = -1;

#ifdef NIMCORAX_SANITIZED
void NameTheCase() {
    if (currentCase >= 0) std::fprintf(stderr, "while reading mutation seed %u case %d\n", currentSeed, currentCase);
}
#endif

class Damage {
public:
    // The factor spreads the seeds, so that nearby pairs start differently: seed 1 case 2 gives
    // 1000005, seed 2 case 2 gives 2000008.
    Damage(std::string& bytes, std::uint32_t seed, int number) : bytes_(bytes), random_(seed * 1'000'003u + number) {}

    void Once() {
        switch (Below(6)) {
            case 0: FlipBits(); break;
            case 1: Overwrite(); break;
            case 2: Cut(); break;
            case 3: Duplicate(); break;
            case 4: Insert(); break;
            default: Remove(); break;
        }
    }

    // A bound of zero gives zero, so an offset can be asked for even when the bytes are empty.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    std::size_t Offset() { return Below(bytes_.size()); }
    /// Short spans are the most common, long ones still happen.
    std::size_t SpanLength() { return 1 + Below(Below(3) == 0 ? 256 : 8); }

    void FlipBits() {
        if (bytes_.empty()) return;
        // One to four flips. Two that hit the same bit cancel out, so a case may equal the sound
        // input.
        for (auto count = 1 + Below(4); count > 0; --count) bytes_[Offset()] ^= static_cast<char>(1u << Below(8));
    }

    void Overwrite() {
        static constexpr unsigned char kExtremes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        if (bytes_.empty()) return;
        for (auto count = 1 + Below(4); count > 0; --count) {
            const bool extreme = Below(2) == 0;
            bytes_[Offset()] = static_cast<char>(extreme ? kExtremes[Below(std::size(kExtremes))] : random_());
        }
    }

    // The offset lies below the size, so non-empty bytes lose at least one. They may lose all, and
    // later rounds must cope with empty bytes.
    void Cut() { bytes_.resize(Offset()); }

    void Duplicate() {
        const std::size_t from = Offset();
        // The length may run past the end, where substr shortens it, as erase does in Remove: from
        // offset 7 of 10 bytes, a length of 8 yields 3.
        const std::string span = bytes_.substr(from, SpanLength());
        bytes_.insert(Below(bytes_.size() + 1), span);
    }

    void Insert() {
        std::string span(SpanLength(), '\0');
        for (char& byte : span) byte = static_cast<char>(random_());
        bytes_.insert(Below(bytes_.size() + 1), span);
    }

    void Remove() {
        const std::size_t from = Offset();
        bytes_.erase(from, SpanLength());
    }

    std::string& bytes_;
    std::mt19937 random_;
};

using Json = nlohmann::json;

// Edits values rather than text, so the dump is still well-formed JSON and gets past a reader's
// parser.
class JsonDamage {
public:
    JsonDamage(Json& document, std::uint32_t seed, int number)
        : document_(document), random_(seed * 1'000'003u + number) {}

    // A change may free the nodes below the one changed, so they are found anew each time.
    void Once() {
        nodes_.clear();
        Collect(document_);
        // The root is collected too, so the list is never empty and the whole document may be
        // replaced.
        Json& node = *nodes_[Below(nodes_.size())];
        switch (Below(4)) {
            case 0: node = Extreme(); break;
            case 1: Drop(node); break;
            case 2: Repeat(node); break;
            default: node = Json::array({node}); break;
        }
    }

    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    void Collect(Json& node) {
        nodes_.push_back(&node);
        if (node.is_structured())
            for (Json& child : node) Collect(child);
    }

    Json Extreme() {
        static const Json kValues[] = {
            nullptr,       true,         0,  -1,  0.5,     1e300,         -1e300,         2147483648LL,
            -2147483649LL, 4294967296LL, "", "x", "../..", Json::array(), Json::object(), std::string(300, 'a')};
        return kValues[Below(std::size(kValues))];
    }

    void Drop(Json& node) {
        if (node.is_object() && !node.empty()) {
            node.erase(std::next(node.begin(), static_cast<std::ptrdiff_t>(Below(node.size()))));
        } else if (node.is_array() && !node.empty()) {
            node.erase(node.begin() + static_cast<std::ptrdiff_t>(Below(node.size())));
        } else {
            // A scalar or empty container becomes null, and its parent keeps the key or position.
            node = Json();
        }
    }

    void Repeat(Json& node) {
        if (node.is_array() && !node.empty()) {
            for (auto count = 1 + Below(100); count > 0; --count) node.push_back(node[Below(node.size())]);
        } else if (node.is_number()) {
            static constexpr double kFactors[] = {-1, 2, 100, -1e9};
            const double changed =
                node.get<double>() * kFactors[Below(std::size(kFactors))] + static_cast<double>(Below(2));
            // A whole number stays one, so that the change reaches past the type checks.
            if (node.is_number_integer() && std::abs(changed) < 1e18) {
                // The limit of 1e18 keeps the cast within 64 bits. 5 times -1e9 plus 1 is stored
                // as -4999999999, while 2147483648 times -1e9 is too large and becomes a
                // floating-point number.
                node = static_cast<std::int64_t>(changed);
            } else {
                node = changed;
            }
        } else if (node.is_string()) {
            node = node.get<std::string>() + node.get<std::string>();
        } else {
            node = Extreme();
        }
    }

    Json& document_;
    std::vector<Json*> nodes_;
    std::mt19937 random_;
};

// The test for empty comes first because front() needs a character. A bare scalar such as 12, or
// leading white space, makes the input count as plain bytes.
bool IsJson(const std::string& bytes) {
    return !bytes.empty() && (bytes.front() == '{' || bytes.front() == '[') && Json::accept(bytes);
}

}  // namespace

// Members are initialised in the order of their declaration, so sound_ is filled before IsJson
// reads it.
Mutator::Mutator(std::string sound, std::uint32_t seed)
    : sound_(std::move(sound)), seed_(seed), isJson_(IsJson(sound_)) {}

std::string Mutator::Case(int number) const {
    if (isJson_ && number % 2 == 0) {
        Json document = Json::parse(sound_);
        JsonDamage damage(document, seed_, number);
        for (auto count = 1 + damage.Below(3); count > 0; --count) damage.Once();
        return document.dump();
    }
    std::string bytes = sound_;
    Damage damage(bytes, seed_, number);
    for (auto count = 1 + damage.Below(3); count > 0; --count) damage.Once();
    return bytes;
}

MutationCounts Mutate(const Mutator& mutator, int count, const ByteReader& read) {
#ifdef NIMCORAX_SANITIZED
    __sanitizer_set_death_callback(NameTheCase);
#endif
    MutationCounts counts;
    currentSeed = mutator.Seed();
    for (int number = 0; number < count; ++number) {
        currentCase = number;
        const std::string bytes = mutator.Case(number);
        SCOPED_TRACE(::testing::Message() << "mutation seed " << mutator.Seed() << " case " << number);
        try {
            read(bytes);
            ++counts.accepted;
        } catch (const Engine::Error&) {
            ++counts.refused;
        } catch (const std::exception& error) {
            // This failure is not fatal, so the loop goes on. The case enters neither count, and
            // the two may add up to less than `count`.
            ADD_FAILURE() << "not an Error: " << error.what();
        }
        // A fatal assertion inside the reader only leaves the reader, so the loop has to ask. One
        // from earlier in the same test also ends it, after the first case.
        if (::testing::Test::HasFatalFailure()) break;
    }
    currentCase = -1;
    return counts;
}

void MutateEach(const std::vector<MutatedReader>& readers, int count) {
    for (const MutatedReader& reader : readers) {
        SCOPED_TRACE(reader.name);
        EXPECT_NO_THROW(reader.read(reader.sound)) << "the sound input is refused";
        const MutationCounts counts = Mutate(Mutator(reader.sound), count, reader.read);
        // With a share of 0.5 and 200 cases, at least 100 must be refused.
        EXPECT_GE(counts.refused, reader.refusedShare * count) << counts.accepted << " accepted";
    }
}

}  // namespace Testing
