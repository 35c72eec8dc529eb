#include "app/bounds/bounded_row.h"

namespace Testing {

std::vector<BoundedRow> UpdateRows() {
    return {};
}

}  // namespace Testing
