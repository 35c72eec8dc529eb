#include "app/bounds/bounded_row.h"

namespace Testing {

std::vector<BoundedRow> BundleRows() {
    return {};
}

}  // namespace Testing
