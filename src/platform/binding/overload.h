#pragma once

#include <array>
#include <cstring>
#include <tuple>

#include "platform/binding/class_info.h"
#include "platform/binding/convert.h"
#include "platform/math/scalar.h"

// Turns any C++ function into an Overload. The code is instantiated for each signature, not for each member.
namespace Engine::Detail {

template <class T>
void AddResults(Results& results, const T& result) {
    if constexpr (requires { std::tuple_size<T>::value; }) {
        std::apply([&](const auto&... parts) { (results.Add(ToValue(parts)), ...); }, result);
    } else {
        results.Add(ToValue(result));
    }
}

template <class Callable, class First, class... Rest>
requires std::is_member_function_pointer_v<Callable>
decltype(auto) Apply(Callable method, First&& self, Rest&&... rest) {
    return (self.*method)(std::forward<Rest>(rest)...);
}

template <class Callable, class... All>
requires(!std::is_member_function_pointer_v<Callable>) decltype(auto) Apply(const Callable& function, All&&... all) {
    return function(std::forward<All>(all)...);
}

using DirectSlot = DirectForm::Slot;
using DirectScalar = DirectForm::Scalar;

/// How a parameter type is read in a direct call; `kDirect` is false for those that only the usual way takes.
template <class P>
struct DirectParameter {
    static constexpr bool kDirect = false;
};

template <class P>
requires std::is_arithmetic_v<P> &&
    (!std::is_same_v<P, char>)&&(sizeof(P) <= 4 || std::floating_point<P>)struct DirectParameter<P> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = std::is_same_v<P, bool> ? DirectSlot::Boolean : DirectSlot::Number;
    static P Take(const DirectScalar& given) {
        if constexpr (std::is_same_v<P, bool>) {
            return given.flag;
        } else if constexpr (std::floating_point<P>) {
            return static_cast<P>(given.number);
        } else {
            // Saturating, so that a number that does not fit, which Fits refuses, is taken without harm.
            return static_cast<P>(Math::TruncateToInt<int64_t>(given.number));
        }
    }
    static bool Fits(const DirectScalar& given) {
        if constexpr (std::integral<P> && !std::is_same_v<P, bool>) return kTypeOf<P>.HoldsInteger(given.number);
        return true;
    }
};

template <class P>
requires std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>
struct DirectParameter<P> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = DirectSlot::Text;
    static P Take(const DirectScalar& given) { return P(given.text.data, given.text.size); }
    static bool Fits(const DirectScalar&) { return true; }
};

template <ReferenceType P>
struct DirectParameter<P> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = DirectSlot::Reference;
    static P* Take(const DirectScalar& given) { return InstanceIn<P>(*given.reference); }
};

/// How a result type is handed back in a direct call.
template <class R>
struct DirectResult {
    static constexpr bool kDirect = false;
};

template <class R>
requires std::is_arithmetic_v<R> &&
    (!std::is_same_v<R, char>)&&(sizeof(R) <= 4 || std::floating_point<R>)struct DirectResult<R> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = std::is_same_v<R, bool> ? DirectSlot::Boolean : DirectSlot::Number;
    static void Put(DirectScalar& out, DirectForm::Out&, R result) {
        if constexpr (std::is_same_v<R, bool>) {
            out.flag = result;
        } else {
            out.number = static_cast<double>(result);
        }
    }
    static double AsNumber(R result) { return static_cast<double>(result); }
};

template <class R>
requires std::is_enum_v<R> &&(sizeof(R) <= 4) struct DirectResult<R> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = DirectSlot::Number;
    static void Put(DirectScalar& out, DirectForm::Out&, R result) { out.number = static_cast<int>(result); }
    static double AsNumber(R result) { return static_cast<int>(result); }
};

template <class R>
requires std::is_same_v<R, std::string> || std::is_same_v<R, std::string_view>
struct DirectResult<R> {
    static constexpr bool kDirect = true;
    static constexpr DirectSlot kSlot = DirectSlot::Text;
    /// The text is kept, also where the function points into its object: the push that hands it to the script may run
    /// a script's finaliser, which may change or free what the function pointed at.
    template <class Given>
    static void Put(DirectScalar& out, DirectForm::Out& results, Given&& result) {
        results.kept = std::forward<Given>(result);
        out.text = {results.kept.data(), results.kept.size()};
    }
};

