#include "platform/render/property_block.h"

#include <map>

#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct PropertyNames {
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
    if (id == PropertyId()) return;
    if (const PropertyValue* existing = Find(id)) {
        *const_cast<PropertyValue*>(existing) = std::move(value);
    } else {
        values_.emplace_back(id, std::move(value));
    }
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    for (const auto& [key, value] : values_) {
        if (key == id) return &value;
    }
    return nullptr;
}

}  // namespace Engine
