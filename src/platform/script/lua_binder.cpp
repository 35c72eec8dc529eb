#include "platform/script/lua_binder.h"

#include "platform/binding/class_info.h"
#include "platform/binding/view.h"
#include "platform/text/strings.h"

namespace Engine::Detail {

namespace {

// Every C function here has the host as its first upvalue and its class or method as its second.
LuaHost& HostOf(lua_State* lua) {
    return *static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

template <class Info>
const Info& SubjectOf(lua_State* lua) {
    return *static_cast<const Info*>(lua_touserdata(lua, lua_upvalueindex(2)));
}

void PushClosure(lua_State* lua, lua_CFunction function, LuaHost& host, const void* subject, int cacheIndex = 0) {
    lua_pushlightuserdata(lua, &host);
    lua_pushlightuserdata(lua, const_cast<void*>(subject));
    if (cacheIndex) lua_pushvalue(lua, cacheIndex);
    lua_pushcclosure(lua, function, cacheIndex ? 3 : 2);
}

/// The values on the Lua stack. Native ones are used where they lie; nothing is allocated for numbers.
class StackArguments {
public:
    StackArguments(LuaHost& host, lua_State* lua) : count_(lua_gettop(lua)) {
        if (count_ > Overload::kMaxParameters) throw Error("expected fewer arguments");
        for (size_t i = 0; i < count_; ++i) {
            const int index = static_cast<int>(i) + 1;
            const Value* boxed = LuaHost::Unbox(lua, index);
            values_[i] = boxed ? boxed : new (&copies_[copyCount_++].value) Value(host.Read(lua, index));
        }
    }
    ~StackArguments() {
        while (copyCount_ > 0) copies_[--copyCount_].value.~Value();
    }

    operator Overload::Arguments() const { return {values_, count_}; }

private:
    union Storage {
        Storage() {}
        ~Storage() {}
        Value value;
    };

    size_t count_, copyCount_ = 0;
    const Value* values_[Overload::kMaxParameters];
    Storage copies_[Overload::kMaxParameters];
};

class StackResults final : public Results {
public:
    StackResults(LuaHost& host, lua_State* lua) : host_(host), lua_(lua) {}

    void Add(const Value& result) override {
        host_.Push(lua_, result);
        ++count;
    }

    int count = 0;

private:
    LuaHost& host_;
    lua_State* lua_;
};

/// Calls the form that `choose` picks, with the whole Lua stack as its arguments.
template <class Member, class Choose>
int Dispatch(lua_State* lua, const Member& member, Choose choose) {
    LuaHost& host = HostOf(lua);
    const auto body = [&] {
        const NativeCall call(lua);
        if (!host.Main()) throw Error("the script state is closed");
        const StackArguments arguments(host, lua);
        StackResults results(host, lua);
        choose(arguments).Invoke(arguments, results);
        return results.count;
    };
    return Translated(host, lua, body, [&] { return member.owner->name + "." + member.name; });
}

int Invoke(lua_State* lua, const MethodInfo& method) {
    return Dispatch(
        lua, method, [&](Overload::Arguments arguments) -> auto& { return method.Resolve(arguments); });
}

/// Takes (self, key) or (self, key, value), as __index and __newindex do.
int Access(lua_State* lua, const PropertyInfo& property, const Overload& accessor) {
    lua_remove(lua, 2);
    if (property.isStatic) lua_remove(lua, 1);
    return Dispatch(
        lua, property, [&](Overload::Arguments arguments) -> auto& {
            if (!accessor) throw Error("it can only be read");
            if (!accessor.Fits(arguments)) throw Error(accessor.Mismatch(arguments, property.isStatic ? 0 : 1));
            return accessor;
        });
}

int CallMethod(lua_State* lua) {
    return Invoke(lua, SubjectOf<MethodInfo>(lua));
}

/// Tries the short cut of the method's first form; whatever does not fit it exactly goes the usual way.
int CallMethodDirectly(lua_State* lua) {
    const MethodInfo& method = SubjectOf<MethodInfo>(lua);
    const Overload& form = method.overloads.front();
    const int count = static_cast<int>(form.parameters.size());
    const Value* first = lua_gettop(lua) == count ? LuaHost::Unbox(lua, 1) : nullptr;
    Object* object = first ? first->AsObject() : nullptr;
    if (!object) return CallMethod(lua);

    float numbers[Overload::kMaxParameters];
    for (int index = 2; index <= count; ++index) {
        if (lua_type(lua, index) != LUA_TNUMBER) return CallMethod(lua);
        numbers[index - 2] = static_cast<float>(lua_tonumber(lua, index));
    }
    try {
        const NativeCall call(lua);
        if (form.direct(form.callable, *object, numbers)) return 0;
    } catch (const std::exception& error) {
        HostOf(lua).PushError(lua, error, method.owner->name + "." + method.name);
    }
    return lua_gettop(lua) > count ? lua_error(lua) : CallMethod(lua);
}

/// Lua hands a unary operator a second operand.
int CallUnaryOperator(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMethod(lua);
}

int CallConstructor(lua_State* lua) {
    lua_remove(lua, 1);
    return CallMethod(lua);
}

/// The class of what is being indexed. An object's can change: a transform may be replaced by a derived one.
const ClassInfo& CurrentClass(lua_State* lua) {
    const Value* self = LuaHost::Unbox(lua, 1);
    const ClassInfo* info = self ? self->Class() : nullptr;
    return info ? *info : SubjectOf<ClassInfo>(lua);
}

/// Pushes what the key at index 2 names in `info`: a function, a property as light userdata, a constant, or nil.
void PushMember(lua_State* lua, const ClassInfo& info) {
    if (lua_type(lua, 2) != LUA_TSTRING) return lua_pushnil(lua);
    const std::string_view name(lua_tostring(lua, 2), lua_objlen(lua, 2));
    if (const PropertyInfo* property = info.FindProperty(name, kScripts))
        return lua_pushlightuserdata(lua, const_cast<PropertyInfo*>(property));
    if (const MethodInfo* method = info.FindMethod(name)) {
        return PushClosure(lua, method->overloads.front().direct ? CallMethodDirectly : CallMethod, HostOf(lua),
                           method);
    }
    for (const auto& [constant, number] : info.enumerators) {
        if (constant == name) return lua_pushinteger(lua, number);
    }
    lua_pushnil(lua);
}

/// As PushMember, through the cache in the third upvalue. Raises when there is no such member.
void PushCachedMember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(3));
    if (!lua_isnil(lua, -1)) return;
    lua_pop(lua, 1);