template <class R>
struct DirectResults {
    static constexpr bool kDirect = std::is_void_v<R> || DirectResult<R>::kDirect;
    static constexpr size_t kCount = std::is_void_v<R> ? 0 : 1;
    static constexpr std::array<DirectSlot, DirectForm::kMaxResults> Slots() {
        if constexpr (std::is_void_v<R>) {
            return {};
        } else {
            return {DirectResult<R>::kSlot};
        }
    }
    template <class Given>
    static void Put(DirectForm::Out& out, Given&& result) {
        DirectResult<R>::Put(out.values[0], out, std::forward<Given>(result));
    }
    template <class Given>
    static void PutNumbers(double* out, const Given& result) {
        out[0] = DirectResult<R>::AsNumber(result);
    }
};

template <class R>
concept TupleLike = requires {
    std::tuple_size<R>::value;
};

/// A record type whose copy is all of it, small enough to be handed back in DirectForm::Out. A record that may be
/// missing, such as an optional one, is not: its bytes are not the record's.
template <class R>
concept DirectRecord = std::is_class_v<R> && !TupleLike<R> && std::is_trivially_copyable_v<R> &&
                       (sizeof(R) <= DirectForm::kMaxRecordSize) && (alignof(R) <= alignof(std::max_align_t)) &&
                       Convert<R>::type.kind == Kind::Record && Convert<R>::type.absence == TypeInfo::Absence::Never;

template <DirectRecord R>
struct DirectResults<R> {
    static constexpr bool kDirect = true;
    static constexpr size_t kCount = 1;
    static constexpr std::array<DirectSlot, DirectForm::kMaxResults> Slots() { return {DirectSlot::Reference}; }
    static void Put(DirectForm::Out& out, const R& result) { new (out.record) R(result); }
};

template <class Part>
inline constexpr bool IsText = std::is_same_v<Part, std::string> || std::is_same_v<Part, std::string_view>;

/// A tuple of results holds one text at most: the one place that keeps it.
template <class... Parts>
struct DirectTuple {
    static constexpr bool kDirect = sizeof...(Parts) <= DirectForm::kMaxResults &&
                                    std::conjunction_v<std::bool_constant<DirectResult<Parts>::kDirect>...> &&
                                    (IsText<Parts> + ... + 0) <= 1;
    static constexpr size_t kCount = sizeof...(Parts);
    static constexpr std::array<DirectSlot, DirectForm::kMaxResults> Slots() { return {DirectResult<Parts>::kSlot...}; }
    template <class Tuple>
    static void Put(DirectForm::Out& out, Tuple result) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (DirectResult<Parts>::Put(out.values[I], out, std::move(std::get<I>(result))), ...);
        }
        (std::index_sequence_for<Parts...>());
    }
    /// Stores each number by itself, never two in one wider store: the caller reads each one back at once, and the
    /// processor holds up a read of part of a wider store until that store has landed.
    template <class Tuple>
    static void PutNumbers(double* out, const Tuple& result) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (StoreAlone(out[I], DirectResult<Parts>::AsNumber(std::get<I>(result))), ...);
        }
        (std::index_sequence_for<Parts...>());
    }
    static void StoreAlone(double& to, double number) { static_cast<volatile double&>(to) = number; }
};

template <class... Parts>
struct DirectResults<std::tuple<Parts...>> : DirectTuple<Parts...> {};
template <class First, class Second>
struct DirectResults<std::pair<First, Second>> : DirectTuple<First, Second> {};

template <class Callable, class... Parameters>
using ResultOf = std::remove_cvref_t<decltype(Apply(std::declval<const Callable&>(), std::declval<Parameters>()...))>;

template <class Callable, class... Parameters>
inline constexpr bool kHasDirectForm =
    sizeof...(Parameters) <=
    DirectForm::kMaxParameters&& std::conjunction_v<std::bool_constant<DirectParameter<
        std::remove_cvref_t<Parameters>>::kDirect>...>&& DirectResults<ResultOf<Callable, Parameters...>>::kDirect;

