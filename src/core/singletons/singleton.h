#pragma once

#include "platform/object/shared.h"
#include "platform/runtime/local.h"

namespace Framework {

/// The base of a plain manager: the client has one T, made on first use from any thread.
template <class T>
class Singleton : public Engine::Shared {
public:
    /// Made on first use, from any thread, so that it always exists for a script.
    static T& Instance() { return Engine::Local<T>(); }
    /// Whether it has been made yet.
    static bool Exists() { return Engine::FindLocal<T>() != nullptr; }
};

/// Gives scripts `Instance` and `Exists` of a Singleton or a SingletonComponent: `.With(kSingletonMembers)`.
inline constexpr auto kSingletonMembers = []<template <class> class Builder, class T>(Builder<T>& builder) {
    builder.StaticProperty("Instance", &T::Instance).StaticProperty("Exists", &T::Exists);
};

}  // namespace Framework
