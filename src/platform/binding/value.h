#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/shared.h"
#include "platform/script/script_ref.h"

namespace Engine {

struct ClassInfo;

/// A copy of a declared value type, such as a Vector3.
struct Record {
    const std::type_info* type;
    std::shared_ptr<void> data;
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

    /// The live object, or null.
    Object* AsObject() const;
    Shared* AsShared() const;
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
