/*
 * Implements references to Lua values, with the calls and table accesses made through them, on the
 * stack of the LuaHost they share. Table work pushes the table inside a scope and reads the result
 * before the scope ends. A function call enters the host, pushes the function and its arguments,
 * runs and leaves. Repeated method calls go through a round instead, which enters once and keeps
 * the host's table of methods on the stack until it ends.
 */
#include "platform/script/script_ref.h"

#include <cmath>

#include "platform/binding/convert.h"
#include "platform/script/lua_host.h"

namespace Engine {

using Detail::LuaHost;

namespace {

int GetField(lua_State* lua) {
    lua_gettable(lua, 1);
    return 1;
}

int SetField(lua_State* lua) {
    lua_settable(lua, 1);
    return 0;
}

/// Runs `use(host, lua)` with the table on top of the stack; gives an empty result once the state is closed.
template <class Use>
auto WithTable(const ScriptTable& table, Use use) -> decltype(use(std::declval<LuaHost&>(), nullptr)) {
    // Tested before the closed state, because an empty reference tests false as well and would
    // otherwise quietly give an empty result.
    if (!table.Anchor()) throw Error("expected a table, got nil");
    if (!table) return {};
    LuaHost& host = *table.Anchor()->host;
    const LuaHost::Scope scope(host);
    host.Push(host.Main(), table);
    return use(host, host.Main());
}

/// Metamethods may raise, so an access that could reach them is a protected call.
Value AccessField(const ScriptTable& table, lua_CFunction access, std::initializer_list<const Value*> arguments) {
    return WithTable(table, [&](LuaHost& host, lua_State* lua) {
        host.PushErrorHandler();
        const int handler = lua_gettop(lua);
        // The table lies just below the handler; its copy on top becomes the first argument of the
        // call.
        lua_pushvalue(lua, handler - 1);
        host.Protect(
            [&] {
                lua_pushcfunction(lua, access);
                // Moves the function below the table copy, so the stack reads handler, function,
                // table, key and, for a write, value. The table is thus index 1 inside GetField
                // and SetField.
                lua_insert(lua, -2);
                for (const Value* argument : arguments) host.Push(lua, *argument);
            },
            1);
        // SetField returns nothing, so the one result asked for is nil after a write.
        host.Call(handler, 1);
        return host.Read(lua, -1);
    });
}

// The outermost entry finds its handler at the base, while a nested one has pushed its own just
// above: base 7 gives 7 or 8.
int HandlerIndex(const LuaHost& host, int base) {
    return host.IsOutermost() ? base : base + 1;
}

template <class Kind>
Kind OrEmpty(const Value& value) {
    return value.If<Kind>() ? *value.If<Kind>() : Kind();
}

}  // namespace

ScriptRef::operator bool() const {
    return anchor_ && anchor_->host->IsOpen();
}

const void* ScriptRef::Identity() const {
    return anchor_ ? anchor_->identity : nullptr;
}

Value::List ScriptFunction::CallForAllResults(const Value::List& args) const {
    if (!*this) return {};
    Detail::ScriptCall call(*this);
    for (const Value& argument : args) call.PushValue(argument);
    return call.RunForResults();
}

ScriptMethod::ScriptMethod(const ScriptFunction& function, const ScriptTable& self) {
    // The host stays null here, which makes the destructor and a round's call do nothing.
    if (!function) return;
    host_ = function.Anchor()->host;
    slot_ = host_->KeepMethod(function, self);
}

// The other method is left with a null host, so the slot is not dropped twice.
ScriptMethod::ScriptMethod(ScriptMethod&& other) noexcept
    : host_(std::move(other.host_)), slot_(std::exchange(other.slot_, 0)) {}

ScriptMethod& ScriptMethod::operator=(ScriptMethod&& other) noexcept {
    if (this == &other) return *this;
    // The slot held so far has no other owner and must be given back before it is overwritten.
    if (host_) host_->DropMethod(slot_);
    host_ = std::move(other.host_);
    slot_ = std::exchange(other.slot_, 0);
    return *this;
}

ScriptMethod::~ScriptMethod() {
    if (host_) host_->DropMethod(slot_);
}

// Entering comes first, since it settles whether this entry is the outermost and needs a handler
// pushed. The stack indexes stored here serve every later call of the round.
void ScriptMethod::Round::Begin(LuaHost& host) {
    base_ = host.Enter();
    host_ = &host;
    if (!host.IsOutermost()) host.PushErrorHandler();
    handler_ = HandlerIndex(host, base_);
    host.PushMethods(host.Main());
    methods_ = lua_gettop(host.Main());
}

void ScriptMethod::Round::End() {
    host_->Leave(base_);
}

void ScriptMethod::Round::Call(Target method) {
    // In a round not yet begun, an empty method has the same null host; it falls through to the
    // next test and begins nothing.
    if (method.host != host_) return CallElsewhere(method);
    if (method.host && method.host->IsOpen()) CallHere(method.slot);
}

size_t ScriptMethod::Round::CallEach(std::span<const Target> methods, const unsigned& watched) {
    const unsigned before = watched;
    for (size_t index = 0; index < methods.size();) {
        // Copied before the call, which may free or move the array behind the span.
        const Target method = methods[index++];
        if (method.host != host_) {
            CallElsewhere(method);
        } else if (method.host && method.host->IsOpen()) {
            CallHere(method.slot);
        }
        // Tested before another element is read, as the array may be gone after a change. If the
        // second of five methods makes the change, the result is 2.
        if (watched != before) return index;
    }
    return methods.size();
}

inline void ScriptMethod::Round::CallHere(int slot) {
    lua_State* lua = host_->Main();
    // The function lies at the slot's key and its receiver at the next one; the receiver is the
    // single argument.
    lua_rawgeti(lua, methods_, LuaHost::MethodFunctionKey(slot));
    lua_rawgeti(lua, methods_, LuaHost::MethodFunctionKey(slot) + 1);
    try {
        host_->CallBelow(1, handler_);
    } catch (...) {
        // The round goes on after a method's error, which must not pile up on its stack.
        lua_settop(lua, methods_);
        throw;
    }
}

void ScriptMethod::Round::CallElsewhere(Target method) {
    if (!method.host || !method.host->IsOpen()) return;
    // A method of another state than the round's so far gets a round of its own.
    if (host_) return Round().Call(method);
    // The first open method decides the round's host, so the Call below finds equal hosts and does
    // not return here.
    Begin(*method.host);
    Call(method);
}

Value ScriptTable::At(const Value& key) const {
    return AccessField(*this, GetField, {&key});
}

void ScriptTable::Put(const Value& key, const Value& value) const {
    AccessField(*this, SetField, {&key, &value});
}

ScriptFunction ScriptTable::FindFunction(std::string_view key) const {
    return OrEmpty<ScriptFunction>(At(ToValue(key)));
}

ScriptTable ScriptTable::FindTable(std::string_view key) const {
    return OrEmpty<ScriptTable>(At(ToValue(key)));
}

Value::List ScriptTable::Sequence() const {
    return WithTable(*this, [](LuaHost& host, lua_State* lua) {
        Value::List elements;
        // Stops at the first nil: with values at 1, 2 and 4 it gives two elements.
        for (int index = 1; lua_rawgeti(lua, -1, index), !lua_isnil(lua, -1); ++index) {
            elements.push_back(host.Read(lua, -1));
            lua_pop(lua, 1);
        }
        return elements;
    });
}

Value::Map ScriptTable::Pairs() const {
    return WithTable(*this, [](LuaHost& host, lua_State* lua) {
        Value::Map pairs;
        // lua_next continues from the key on top, so each step pops the value alone.
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1))
            pairs.emplace_back(host.Read(lua, -2), host.Read(lua, -1));
        return pairs;
    });
}

