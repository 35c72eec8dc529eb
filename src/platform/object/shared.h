#pragma once

#include <memory>

namespace Engine {

/// The base of plain objects that scripts and native code hold together, by shared_ptr. Scripts see one such object
/// as one value, and keep it alive. Always made with std::make_shared (Local does that too).
class Shared : public std::enable_shared_from_this<Shared> {
public:
    virtual ~Shared() = default;
};

template <class T>
std::shared_ptr<T> SharedFrom(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

}  // namespace Engine
