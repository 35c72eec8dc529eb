#pragma once

#include <string>
#include <vector>

#include "platform/binding/value.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Velk {

/// Names one value of a `GenericList`.
struct Item {
    std::string name;
    int typeIndex = 0;  ///< Which of the typed lists, counted from 0 in the order declared.
    int index = 0;      ///< Where in that list, from 0.
};

/// Named values of nine kinds, as content stores them.
struct GenericList {
    std::vector<Item> itemList;

    std::vector<int> intList;
    std::vector<float> floatList;
    std::vector<bool> boolList;
    std::vector<std::string> stringList;
    std::vector<Engine::Handle<Engine::Object>> ObjectList;
    std::vector<Engine::Vector2> Vector2List;
    std::vector<Engine::Vector3> Vector3List;
    std::vector<Engine::AnimationCurve> AnimationCurveList;
    std::vector<Engine::Color> ColorList;

    /// Raises when the item points outside the lists.
    Engine::Value GetItemValue(const Item& item) const;
};

}  // namespace Velk