bool ScriptTable::IsSequence() const {
    return WithTable(*this, [](LuaHost&, lua_State* lua) {
        double count = 0, largest = 0;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            // lua_tonumber would also accept the string "3", which is a different key from the
            // number 3.
            if (lua_type(lua, -2) != LUA_TNUMBER) continue;
            const double key = lua_tonumber(lua, -2);
            if (key < 1 || key != std::floor(key)) continue;
            ++count;
            largest = std::max(largest, key);
        }
        // Keys are distinct, so there is no gap exactly when their count equals the largest: 1, 2,
        // 3 gives 3 and 3, but 1, 2, 5 gives 3 and 5. A table without such keys passes with 0 and
        // 0.
        return count == largest;
    });
}

namespace Detail {

ScriptCall::ScriptCall(const ScriptFunction& function) : host_(*function.Anchor()->host), base_(host_.Enter()) {
    if (!host_.IsOutermost()) host_.PushErrorHandler();
    PushReference(function);
}

ScriptCall::~ScriptCall() {
    host_.Leave(base_);
}

void ScriptCall::PushNumber(double number) {
    lua_pushnumber(host_.Main(), number);
}

void ScriptCall::PushText(std::string_view text) {
    // Copying text into Lua allocates and may raise, hence the protection. An empty view may hold
    // a null pointer, which the literal replaces.
    host_.Protect([&] { lua_pushlstring(host_.Main(), text.empty() ? "" : text.data(), text.size()); });
}

void ScriptCall::PushReference(const ScriptRef& reference) {
    host_.Push(host_.Main(), reference);
}

void ScriptCall::PushValue(const Value& value) {
    host_.Protect([&] { host_.Push(host_.Main(), value); });
}

void ScriptCall::Run() {
    host_.Call(HandlerIndex(host_, base_), 0);
}

Value::List ScriptCall::RunForResults() {
    const int handler = HandlerIndex(host_, base_);
    host_.Call(handler, LUA_MULTRET);
    Value::List results;
    // The results replace the function and its arguments above the handler: with the handler at 4
    // and the top at 6, they are at 5 and 6.
    for (int index = handler + 1; index <= lua_gettop(host_.Main()); ++index)
        results.push_back(host_.Read(host_.Main(), index));
    return results;
}

}  // namespace Detail

}  // namespace Engine