template <class P, class Taken>
bool FitsDirectly(const Taken& taken, const DirectScalar& given) {
    if constexpr (DirectParameter<P>::kSlot == DirectSlot::Reference) {
        return taken != nullptr;
    } else {
        return DirectParameter<P>::Fits(given);
    }
}

/// A reference as the object it points at; anything else as the function's parameter takes it.
template <class P, class Taken>
decltype(auto) UseDirectly(Taken& taken) {
    if constexpr (std::is_pointer_v<Taken>) {
        return *taken;
    } else {
        return static_cast<P&&>(taken);
    }
}

/// The slots of a form's parameters, with one more so that none is empty.
template <class... Parameters>
inline constexpr std::array<DirectSlot, sizeof...(Parameters) + 1> kDirectSlots = {
    DirectParameter<std::remove_cvref_t<Parameters>>::kSlot..., DirectSlot::Number};

/// Whether a form's first parameter is an object or a Shared, which `DirectForm::Entry` takes as `self`.
template <class... Parameters>
inline constexpr bool kTakesSelf = sizeof...(Parameters) > 0 && kDirectSlots<Parameters...>[0] == DirectSlot::Reference;

/// Whether the form has the shape that `DirectForm::Entry` takes.
template <class Results, class... Parameters>
constexpr bool HasEntry() {
    for (size_t i = kTakesSelf<Parameters...>; i < sizeof...(Parameters); ++i) {
        if (kDirectSlots<Parameters...>[i] != DirectSlot::Number &&
            kDirectSlots<Parameters...>[i] != DirectSlot::Boolean)
            return false;
    }
    const auto results = Results::Slots();
    for (size_t i = 0; i < Results::kCount; ++i) {
        if (results[i] != DirectSlot::Number && results[i] != DirectSlot::Boolean) return false;
    }
    return true;
}

template <class Callable, class... Parameters>
struct Direct {
    using Results = DirectResults<ResultOf<Callable, Parameters...>>;
    static constexpr bool kSelf = kTakesSelf<Parameters...>;

    /// Takes every argument first, so that a misfit changes nothing; `at(I)` gives the argument at I, and `put` is
    /// handed the function's result.
    template <size_t... I, class ArgumentAt, class Put>
    static bool Run(const void* stored, const ArgumentAt& at, const Put& put) {
        auto taken = std::make_tuple(
            DirectParameter<std::remove_cvref_t<Parameters>>::Take(at(std::integral_constant<size_t, I>()))...);
        if (!(FitsDirectly<std::remove_cvref_t<Parameters>>(std::get<I>(taken),
                                                            at(std::integral_constant<size_t, I>())) &&
              ...)) {
            return false;
        }
        const auto call = [&]() -> decltype(auto) {
            return Apply(*static_cast<const Callable*>(stored), UseDirectly<Parameters>(std::get<I>(taken))...);
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
        } else {
            put(call());
        }
        return true;
    }

    template <size_t... I>
    static bool Call(const void* stored, const DirectScalar* arguments, DirectForm::Out& results) {
        const auto at = [arguments](auto index) -> const DirectScalar& { return arguments[index]; };
        return Run<I...>(stored, at,
                         [&](auto&& result) { Results::Put(results, std::forward<decltype(result)>(result)); });
    }

    template <size_t... I>
    static bool Enter(const void* stored, const Value* self, const double* numbers, double* results) {
        const auto at = [self, numbers](auto index) {
            DirectScalar argument;
            constexpr size_t kIndex = decltype(index)::value;
            if constexpr (kSelf && kIndex == 0) {
                argument.reference = self;
            } else if constexpr (kDirectSlots<Parameters...>[kIndex] == DirectSlot::Boolean) {
                argument.flag = numbers[kIndex - kSelf] != 0;
            } else {
                argument.number = numbers[kIndex - kSelf];
            }
            return argument;
        };
        return Run<I...>(stored, at, [results](const auto& result) { Results::PutNumbers(results, result); });
    }

    template <size_t... I>
    static constexpr DirectForm::Call CallFor(std::index_sequence<I...>) {
        return &Call<I...>;
    }

