#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Testing {

/// Seeded damage to a sound input: bits flipped, bytes overwritten with extremes, spans duplicated, inserted or
/// removed, the end cut. Case N of a seed is always the same bytes, so a failure can be replayed from the two numbers.
class Mutator {
public:
    /// Every other case of a sound input that is JSON changes its values instead of its bytes: a value of another
    /// type or an extreme one, a member or element dropped or repeated, a value wrapped in an array.
    explicit Mutator(std::string sound, std::uint32_t seed = 1);

    std::string Case(int number) const;
    std::uint32_t Seed() const { return seed_; }

private:
    std::string sound_;
    std::uint32_t seed_;
    bool isJson_;
};

/// What a reader made of the damaged inputs.
struct MutationCounts {
    int accepted = 0;
    int refused = 0;
};

using ByteReader = std::function<void(const std::string& bytes)>;

/// Feeds `count` cases of `mutator` to `read`. An Engine::Error counts as refused; any other exception fails the test,
/// and a crash or a sanitizer's report names the seed and the case.
MutationCounts Mutate(const Mutator& mutator, int count, const ByteReader& read);

/// A reader of outside bytes with a sound input for it, as a row of a table.
struct MutatedReader {
    const char* name;
    std::string sound;
    ByteReader read;
    /// Each reader is expected to refuse at least this share of the cases.
    double refusedShare = 0.5;
};

/// Runs each reader on `count` cases of its sound input; the sound input itself must be accepted.
void MutateEach(const std::vector<MutatedReader>& readers, int count);

}  // namespace Testing
