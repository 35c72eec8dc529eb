#pragma once

#include <cstring>
#include <tuple>

#include "platform/binding/class_info.h"
#include "platform/binding/convert.h"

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

template <class Callable, class Target, size_t... I>
bool CallDirectly(const void* stored, Object& object, const float* numbers) {
    Target* target = Cast<Target>(&object);
    if (target) Apply(*static_cast<const Callable*>(stored), *target, numbers[I]...);
    return target != nullptr;
}

template <class Callable, class Target, std::same_as<float>... Floats>
requires ObjectType<std::remove_cvref_t<Target>> &&(sizeof...(Floats) > 1) &&
    std::is_void_v<std::invoke_result_t<Callable, Target&, Floats...>> void AddShortCut(Overload& overload) {
    overload.direct = []<size_t... I>(std::index_sequence<I...>) {
        return CallDirectly<Callable, std::remove_cvref_t<Target>, I...>;
    }
    (std::index_sequence_for<Floats...>());
}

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
        if constexpr (requires { AddShortCut<Callable, Parameters...>(overload); })
            AddShortCut<Callable, Parameters...>(overload);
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
