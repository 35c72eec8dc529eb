/*
 * Gives each property name a number the first time it is seen and stores values under those
 * numbers. The names list is indexed by number, so the map and the list must grow together.
 */
#include "platform/render/property_block.h"

#include <map>
#include <vector>

#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct PropertyNames {
    // The empty name is entered in advance as 0, so an id made from it equals the default id and
    // Set ignores it.
    std::map<std::string, int, std::less<>> numbers{{"", 0}};
    std::vector<std::string> names{""};
};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& [numbers, names] = Local<PropertyNames>();
    auto known = numbers.find(name);
    if (known == numbers.end()) {
        known = numbers.emplace(name, static_cast<int>(names.size())).first;
        names.emplace_back(name);
    }
    number_ = known->second;
}

std::string PropertyId::Name() const {
    const auto& names = Local<PropertyNames>().names;
    return number_ > 0 && number_ < std::ssize(names) ? names[number_] : std::string();
}

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    if (id != PropertyId()) values_.insert_or_assign(id.Number(), std::move(value));
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    const auto found = values_.find(id.Number());
    return found == values_.end() ? nullptr : &found->second;
}

}  // namespace Engine