    template <size_t... I>
    static constexpr DirectForm::Entry EntryFor(std::index_sequence<I...>) {
        if constexpr (HasEntry<Results, Parameters...>()) {
            return &Enter<I...>;
        } else {
            return nullptr;
        }
    }

    static constexpr DirectForm Form() {
        DirectForm form{CallFor(std::index_sequence_for<Parameters...>()),
                        EntryFor(std::index_sequence_for<Parameters...>()), sizeof...(Parameters), Results::kCount};
        for (size_t i = 0; i < sizeof...(Parameters); ++i) form.parameters[i] = kDirectSlots<Parameters...>[i];
        const auto results = Results::Slots();
        for (size_t i = 0; i < Results::kCount; ++i) form.results[i] = results[i];
        if constexpr (DirectRecord<ResultOf<Callable, Parameters...>>)
            form.recordResult = &kRecordType<ResultOf<Callable, Parameters...>>;
        return form;
    }
    static constexpr DirectForm kForm = Form();
};

/// The types of what a function returns; a tuple or a pair gives several results.
template <class Result>
struct ResultTypes {
    using Given = std::conditional_t<std::is_convertible_v<Result, const char*>, std::string, Result>;
    static constexpr const TypeInfo* kTypes[] = {&kTypeOf<Given>};
};
template <>
struct ResultTypes<void> {
    static constexpr std::span<const TypeInfo* const> kTypes{};
};
template <template <class...> class Several, class... Parts>
requires requires {
    std::tuple_size<Several<Parts...>>::value;
}
struct ResultTypes<Several<Parts...>> {
    static constexpr const TypeInfo* kTypes[] = {&kTypeOf<Parts>...};
};

template <class... Parameters>
struct Signature {
    static_assert(sizeof...(Parameters) <= Overload::kMaxParameters);
    static constexpr const TypeInfo* kTypes[] = {&kTypeOf<Parameters>..., nullptr};

    template <class Callable, size_t... I>
    static void Thunk(const void* stored, [[maybe_unused]] const Value* const* arguments, Results& results) {
        const auto call = [&]() -> decltype(auto) {
            return Apply(*static_cast<const Callable*>(stored),
                         Convert<std::remove_cvref_t<Parameters>>::From(*arguments[I])...);
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
        } else {
            AddResults(results, call());
        }
    }

    template <class Callable>
    using Result = decltype(Apply(std::declval<const Callable&>(),
                                  Convert<std::remove_cvref_t<Parameters>>::From(std::declval<const Value&>())...));

    template <class Callable, size_t... I>
    static Overload Make(Callable callable, std::index_sequence<I...>) {
        static_assert(std::is_trivially_copyable_v<Callable> && sizeof(Callable) <= sizeof(Overload::callable),
                      "a bound lambda may capture two pointers at most");
        Overload overload{{kTypes, sizeof...(Parameters)},
                          ResultTypes<std::remove_cvref_t<Result<Callable>>>::kTypes,
                          Thunk<Callable, I...>};
        new (overload.callable) Callable(callable);
        if constexpr (kHasDirectForm<Callable, Parameters...>)
            overload.direct = &Direct<Callable, Parameters...>::kForm;
        return overload;
    }

    template <class Callable>
    static Overload Make(Callable callable) {
        return Make(callable, std::index_sequence_for<Parameters...>());
    }
};

// Declared only: they take a function's type apart.
template <class... Before, class R, class... P>
Signature<Before..., P...> SignatureOf(R (*)(P...));
template <class... Before, class R, class C, class... P>
Signature<Before..., P...> SignatureOf(R (C::*)(P...));
template <class... Before, class R, class C, class... P>
Signature<Before..., P...> SignatureOf(R (C::*)(P...) const);

/// A member function is called on a Self; a function or lambda takes its parameters as they are.
template <class Self, class Callable>
Overload MakeOverload(Callable callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        return decltype(SignatureOf<Self>(callable))::Make(callable);
    } else if constexpr (std::is_pointer_v<Callable>) {
        return decltype(SignatureOf(callable))::Make(callable);
    } else if constexpr (requires { +callable; }) {
        return MakeOverload<Self>(+callable);
    } else {
        return decltype(SignatureOf(&Callable::operator()))::Make(callable);
    }
}

}  // namespace Engine::Detail
