#pragma once

#include "core/singletons/singleton_component.h"

namespace Framework {

/// The capture service on the start-up object.
class SnapshotTaker : public SingletonComponent<SnapshotTaker> {};

}  // namespace Framework
