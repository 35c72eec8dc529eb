#include "app/bounds/bounded_row.h"

namespace Testing {

std::vector<BoundedRow> ConnectionRows() {
    return {};
}

}  // namespace Testing
