#pragma once

#include <map>

#include "platform/object/object.h"

namespace Engine {

/// Named numbers that content carries for the game's image effects. The renderer itself does not read them.
class PostProcessProfile final : public Object {
public:
    std::map<std::string, float> settings;
};

}  // namespace Engine
