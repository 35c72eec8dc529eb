#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/shared.h"
#include "platform/script/script_ref.h"

namespace Engine {

struct ClassInfo;

/// How a declared value type is copied and destroyed where its bytes lie, so that a script's copy can be held in the
/// bytes of its own userdata.
struct RecordType {
    const std::type_info* native;
    size_t size;
    size_t alignment;
    bool trivial;  ///< Trivially copyable, and so destructible: its bytes are all of it.
    void (*copy)(void* to, const void* from);
    void (*destroy)(void* data);
    std::shared_ptr<void> (*share)(const void* from);  ///< A copy of its own on the heap.
};

/// A copy of a declared value type, such as a Vector3; or, for the length of one call, the one that a script holds,
/// borrowed where it lies, so that a member that changes it changes the script's.
struct Record {
    const RecordType* type;
    std::shared_ptr<void> data;  ///< Owns nothing when borrowed.

    static Record Borrow(const RecordType& type, void* data) {
        return {&type, std::shared_ptr<void>(std::shared_ptr<void>(), data)};
    }
    bool IsBorrowed() const { return data && data.use_count() == 0; }
};

/// Anything that crosses between native code and the scripts or content. ToValue and FromValue (convert.h) make and
/// read these; as a parameter or a result, a Value stands for "any script value". The default is nil.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<Value, Value>>;
    using Storage = std::variant<std::monostate, bool, double, std::string, Handle<Object>, std::shared_ptr<Shared>,
                                 Record, const ClassInfo*, List, Map, ScriptFunction, ScriptTable, ScriptRef>;

    // Out of line: the variant's machinery is compiled once, not in every file.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// T is exactly one of the alternatives of Storage. An empty pointer, handle or reference gives nil.
    template <class T>
    static Value Of(T alternative);

    /// Null when the value is of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&storage_);
    }
    bool IsNil() const { return storage_.index() == 0; }

    /// This value, with a copy of its own of a borrowed record: what native code may keep.
    Value Owned() const;

    /// The live object, or null. In line: a bound member reaches its object through it at every call.
    Object* AsObject() const {
        const auto* handle = If<Handle<Object>>();
        return handle ? handle->Get() : nullptr;
    }
    Shared* AsShared() const {
        const auto* shared = If<std::shared_ptr<Shared>>();
        return shared ? shared->get() : nullptr;
    }
    /// The class of an object or record; null for other kinds and for undeclared types.
    const ClassInfo* Class() const;

    /// The elements of a list, a Lua table or a view. Raises for other kinds.
    List Elements() const;
    Map Entries() const;

    /// What kind of thing this is, for error messages: "a number", "a destroyed object".
    std::string Describe() const;
    /// The text form, as for a log: numbers without a needless fraction, "True" and "False", "null" for nil.
    std::string ToText() const;

private:
    Storage storage_;
};

}  // namespace Engine
