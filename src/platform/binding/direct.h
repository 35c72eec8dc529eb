#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class Value;
struct RecordType;

/// The short cut of a form that scripts call in their inner loops, chosen once when the member is declared: numbers,
/// booleans, strings and required references in; nothing, or up to four numbers, booleans or strings, or one record
/// out. The caller reads the arguments straight off its own stack and makes no Value for any of them.
struct DirectForm {
    /// As a result, a Reference is a record, the only result, of a type whose bytes are all of it (`recordResult`).
    enum class Slot : uint8_t { Number, Boolean, Text, Reference };
    static constexpr size_t kMaxParameters = 6;
    static constexpr size_t kMaxResults = 4;
    static constexpr size_t kMaxRecordSize = 64;

    union Scalar {
        double number;
        bool flag;
        struct {
            const char* data;
            size_t size;
        } text;
        const Value* reference;  ///< An object or a Shared, as the script holds it.
    };

    struct Out {
        Scalar values[kMaxResults];
        std::string kept;  ///< The copy of a string result, which the script is handed.
        alignas(std::max_align_t) std::byte record[kMaxRecordSize];  ///< Of the record result, copied there.
    };

    /// Gives false, having done nothing, for arguments that the form's full check would refuse: an integer out of
    /// range, a reference of another class or to a destroyed object. The caller then goes the usual way, which says
    /// why. What the function raises passes through.
    using Call = bool (*)(const void* callable, const Scalar* arguments, Out& results);

    /// The same call for a form that takes numbers and flags, after an object or a Shared where it has one, and gives
    /// numbers and flags, a flag as 1 or 0 either way: each argument and result where the caller keeps it, with
    /// nothing to convert. `self` is null for a form without one.
    using Entry = bool (*)(const void* callable, const Value* self, const double* numbers, double* results);

    Call call;
    Entry entry;  ///< Null for the forms of any other shape.
    uint8_t parameterCount;
    uint8_t resultCount;
    Slot parameters[kMaxParameters];
    Slot results[kMaxResults];
    const RecordType* recordResult = nullptr;  ///< Of a Reference result.
};

}  // namespace Engine
