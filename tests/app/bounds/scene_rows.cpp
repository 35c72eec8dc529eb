#include "app/bounds/bounded_row.h"

namespace Testing {

std::vector<BoundedRow> SceneRows() {
    return {};
}

}  // namespace Testing
