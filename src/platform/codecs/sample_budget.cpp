/*
 * Counts decoded bytes against a bound under a mutex; a charge adds up what it took and returns it
 * all on destruction.
 */
#include "platform/codecs/sample_budget.h"

namespace Engine {

std::size_t SampleBudget::HeldBytes() const {
    const std::lock_guard lock(mutex_);
    return heldBytes_;
}

bool SampleBudget::TryTake(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    // heldBytes_ never passes maxBytes_, so this subtraction cannot wrap, while adding `bytes`
    // first could.
    if (bytes > maxBytes_ - heldBytes_) return false;
    heldBytes_ += bytes;
    return true;
}

// The lock is not held while reclaiming, since what is dropped gives its share back.
void SampleBudget::Take(std::size_t bytes) {
    if (TryTake(bytes)) return;
    if (reclaim_) reclaim_();
    if (!TryTake(bytes)) throw SampleBudgetExceeded("{} would hold more than {} bytes of samples", group_, maxBytes_);
}

void SampleBudget::GiveBack(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    heldBytes_ -= bytes;
}

SampleCharge::~SampleCharge() {
    budget_->GiveBack(bytes_);
}

void SampleCharge::Grow(std::size_t bytes) {
    // Take comes first: if it throws, bytes_ still matches what was really taken.
    budget_->Take(bytes);
    bytes_ += bytes;
}

}  // namespace Engine
