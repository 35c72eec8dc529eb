/*
 * Looks up the value an Item names: typeIndex chooses the list, index the place in it, and the
 * result is wrapped as a Value. Either number out of range raises an error that names the item.
 */
#include "core/scripting/generic_list.h"

#include "platform/binding/convert.h"

namespace Velk {

using namespace Engine;

namespace {

template <class T>
Value Pick(const std::vector<T>& list, const Item& item, std::string_view typeName) {
    // With 3 values the indices 0 to 2 pass; -1 and 3 raise.
    if (item.index >= 0 && item.index < std::ssize(list)) return ToValue<T>(list[item.index]);
    throw Error("the index {} of \"{}\" is outside the {} {} values", item.index, item.name, list.size(), typeName);
}

}  // namespace

Value GenericList::GetItemValue(const Item& item) const {
    // Items store these numbers, so renumbering a case would make existing items read another
    // list.
    switch (item.typeIndex) {
        case 0: return Pick(intList, item, "int");
        case 1: return Pick(floatList, item, "float");
        case 2: return Pick(boolList, item, "bool");
        case 3: return Pick(stringList, item, "string");
        case 4: return Pick(ObjectList, item, "Object");
        case 5: return Pick(Vector2List, item, "Vector2");
        case 6: return Pick(Vector3List, item, "Vector3");
        case 7: return Pick(AnimationCurveList, item, "AnimationCurve");
        case 8: return Pick(ColorList, item, "Color");
        default: throw Error("the type index {} of \"{}\" is outside 0 to 8", item.typeIndex, item.name);
    }
}

}  // namespace Velk