    PushMember(lua, SubjectOf<ClassInfo>(lua));
    if (!lua_isnil(lua, -1)) {
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, -2);
        return lua_rawset(lua, lua_upvalueindex(3));
    }
    lua_pop(lua, 1);
    const ClassInfo& info = CurrentClass(lua);
    PushMember(lua, info);
    if (!lua_isnil(lua, -1)) return;
    luaL_error(lua, "%s has no member '%s'", info.name.c_str(),
               lua_isstring(lua, 2) ? lua_tostring(lua, 2) : luaL_typename(lua, 2));
}

const PropertyInfo* PopProperty(lua_State* lua) {
    const auto* property = static_cast<const PropertyInfo*>(lua_touserdata(lua, -1));
    if (property) lua_pop(lua, 1);
    return property;
}

/// Takes (object, number) or (object, number, value): a position in the view that the class's indexer hands out.
int IndexByPosition(lua_State* lua) {
    const ClassInfo& info = CurrentClass(lua);
    const PropertyInfo* indexer = info.FindProperty(kIndexer, kScripts);
    if (!indexer) return luaL_error(lua, "%s has no member '%s'", info.name.c_str(), lua_tostring(lua, 2));
    LuaHost& host = HostOf(lua);
    const auto body = [&] {
        const NativeCall call(lua);
        if (!host.Main()) throw Error("the script state is closed");
        const StackArguments stack(host, lua);
        const Overload::Arguments arguments = stack;
        const Value view = indexer->getter.Call({arguments[0]});
        View& live = *Cast<View>(view.AsShared());
        if (arguments.size() == 3) {
            live.Put(*arguments[1], *arguments[2]);
            return 0;
        }
        host.Push(lua, live.At(*arguments[1]));
        return 1;
    };
    return Translated(host, lua, body, [&] { return info.name + "[" + lua_tostring(lua, 2) + "]"; });
}

int Index(lua_State* lua) {
    if (lua_type(lua, 2) == LUA_TNUMBER) return IndexByPosition(lua);
    PushCachedMember(lua);
    const PropertyInfo* property = PopProperty(lua);
    return property ? Access(lua, *property, property->getter) : 1;
}

int NewIndex(lua_State* lua) {
    if (lua_type(lua, 2) == LUA_TNUMBER) return IndexByPosition(lua);
    PushCachedMember(lua);
    if (const PropertyInfo* property = PopProperty(lua)) return Access(lua, *property, property->setter);
    return luaL_error(lua, "%s.%s cannot be assigned", CurrentClass(lua).name.c_str(), lua_tostring(lua, 2));
}

int ToText(lua_State* lua) {
    LuaHost& host = HostOf(lua);
    const auto body = [&] {
        host.Push(lua, Value::Of(host.Main() ? host.Read(lua, 1).ToText() : "null"));
        return 1;
    };
    return Translated(host, lua, body, [] { return "tostring"; });
}

/// Pushes a metatable that reaches the class's members; `getmetatable` shows scripts only the class's name.
void PushMemberMetatable(LuaHost& host, lua_State* lua, const ClassInfo& info) {
    lua_newtable(lua);
    lua_newtable(lua);
    const int cache = lua_gettop(lua);
    for (const auto& [event, function] :
         {luaL_Reg{"__index", Index}, {"__newindex", NewIndex}, {"__tostring", ToText}}) {
        PushClosure(lua, function, host, &info, cache);
        lua_setfield(lua, cache - 1, event);
    }
    lua_pop(lua, 1);
    lua_pushstring(lua, info.name.c_str());
    lua_setfield(lua, -2, "__metatable");
}

/// Replaces the table on top of the stack by its field `name`, a table that is made if it is missing.
void Descend(lua_State* lua, const std::string& name) {
    lua_pushstring(lua, name.c_str());
    lua_rawget(lua, -2);
    if (!lua_istable(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_pushstring(lua, name.c_str());
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

}  // namespace

void PushInstanceMetatable(LuaHost& host, lua_State* lua, const ClassInfo& info) {
    PushMemberMetatable(host, lua, info);
    for (const std::string_view event :
         {"__add", "__sub", "__mul", "__div", "__unm", "__eq", "__len", "__index", "__newindex"}) {
        const MethodInfo* method = info.FindMethod(event);
        if (!method) continue;
        PushClosure(lua, event == "__unm" || event == "__len" ? CallUnaryOperator : CallMethod, host, method);
        lua_setfield(lua, -2, event.data());
    }
}

void PublishClass(LuaHost& host, const ClassInfo& info) {
    const LuaHost::Scope scope(host);
    lua_State* lua = host.Main();
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    for (const auto& name : Strings::Split(info.name, '.')) Descend(lua, std::string(name));
    host.AddClassTable(info, lua, -1);

    PushMemberMetatable(host, lua, info);
    if (const MethodInfo* constructor = info.FindMethod("New")) {
        PushClosure(lua, CallConstructor, host, constructor);
        lua_setfield(lua, -2, "__call");
    }
    lua_setmetatable(lua, -2);
}

}  // namespace Engine::Detail
