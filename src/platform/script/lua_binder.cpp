#include "platform/script/lua_binder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/binding/class_info.h"
#include "platform/binding/view.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/embedded_files.h"
#include "platform/script/debug_guards.h"
#include "platform/text/strings.h"

namespace Engine::Detail {

namespace {

using Slot = DirectForm::Slot;
using Scalar = DirectForm::Scalar;

/// What every C function here knows, in the one full userdata that is its upvalue: the host, its class or method,
/// and a method's class that the script reached it through, or a property.
struct Closure {
    LuaHost* host;
    const void* subject;
    const void* detail;
};

const Closure& ClosureOf(lua_State* lua) {
    return *static_cast<const Closure*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

LuaHost& HostOf(lua_State* lua) {
    return *ClosureOf(lua).host;
}

template <class Info>
const Info& SubjectOf(lua_State* lua) {
    return *static_cast<const Info*>(ClosureOf(lua).subject);
}

/// A metatable's functions have, after their closure, the caches of the class's members: every member by name, the
/// values that compiled code may take from it as they are, and the getters and setters that it calls.
constexpr int kCaches = 4;
constexpr int kFirstCache = 2;
constexpr int kMembers = lua_upvalueindex(kFirstCache), kCompiledValues = lua_upvalueindex(kFirstCache + 1),
              kCompiledGetters = lua_upvalueindex(kFirstCache + 2),
              kCompiledSetters = lua_upvalueindex(kFirstCache + 3);

/// Reads or writes a property of the object at index 1, with the key, and the value to write, above it, in the way
/// that suits the accessor's shape: `self` is that object unboxed, or null where it is not one of ours. Gives the
/// number of results, or -1 having done nothing; then the usual way gives the same result or says what is wrong.
using OwnAccess = int (*)(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self);

/// The ways of a property, chosen once when it is first met. A writer takes the value after the object and `kKeys`
/// values that it passes over: the key that __newindex is given, or none.
OwnAccess OwnReader(const PropertyInfo& property);
template <int kKeys>
OwnAccess OwnWriter(const PropertyInfo& property);

/// The closure of a metatable's functions, which also knows the keys of the properties that they have met, by the
/// address of the interned string, with the ways to read and write each. Each key is pinned in the closure's own
/// table, its environment, so that no other value can take its address while it is known here.
struct ClassClosure {
    static constexpr size_t kMaxKnown = 8;

    struct Known {
        const PropertyInfo* property;
        OwnAccess read, write;
    };

    Closure closure;
    size_t knownCount = 0;
    const void* knownKeys[kMaxKnown] = {};
    Known known[kMaxKnown] = {};
};

ClassClosure& ClassClosureOf(lua_State* lua) {
    return *static_cast<ClassClosure*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// The closure of the __index or __newindex that runs on the object at index 1: the object's own, which its box
/// holds, or the upvalue's for what is not a box, such as a record or a class's table.
ClassClosure& ClassClosureFor(lua_State* lua, const LuaHost::Box* box) {
    return box ? *static_cast<ClassClosure*>(box->members) : ClassClosureOf(lua);
}

/// The property that the key at `index` names, when it is a string that the closure knows. A Lua without the address
/// of a string knows none. The address alone tells the key: while a string is pinned no other Lua value lies there,
/// and a light userdata, the one value that is an address and nothing more, is made by native code of its own
/// things, never of a string.
const ClassClosure::Known* KnownProperty(lua_State* lua, const ClassClosure& closure, int index) {
    const void* key = lua_topointer(lua, index);
    for (size_t i = 0; key && i < closure.knownCount; ++i) {
        if (closure.knownKeys[i] == key) return &closure.known[i];
    }
    return nullptr;
}

/// Remembers in the running function's closure that the string key at `index` names `property`, while there is room.
void RememberProperty(lua_State* lua, int index, const PropertyInfo& property) {
    ClassClosure& closure = ClassClosureOf(lua);
    const void* key = lua_topointer(lua, index);
    if (closure.knownCount == ClassClosure::kMaxKnown || !key || lua_type(lua, index) != LUA_TSTRING) return;
    lua_getfenv(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, index);
    lua_pushboolean(lua, 1);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    closure.knownKeys[closure.knownCount] = key;
    closure.known[closure.knownCount++] = {&property, OwnReader(property), OwnWriter<1>(property)};
}

int Index(lua_State* lua);

/// Takes a class's C __index, and forgets the keys that its closure knows, since the caches that gave them have been
/// emptied: each is met there again, so that the caches for compiled code are filled anew.
int ForgetKnownProperties(lua_State* lua) {
    if (lua_tocfunction(lua, 1) != Index || !lua_getupvalue(lua, 1, 1)) return 0;
    static_cast<ClassClosure*>(lua_touserdata(lua, -1))->knownCount = 0;
    lua_newtable(lua);
    lua_setfenv(lua, -2);
    return 0;
}

void PushClosure(lua_State* lua, lua_CFunction function, const Closure& closure) {
    new (lua_newuserdata(lua, sizeof(Closure))) Closure(closure);
    lua_pushcclosure(lua, function, 1);
}

/// Pushes the closure that a metatable's functions share, and gives it.
ClassClosure* PushClassClosure(lua_State* lua, LuaHost& host, const ClassInfo& info) {
    auto* closure = new (lua_newuserdata(lua, sizeof(ClassClosure))) ClassClosure{{&host, &info, nullptr}};
    lua_newtable(lua);
    lua_setfenv(lua, -2);
    return closure;
}

void PushMethodClosure(lua_State* lua, lua_CFunction function, LuaHost& host, const MethodInfo& method,
                       const ClassInfo& through) {
    PushClosure(lua, function, {&host, &method, &through});
}

/// The class of what is being indexed. An object's can change: a transform may be replaced by a derived one.
const ClassInfo& CurrentClass(lua_State* lua) {
    const Value* self = LuaHost::Unbox(lua, 1);
    const ClassInfo* info = self ? self->Class() : nullptr;
    return info ? *info : SubjectOf<ClassInfo>(lua);
}

/// The class that an error of a method names: the object's own, or else the class that the script went through.
const ClassInfo& MethodClass(lua_State* lua, const MethodInfo& method) {
    const ClassInfo& through = *static_cast<const ClassInfo*>(ClosureOf(lua).detail);
    const Value* self = method.isStatic ? nullptr : LuaHost::Unbox(lua, 1);
    const ClassInfo* own = self ? self->Class() : nullptr;
    return own && own->DerivesFrom(*method.owner) ? *own : through;
}

/// The view or event that a method of its own class is called on, once a member has handed it out; null for any
/// other self, which is named as any wrong self is.
const MemberView* HandedOutView(lua_State* lua, const MethodInfo& method) {
    const Value* self = method.isStatic ? nullptr : LuaHost::Unbox(lua, 1);
    const auto* view = self ? Cast<MemberView>(self->AsShared()) : nullptr;
    const ClassInfo* own = view ? self->Class() : nullptr;
    return own && own->DerivesFrom(*method.owner) && !view->Origin().empty() ? view : nullptr;
}

/// A view's or an event's own methods are named as the member that the script got it from.
std::string MethodName(lua_State* lua, const MethodInfo& method) {
    if (const MemberView* view = HandedOutView(lua, method)) return view->Origin();
    return MethodClass(lua, method).name + "." + method.name;
}

/// A static property's class is the one whose table the script indexed.
const ClassInfo& PropertyClass(lua_State* lua, const PropertyInfo& property) {
    return property.isStatic ? SubjectOf<ClassInfo>(lua) : CurrentClass(lua);
}

std::string PropertyName(lua_State* lua, const PropertyInfo& property) {
    return PropertyClass(lua, property).name + "." + property.name;
}

/// Reads one argument that a short cut takes as `kSlot`; false for anything else at `index`.
template <Slot kSlot>
[[gnu::always_inline]] inline bool ReadSlot(lua_State* lua, int index, Scalar& argument) {
    if constexpr (kSlot == Slot::Number) {
        if (lua_type(lua, index) != LUA_TNUMBER) return false;
        argument.number = lua_tonumber(lua, index);
    } else if constexpr (kSlot == Slot::Boolean) {
        if (lua_type(lua, index) != LUA_TBOOLEAN) return false;
        argument.flag = lua_toboolean(lua, index) != 0;
    } else if constexpr (kSlot == Slot::Text) {
        if (lua_type(lua, index) != LUA_TSTRING) return false;
        argument.text.data = lua_tolstring(lua, index, &argument.text.size);
    } else {
        argument.reference = LuaHost::Unbox(lua, index);
        if (!argument.reference) return false;
    }
    return true;
}

/// Reads what the form takes from `first` to the top of the stack; false when the stack holds anything else.
bool ReadDirectly(lua_State* lua, const DirectForm& form, int first, Scalar* arguments) {
    if (lua_gettop(lua) != first - 1 + form.parameterCount) return false;
    for (int i = 0; i < form.parameterCount; ++i) {
        const int index = first + i;
        Scalar& argument = arguments[i];
        bool read = false;
        switch (form.parameters[i]) {
            case Slot::Number: read = ReadSlot<Slot::Number>(lua, index, argument); break;
            case Slot::Boolean: read = ReadSlot<Slot::Boolean>(lua, index, argument); break;
            case Slot::Text: read = ReadSlot<Slot::Text>(lua, index, argument); break;
            case Slot::Reference: read = ReadSlot<Slot::Reference>(lua, index, argument); break;
        }
        if (!read) return false;
    }
    return true;
}

void PushDirectResults(lua_State* lua, LuaHost& host, const DirectForm& form, const DirectForm::Out& out) {
    for (int i = 0; i < form.resultCount; ++i) {
        const Scalar& result = out.values[i];
        switch (form.results[i]) {
            case Slot::Number: lua_pushnumber(lua, result.number); break;
            case Slot::Boolean: lua_pushboolean(lua, result.flag); break;
            case Slot::Reference: host.PushRecord(lua, *form.recordResult, out.record); break;
            default: lua_pushlstring(lua, result.text.data, result.text.size);
        }
    }
}

/// Whether a form takes an instance first.
bool TakesSelf(const DirectForm& form) {
    return form.parameterCount > 0 && form.parameters[0] == Slot::Reference;
}

/// The instance that a form's call is on, when it takes one first.
const Value* SelfOf(const DirectForm& form, const Scalar* arguments) {
    return TakesSelf(form) ? arguments[0].reference : nullptr;
}

/// Calls the form's short cut when `read` finds on the stack, from `first` on, exactly what it takes. Gives the number
/// of results, or -1 having done nothing; then the usual way gives the same result or says what is wrong.
template <class Context, class Read = decltype(&ReadDirectly)>
int CallDirectly(lua_State* lua, LuaHost& host, const Overload& form, int first, Context context,
                 Read read = ReadDirectly) {
    Scalar arguments[DirectForm::kMaxParameters];
    if (!form.direct || !read(lua, *form.direct, first, arguments) || !host.Main()) return -1;
    const auto body = [&] {
        const NativeCall call(lua);
        DirectForm::Out out;
        {
            // As in a call from compiled code, a form that claims to call no scripts raises should it reach them.
            const LuaHost::Untouchable untouchable(host, form.CallsNoScriptsOn(SelfOf(*form.direct, arguments)));
            if (!form.direct->call(form.callable, arguments, out)) return -1;
        }
        PushDirectResults(lua, host, *form.direct, out);
        return static_cast<int>(form.direct->resultCount);
    };
    return Translated(host, lua, body, context);
}

/// The values on the Lua stack. Native ones are used where they lie; nothing is allocated for numbers.
class StackArguments {
public:
    StackArguments(LuaHost& host, lua_State* lua) : count_(lua_gettop(lua)) {
        if (count_ > Overload::kMaxParameters) throw Error("expected fewer arguments");
        for (size_t i = 0; i < count_; ++i) {
            const int index = static_cast<int>(i) + 1;
            const Value* boxed = LuaHost::Unbox(lua, index);
            values_[i] = boxed ? boxed : new (&copies_[copyCount_++].value) Value(host.ReadArgument(lua, index));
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

/// Pushes the results; a view or an event among them is named by `context()`, the member that hands it out.
template <class Context>
class StackResults final : public Results {
public:
    StackResults(LuaHost& host, lua_State* lua, const Context& context) : host_(host), lua_(lua), context_(context) {}

    void Add(const Value& result) override {
        if (auto* view = Cast<MemberView>(result.AsShared()); view && view->Origin().empty())
            view->NameOrigin(context_());
        host_.Push(lua_, result);
        ++count;
    }

    int count = 0;

private:
    LuaHost& host_;
    lua_State* lua_;
    const Context& context_;
};

/// Calls the form that `choose` picks, with the whole Lua stack as its arguments.
template <class Choose, class Context>
int Dispatch(lua_State* lua, Choose choose, Context context) {
    LuaHost& host = HostOf(lua);
    const auto body = [&] {
        const NativeCall call(lua);
        if (!host.Main()) throw Error("the script state is closed");
        const StackArguments arguments(host, lua);
        StackResults results(host, lua, context);
        choose(arguments).Invoke(arguments, results);
        return results.count;
    };
    return Translated(host, lua, body, context);
}

/// Takes (self, key) or (self, key, value), as __index and __newindex do.
int Access(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Overload& accessor) {
    lua_remove(lua, 2);
    if (property.isStatic) lua_remove(lua, 1);
    const auto context = [&] { return PropertyName(lua, property); };
    if (const int count = CallDirectly(lua, host, accessor, 1, context); count >= 0) return count;
    return Dispatch(
        lua,
        [&](Overload::Arguments arguments) -> auto& {
            if (!accessor) throw Error("it can only be read");
            if (!accessor.Fits(arguments)) {
                throw Error(accessor.Mismatch(arguments, property.isStatic ? 0 : 1, PropertyClass(lua, property).name));
            }
            return accessor;
        },
        context);
}

/// A method does no search when the short cut of one of its forms fits.
int CallMethod(lua_State* lua) {
    const Closure& closure = ClosureOf(lua);
    const auto& method = *static_cast<const MethodInfo*>(closure.subject);
    const auto context = [&] { return MethodName(lua, method); };
    for (const Overload& form : method.overloads) {
        if (const int count = CallDirectly(lua, *closure.host, form, 1, context); count >= 0) return count;
    }
    return Dispatch(
        lua,
        [&](Overload::Arguments arguments) -> auto& {
            return method.Resolve(arguments, MethodClass(lua, method).name);
        },
        context);
}

/// Pushes what a form's entry gave: `kCount` numbers, or one flag.
template <size_t kCount, bool kFlag>
void PushEntryResults(lua_State* lua, const double* results) {
    if constexpr (kFlag) {
        lua_pushboolean(lua, results[0] != 0);
    } else {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (lua_pushnumber(lua, results[I]), ...);
        }
        (std::make_index_sequence<kCount>());
    }
}

/// Reads the number, or the flag as 1 or 0, that a shape of `kKind` takes at `index`; false for anything else.
template <Slot kKind>
[[gnu::always_inline]] inline bool ReadEntryArgument(lua_State* lua, int index, double& argument) {
    Scalar read;
    if (!ReadSlot<kKind>(lua, index, read)) return false;
    if constexpr (kKind == Slot::Boolean) {
        argument = read.flag ? 1 : 0;
    } else {
        argument = read.number;
    }
    return true;
}

/// Calls the form through its entry on `self` (with `kSelf`, else none) when the stack holds from `first` on
/// `kCount` numbers or flags (`kKind`): the shape that its C function was chosen for, read as it lies. Gives the
/// number of results, or -1 having done nothing; then the usual way gives the same result or says what is wrong.
template <bool kSelf, Slot kKind, size_t kCount, size_t kResults, bool kFlag, class Context>
int CallEntry(lua_State* lua, LuaHost& host, const Overload& form, const Value* self, int first,
              const Context& context) {
    if (kSelf && !self) return -1;
    double arguments[kCount + 1];
    const bool read = [&]<size_t... I>(std::index_sequence<I...>) {
        return (ReadEntryArgument<kKind>(lua, first + static_cast<int>(I), arguments[I]) && ...);
    }
    (std::make_index_sequence<kCount>());
    if (!read || !host.Main()) return -1;
    double results[kResults + 1];
    const auto call = [&]() -> int {
        const NativeCall caller(lua);
        // As in a call from compiled code, a form that claims to call no scripts raises should it reach them.
        const LuaHost::Untouchable untouchable(host, form.CallsNoScriptsOn(self));
        return form.direct->entry(form.callable, self, arguments, results);
    };
    if (!Translated(host, lua, call, context)) return -1;
    PushEntryResults<kResults, kFlag>(lua, results);
    return static_cast<int>(kResults);
}

/// The C function of a method whose first form has an entry of this shape: it takes exactly what the form takes, and
/// leaves anything else to CallMethod, which tries every form and says what is wrong.
template <bool kSelf, Slot kKind, size_t kCount, size_t kResults, bool kFlag>
int CallShapedMethod(lua_State* lua) {
    const Closure& closure = ClosureOf(lua);
    const auto& method = *static_cast<const MethodInfo*>(closure.subject);
    if (lua_gettop(lua) != static_cast<int>(kSelf + kCount)) return CallMethod(lua);
    const auto context = [&] { return MethodName(lua, method); };
    // The object is known as compiled calls know it, from the live boxes: that takes no call into Lua for the size of
    // the userdata. Anything else is left to CallMethod, which names what is wrong.
    const Value* self = kSelf ? closure.host->UnboxContents(lua_touserdata(lua, 1)) : nullptr;
    const int count = CallEntry<kSelf, kKind, kCount, kResults, kFlag>(lua, *closure.host, method.overloads.front(),
                                                                       self, 1 + kSelf, context);
    return count >= 0 ? count : CallMethod(lua);
}

/// The shapes that have a C function of their own: an object or not, then up to this many numbers or one flag; up to
/// this many numbers back, or one flag.
constexpr size_t kMaxShapedNumbers = 4;
constexpr size_t kResultShapes = DirectForm::kMaxResults + 2;  ///< 0 to 4 numbers, then a flag.

/// What the C function of each shape of results gives: its count of results, and whether that is one flag.
template <size_t kShape>
constexpr bool kGivesFlag = kShape == kResultShapes - 1;
template <size_t kShape>
constexpr size_t kResultsOf = kGivesFlag<kShape> ? 1 : kShape;

template <bool kSelf, Slot kKind, size_t kCount, size_t... Shapes>
constexpr std::array<lua_CFunction, kResultShapes> ShapedForResults(std::index_sequence<Shapes...>) {
    return {&CallShapedMethod<kSelf, kKind, kCount, kResultsOf<Shapes>, kGivesFlag<Shapes>>...};
}

template <bool kSelf, size_t... Numbers>
constexpr auto ShapedForNumbers(std::index_sequence<Numbers...>) {
    return std::array{ShapedForResults<kSelf, Slot::Number, Numbers>(std::make_index_sequence<kResultShapes>())...};
}

/// The index of a form's results among the shapes, or none.
std::optional<size_t> ResultShape(const DirectForm& form) {
    const Slot* end = form.results + form.resultCount;
    if (std::find(form.results, end, Slot::Boolean) == end) return form.resultCount;
    if (form.resultCount == 1) return kResultShapes - 1;
    return std::nullopt;
}

/// The C function for a method, chosen when it is made: one of its first form's shape where there is one.
lua_CFunction MethodFunction(const MethodInfo& method) {
    static constexpr std::array kShaped = {ShapedForNumbers<false>(std::make_index_sequence<kMaxShapedNumbers + 1>()),
                                           ShapedForNumbers<true>(std::make_index_sequence<kMaxShapedNumbers + 1>())};
    static constexpr std::array kShapedFlag = {
        ShapedForResults<false, Slot::Boolean, 1>(std::make_index_sequence<kResultShapes>()),
        ShapedForResults<true, Slot::Boolean, 1>(std::make_index_sequence<kResultShapes>())};
    if (method.overloads.empty() || !method.overloads.front().direct) return CallMethod;
    const DirectForm& form = *method.overloads.front().direct;
    const bool self = TakesSelf(form);
    const Slot* arguments = form.parameters + self;
    const auto count = static_cast<size_t>(form.parameterCount - self);
    const std::optional<size_t> results = ResultShape(form);
    if (!form.entry || !results) return CallMethod;
    if (count == 1 && arguments[0] == Slot::Boolean) return kShapedFlag[self][*results];
    const bool numbers = std::all_of(arguments, arguments + count, [](Slot slot) { return slot == Slot::Number; });
    return numbers && count <= kMaxShapedNumbers ? kShaped[self][count][*results] : CallMethod;
}

/// Raises the error that a call from compiled code held, as the member's own call would have: `name()` names it.
template <class Name>
int RaiseHeld(lua_State* lua, const Name& name) {
    LuaHost& host = HostOf(lua);
    const std::exception_ptr held = host.TakeHeldError();
    const auto rethrow = [&]() -> int {
        if (held) std::rethrow_exception(held);
        throw Error("it failed");
    };
    return Translated(host, lua, rethrow, name);
}

int RaiseHeldError(lua_State* lua) {
    return RaiseHeld(lua, [&] { return MethodName(lua, SubjectOf<MethodInfo>(lua)); });
}

/// Script code hands over references and strings as pointers, and every other parameter, and a string's length, as a
/// number: a flag as 1 or 0.
constexpr int kMaxCompiledPointers = 3;
constexpr int kMaxCompiledNumbers = DirectForm::kMaxParameters;

int PointerCount(const DirectForm& form) {
    return static_cast<int>(std::count_if(form.parameters, form.parameters + form.parameterCount,
                                          [](Slot slot) { return slot == Slot::Reference || slot == Slot::Text; }));
}

/// What the Lua function that calls a form through the FFI keeps in a block of its own: whom it calls, how the last
/// call went, and where the results after the first come. The script declares it as `CompiledSiteDeclaration()`
/// says, and checks its layout against this one's.
struct CompiledSite {
    LuaHost* host;
    const Overload* form;
    int status;
    double results[DirectForm::kMaxResults];
};

std::string CompiledSiteDeclaration() {
    return fmt::format("struct {{ const void* host; const void* form; int status; double results[{}]; }}",
                       DirectForm::kMaxResults);
}

/// Reads what script code hands over into the form's first `count` arguments; false for a reference that is none of
/// the host's live boxes.
bool ReadCompiledArguments(const LuaHost& host, const DirectForm& direct, int count, const void* const* pointers,
                           const double* numbers, Scalar* arguments) {
    for (int i = 0; i < count; ++i) {
        switch (direct.parameters[i]) {
            case Slot::Number: arguments[i].number = *numbers++; break;
            case Slot::Boolean: arguments[i].flag = *numbers++ != 0; break;
            case Slot::Text:
                arguments[i].text = {static_cast<const char*>(*pointers++), static_cast<size_t>(*numbers++)};
                break;
            case Slot::Reference:
                arguments[i].reference = host.UnboxContents(*pointers++);
                if (!arguments[i].reference) return false;
                break;
        }
    }
    return true;
}

/// The statuses of a call from script code: done; not done, for arguments that the form does not take as they are;
/// raised, and the host then holds the error.
enum CompiledStatus : int { kDone = 0, kNotDone = 1, kRaised = 2 };

/// Calls the site's form with what script code handed over, and sets the site's status. A form with an entry takes the
/// numbers as they are handed over, after its object where it has one, and gives its results where the site keeps them.
CompiledStatus CallFromCompiledCode(CompiledSite& site, const void* const* pointers, const double* numbers) noexcept {
    const DirectForm& direct = *site.form->direct;
    Scalar arguments[DirectForm::kMaxParameters];
    const int read = direct.entry ? static_cast<int>(TakesSelf(direct)) : direct.parameterCount;
    if (!ReadCompiledArguments(*site.host, direct, read, pointers, numbers, arguments) || !site.host->Main() ||
        !site.form->CallsNoScriptsOn(SelfOf(direct, arguments))) {
        return kNotDone;
    }
    try {
        const LuaHost::Untouchable untouchable(*site.host);
        // The Lua thread's stack is not to be read while compiled code calls.
        const NativeCall noCaller(nullptr);
        if (direct.entry) {
            const bool done = direct.entry(site.form->callable, SelfOf(direct, arguments), numbers, site.results);
            return done ? kDone : kNotDone;
        }
        DirectForm::Out out;
        if (!direct.call(site.form->callable, arguments, out)) return kNotDone;
        for (int i = 0; i < direct.resultCount; ++i) {
            site.results[i] = direct.results[i] == Slot::Boolean ? out.values[i].flag : out.values[i].number;
        }
        return kDone;
    } catch (...) {
        site.host->HoldError(std::current_exception());
        return kRaised;
    }
}

template <class Type, size_t>
using Repeated = Type;

/// The entries that script code calls through the FFI, one for each count of pointers and numbers, so that a call
/// converts no more arguments than its form takes: the interpreter converts each one by itself.
template <class Pointers, class Numbers>
struct CompiledEntry;

template <size_t... P, size_t... N>
struct CompiledEntry<std::index_sequence<P...>, std::index_sequence<N...>> {
    /// Gives the first result, a flag as 1 or 0, or 0 without results, and NaN when it is not done or refused; the
    /// script reads the status only then, for a result may be NaN too, and only where no interrupter runs.
    static double Call(CompiledSite* site, Repeated<const void*, P>... pointers,
                       Repeated<double, N>... numbers) noexcept {
        // The site keeps the outcome of a call until the script has read it, and an interrupter that runs in between
        // could call through the same site or hold another error: its calls are refused, leaving the site as it is,
        // and go to the C function, which keeps nothing.
        if (*site->host->Interrupters() > 0) return std::numeric_limits<double>::quiet_NaN();
        const void* const pointerList[] = {pointers..., nullptr};
        const double numberList[] = {numbers..., 0};
        site->status = CallFromCompiledCode(*site, pointerList, numberList);
        if (site->status != kDone) return std::numeric_limits<double>::quiet_NaN();
        return site->form->direct->resultCount ? site->results[0] : 0;
    }

    /// Call's type as the script declares it to the FFI: the site's block as an address, the pointers, the numbers.
    static std::string Declaration() {
        std::string declaration = "double (*)(void*";
        ((declaration += ", const void*", void(P)), ...);
        ((declaration += ", double", void(N)), ...);
        return declaration + ")";
    }
};

/// Pushes the entry that takes `Pointers` pointers and `Numbers` numbers: its address, and its type as the script
/// declares it.
template <class Pointers, class Numbers>
void PushCompiledEntry(lua_State* lua) {
    using Entry = CompiledEntry<Pointers, Numbers>;
    lua_createtable(lua, 0, 2);
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(&Entry::Call));
    lua_setfield(lua, -2, "address");
    const std::string declaration = Entry::Declaration();
    lua_pushlstring(lua, declaration.data(), declaration.size());
    lua_setfield(lua, -2, "declaration");
}

/// Pushes `entries[pointers][numbers]`, the entry for every count of each.
template <size_t... Pointers>
void PushCompiledEntries(lua_State* lua, std::index_sequence<Pointers...>) {
    lua_createtable(lua, sizeof...(Pointers), 1);
    const auto pushRow = [&]<size_t P, size_t... N>(std::integral_constant<size_t, P>, std::index_sequence<N...>) {
        lua_createtable(lua, sizeof...(N), 1);
        ((PushCompiledEntry<std::make_index_sequence<P>, std::make_index_sequence<N>>(lua),
          lua_rawseti(lua, -2, static_cast<int>(N))),
         ...);
        lua_rawseti(lua, -2, static_cast<int>(P));
    };
    (pushRow(std::integral_constant<size_t, Pointers>(), std::make_index_sequence<kMaxCompiledNumbers + 1>()), ...);
}

constexpr char kSlotLetters[] = {'N', 'B', 'T', 'R'};  ///< Of each Slot, in its order.

void SetField(lua_State* lua, const char* name, lua_Integer number) {
    lua_pushinteger(lua, number);
    lua_setfield(lua, -2, name);
}

void SetField(lua_State* lua, const char* name, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
    lua_setfield(lua, -2, name);
}

void SetField(lua_State* lua, const char* name, Slot slot) {
    SetField(lua, name, std::string_view(&kSlotLetters[static_cast<int>(slot)], 1));
}

LuaHost& NotedHost(lua_State* lua) {
    return *static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// Logs a script's error that nobody handled, (message, stack), as every other one is.
int ReportScriptError(lua_State* lua) {
    const std::string message = luaL_checkstring(lua, 1);
    const std::string stack = luaL_checkstring(lua, 2);
    Debug::LogException(ScriptError(message, stack));
    return 0;
}

const char kHookedHostKey = 0;

/// Counts the host's interrupters for as long as it lives, also when an error passes.
class Interrupter {
public:
    explicit Interrupter(LuaHost& host) : host_(host) { host_.NoteInterrupting(true); }
    ~Interrupter() { host_.NoteInterrupting(false); }
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;

private:
    LuaHost& host_;
};

/// Calls (run, ...) as a script's function that interrupts another: counted among the host's interrupters for as
/// long as it runs, however it ends.
int CallInterrupting(lua_State* lua) {
    luaL_checkany(lua, 1);
    const Interrupter interrupter(NotedHost(lua));
    lua_call(lua, lua_gettop(lua) - 1, 0);
    return 0;
}

/// Runs the debug library's hook, and with it the script's hook function, as an interrupter. The script's function is
/// called from C as the debug library calls it, so that the levels that it names are the same.
void RunScriptHook(lua_State* lua, lua_Debug* event) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kHookedHostKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    auto* host = static_cast<LuaHost*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    // A script that took the host's key out of the registry has lost its hook.
    if (!host) return;
    const Interrupter interrupter(*host);
    host->ScriptHook()(lua, event);
}

/// After a script has set its hook, puts the binder's in front of the debug library's; the mask and count stay.
int GuardScriptHook(lua_State* lua) {
    const lua_Hook hook = lua_gethook(lua);
    if (hook == nullptr || hook == RunScriptHook) return 0;
    NotedHost(lua).KeepScriptHook(hook);
    lua_sethook(lua, RunScriptHook, lua_gethookmask(lua), lua_gethookcount(lua));
    return 0;
}

const char kNextStepKey = 0;

/// The hook that was set when a step's work took its place: set again before the work runs.
struct SetAsideHook {
    lua_Hook hook;
    int mask, count;
};

/// Sets the hook that was set aside again, and runs the work kept in its environment, protected.
void RunNextStep(lua_State* lua, lua_Debug*) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kNextStepKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    const auto* aside = static_cast<const SetAsideHook*>(lua_touserdata(lua, -1));
    // A script that took the key out of the registry has lost the hook that was set aside.
    if (!aside) {
        lua_pop(lua, 1);
        lua_sethook(lua, nullptr, 0, 0);
        return;
    }
    lua_sethook(lua, aside->hook, aside->mask, aside->count);
    lua_getfenv(lua, -1);
    lua_rawgeti(lua, -1, 1);
    if (lua_pcall(lua, 0, 0, 0) != 0) lua_pop(lua, 1);
    lua_pop(lua, 2);
}

/// Runs the function (work) at the script's next step, where the JIT is done with whatever it was doing, in place of
/// the hook for that step: once, however often it is asked before then.
int CallAtNextStep(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    if (lua_gethook(lua) == RunNextStep) return 0;
    lua_pushlightuserdata(lua, const_cast<char*>(&kNextStepKey));
    new (lua_newuserdata(lua, sizeof(SetAsideHook)))
        SetAsideHook{lua_gethook(lua), lua_gethookmask(lua), lua_gethookcount(lua)};
    lua_createtable(lua, 1, 0);
    lua_pushvalue(lua, 1);
    lua_rawseti(lua, -2, 1);
    lua_setfenv(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    lua_sethook(lua, RunNextStep, LUA_MASKCOUNT, 1);
    return 0;
}

/// Whether the hook that is set is the binder's, which runs the script's.
int IsScriptHookGuarded(lua_State* lua) {
    lua_pushboolean(lua, lua_gethook(lua) == RunScriptHook);
    return 1;
}

/// Pushes what the compiled calls' script takes of this side: every layout and number that it uses.
void PushCompiledCallsInterface(LuaHost& host, lua_State* lua) {
    lua_newtable(lua);
    SetField(lua, "site", CompiledSiteDeclaration());
    lua_newtable(lua);
    SetField(lua, "size", sizeof(CompiledSite));
    SetField(lua, "host", offsetof(CompiledSite, host));
    SetField(lua, "form", offsetof(CompiledSite, form));
    SetField(lua, "status", offsetof(CompiledSite, status));
    SetField(lua, "results", offsetof(CompiledSite, results));
    lua_setfield(lua, -2, "siteLayout");
    lua_newtable(lua);
    SetField(lua, "done", kDone);
    SetField(lua, "raised", kRaised);
    lua_setfield(lua, -2, "status");
    lua_newtable(lua);
    SetField(lua, "number", Slot::Number);
    SetField(lua, "boolean", Slot::Boolean);
    SetField(lua, "text", Slot::Text);
    SetField(lua, "reference", Slot::Reference);
    lua_setfield(lua, -2, "slots");
    PushCompiledEntries(lua, std::make_index_sequence<kMaxCompiledPointers + 1>());
    lua_setfield(lua, -2, "entries");
    lua_pushcfunction(lua, ForgetKnownProperties);
    lua_setfield(lua, -2, "forgetKeys");
    PushOwnUpvalueFunctions(lua);
    for (const char* name : {"getupvalue", "setupvalue", "upvaluejoin"}) {
        lua_getfield(lua, -1, name);
        lua_setfield(lua, -3, name);
    }
    lua_pop(lua, 1);
    lua_pushcfunction(lua, ReportScriptError);
    lua_setfield(lua, -2, "reportError");
    static_assert(std::is_same_v<decltype(host.Interrupters()), const int*>, "the script reads the count as an int");
    lua_pushlightuserdata(lua, const_cast<int*>(host.Interrupters()));
    lua_setfield(lua, -2, "interrupters");
    SetField(lua, "interruptersType", "const int*");
    lua_pushcfunction(lua, CallAtNextStep);
    lua_setfield(lua, -2, "atNextStep");
    for (const auto& [name, note] : {luaL_Reg{"interrupting", CallInterrupting},
                                     {"guardHook", GuardScriptHook},
                                     {"isGuarded", IsScriptHookGuarded}}) {
        lua_pushlightuserdata(lua, &host);
        lua_pushcclosure(lua, note, 1);
        lua_setfield(lua, -2, name);
    }
    lua_pushlightuserdata(lua, const_cast<char*>(&kHookedHostKey));
    lua_pushlightuserdata(lua, &host);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

const char kCompiledCallsKey = 0;
constexpr std::string_view kCompiledCallsScript = "engine/compiled_calls.lua";

void PushSlotLetters(lua_State* lua, const Slot* slots, size_t count) {
    std::string letters;
    for (size_t i = 0; i < count; ++i) letters += kSlotLetters[static_cast<int>(slots[i])];
    lua_pushlstring(lua, letters.data(), letters.size());
}

/// Pushes the field of the compiled calls' table, or nil where there are none: without the JIT, or in a state of the C
/// functions alone.
void PushCompiled(lua_State* lua, const char* field) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kCompiledCallsKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (lua_isnil(lua, -1)) return;
    lua_getfield(lua, -1, field);
    lua_remove(lua, -2);
}

/// Whether compiled code may call the form: it calls no scripts, and gives no strings nor records.
bool IsCompilable(const Overload& form) {
    if (!form.callsNoScripts || !form.direct || PointerCount(*form.direct) > kMaxCompiledPointers) return false;
    const Slot* results = form.direct->results;
    return std::none_of(results, results + form.direct->resultCount,
                        [](Slot slot) { return slot == Slot::Text || slot == Slot::Reference; });
}

/// Who calls the function that PutCompiledInFront makes: anyone, with any arguments, as a method's; or the class's
/// Lua __index and __newindex, with exactly the form's parameters, as an accessor's.
enum class Callers { Any, Exact };

/// Puts in place of the function on top of the stack a Lua function that calls the form through the FFI and hands
/// what it does not take to the one it replaces; `raise`, a closure over the host, `second` and `third`, raises the
/// error that a call held. False, leaving the function, for a form that compiled code may not call, and while the
/// JIT is off or missing.
bool PutCompiledInFront(lua_State* lua, LuaHost& host, const Overload& form, Callers callers, lua_CFunction raise,
                        const void* second, const void* third) {
    if (!IsCompilable(form)) return false;
    const int slow = lua_gettop(lua);
    PushCompiled(lua, "call");
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        return false;
    }
    PushSlotLetters(lua, form.direct->parameters, form.direct->parameterCount);
    PushSlotLetters(lua, form.direct->results, form.direct->resultCount);
    lua_pushlightuserdata(lua, &host);
    lua_pushlightuserdata(lua, const_cast<Overload*>(&form));
    lua_pushvalue(lua, slow);
    PushClosure(lua, raise, {&host, second, third});
    if (lua_pcall(lua, 6, 2, 0) != 0 || lua_isnil(lua, -1)) {
        lua_settop(lua, slow);
        return false;
    }
    callers == Callers::Exact ? lua_remove(lua, -2) : lua_pop(lua, 1);
    lua_replace(lua, slow);
    return true;
}

/// A method's C function, with a Lua function in front for each form that compiled code may call: the first form's
/// is called, and hands what it does not take to the next one's, and the last to the C function.
void PushMethod(lua_State* lua, LuaHost& host, const MethodInfo& method, const ClassInfo& through) {
    PushMethodClosure(lua, MethodFunction(method), host, method, through);
    for (auto form = method.overloads.rbegin(); form != method.overloads.rend(); ++form) {
        PutCompiledInFront(lua, host, *form, Callers::Any, RaiseHeldError, &method, &through);
    }
}

const PropertyInfo& PropertyOf(lua_State* lua) {
    return *static_cast<const PropertyInfo*>(ClosureOf(lua).detail);
}

int ReadOwnProperty(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self);

/// Takes (self), and reads the property as __index would.
int ReadProperty(lua_State* lua) {
    const Closure& closure = ClosureOf(lua);
    const auto& property = *static_cast<const PropertyInfo*>(closure.detail);
    const Value* self = LuaHost::Unbox(lua, 1);
    if (const int count = ReadOwnProperty(lua, *closure.host, property, self); count >= 0) return count;
    lua_settop(lua, 1);
    lua_pushnil(lua);
    return Access(lua, *closure.host, property, property.getter);
}

int RaiseHeldPropertyError(lua_State* lua) {
    return RaiseHeld(lua, [&] { return PropertyName(lua, PropertyOf(lua)); });
}

/// Takes (self, value), and sets the property as __newindex would.
int WriteProperty(lua_State* lua) {
    const Closure& closure = ClosureOf(lua);
    const auto& property = *static_cast<const PropertyInfo*>(closure.detail);
    const Value* self = LuaHost::Unbox(lua, 1);
    if (const int count = OwnWriter<0>(property)(lua, *closure.host, property, self); count >= 0) return count;
    lua_settop(lua, 2);
    lua_pushnil(lua);
    lua_insert(lua, 2);
    return Access(lua, *closure.host, property, property.setter);
}

/// Pushes the function that the Lua __index calls to read (`accessor` the getter) or __newindex to set (the setter)
/// the property of an object, or nil for a static property or a missing accessor: the Lua function of a form that
/// compiled code may call, and otherwise, as for a getter that makes a record, the C function alone, which takes the
/// object, and the value, with no key to match.
void PushCompiledAccessor(lua_State* lua, LuaHost& host, const ClassInfo& info, const PropertyInfo& property,
                          const Overload& accessor) {
    const bool reads = &accessor == &property.getter;
    if (property.isStatic || !accessor) return lua_pushnil(lua);
    PushClosure(lua, reads ? ReadProperty : WriteProperty, {&host, &info, &property});
    if (accessor.direct && accessor.direct->parameterCount == (reads ? 1 : 2))
        PutCompiledInFront(lua, host, accessor, Callers::Exact, RaiseHeldPropertyError, &info, &property);
}

/// Lua hands a unary operator a second operand.
int CallUnaryOperator(lua_State* lua) {
    lua_settop(lua, 1);
    return CallMethod(lua);
}

/// Lua hands the class table first; a script that calls the function itself may hand nothing, which leaves nothing to
/// remove.
int CallConstructor(lua_State* lua) {
    if (lua_gettop(lua) > 0) lua_remove(lua, 1);
    return CallMethod(lua);
}

/// Pushes what the key at index 2 names in `info`: a function, a property as light userdata, a constant, or nil.
void PushMember(lua_State* lua, const ClassInfo& info) {
    if (lua_type(lua, 2) != LUA_TSTRING) return lua_pushnil(lua);
    const std::string_view name(lua_tostring(lua, 2), lua_objlen(lua, 2));
    if (const PropertyInfo* property = info.FindProperty(name, kScripts))
        return lua_pushlightuserdata(lua, const_cast<PropertyInfo*>(property));
    if (const MethodInfo* method = info.FindMethod(name)) return PushMethod(lua, HostOf(lua), *method, info);
    for (const auto& [constant, number] : info.enumerators) {
        if (constant == name) return lua_pushinteger(lua, number);
    }
    lua_pushnil(lua);
}

/// Puts the member on top of the stack, named at index 2, where the compiled __index and __newindex find it: a value
/// as it is, a property's getter and setter as the functions that compiled code calls.
void CacheForCompiledCode(lua_State* lua) {
    const auto* property = static_cast<const PropertyInfo*>(lua_touserdata(lua, -1));
    if (!property) {
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, -2);
        return lua_rawset(lua, kCompiledValues);
    }
    for (const auto& [accessor, cache] :
         {std::pair{&property->getter, kCompiledGetters}, std::pair{&property->setter, kCompiledSetters}}) {
        PushCompiledAccessor(lua, HostOf(lua), SubjectOf<ClassInfo>(lua), *property, *accessor);
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
            continue;
        }
        lua_pushvalue(lua, 2);
        lua_insert(lua, -2);
        lua_rawset(lua, cache);
    }
}

/// As PushMember, through the caches. Raises when there is no such member.
void PushCachedMember(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, kMembers);
    if (!lua_isnil(lua, -1)) return;
    lua_pop(lua, 1);

    PushMember(lua, SubjectOf<ClassInfo>(lua));
    if (!lua_isnil(lua, -1)) {
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, kMembers);
        return CacheForCompiledCode(lua);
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

/// Reads a property through its getter's entry, which gives a flag (`kFlag`) or a number.
template <bool kFlag>
int ReadThroughEntry(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self) {
    const auto context = [&] { return PropertyName(lua, property); };
    return CallEntry<true, Slot::Number, 0, 1, kFlag>(lua, host, property.getter, self, 2, context);
}

/// Reads a property through its getter's short cut, whatever lies above the object.
int ReadThroughShortCut(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self) {
    const auto readObject = [self](lua_State*, const DirectForm&, int, Scalar* arguments) {
        arguments[0].reference = self;
        return self != nullptr;
    };
    const auto context = [&] { return PropertyName(lua, property); };
    return CallDirectly(lua, host, property.getter, 1, context, readObject);
}

/// The way of a property that only the usual way reads or writes.
int NoOwnAccess(lua_State*, LuaHost&, const PropertyInfo&, const Value*) {
    return -1;
}

/// A getter that takes the object alone is read through its entry or short cut.
OwnAccess OwnReader(const PropertyInfo& property) {
    const DirectForm* direct = property.getter.direct;
    if (property.isStatic || !direct || direct->parameterCount != 1 || direct->parameters[0] != Slot::Reference)
        return NoOwnAccess;
    if (direct->entry && direct->resultCount == 1)
        return direct->results[0] == Slot::Boolean ? ReadThroughEntry<true> : ReadThroughEntry<false>;
    return ReadThroughShortCut;
}

int ReadOwnProperty(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self) {
    return OwnReader(property)(lua, host, property, self);
}

int Index(lua_State* lua) {
    const LuaHost::Box* box = LuaHost::BoxAt(lua, 1);
    const Value* self = box ? &box->value : nullptr;
    ClassClosure& closure = ClassClosureFor(lua, box);
    LuaHost& host = *closure.closure.host;
    // A property that the key names is read where it lies, with nothing moved on the stack, and it is known by the
    // key's address once the cache, which holds members by name alone, has given it.
    if (const ClassClosure::Known* known = KnownProperty(lua, closure, 2)) {
        const int count = known->read(lua, host, *known->property, self);
        return count >= 0 ? count : Access(lua, host, *known->property, known->property->getter);
    }
    lua_pushvalue(lua, 2);
    lua_rawget(lua, kMembers);
    if (const auto* cached = static_cast<const PropertyInfo*>(lua_touserdata(lua, -1))) {
        RememberProperty(lua, 2, *cached);
        if (const int count = ReadOwnProperty(lua, host, *cached, self); count >= 0) return count;
    }
    if (!lua_isnil(lua, -1) && !lua_islightuserdata(lua, -1)) return 1;
    lua_pop(lua, 1);
    if (lua_type(lua, 2) == LUA_TNUMBER) return IndexByPosition(lua);
    PushCachedMember(lua);
    const PropertyInfo* property = PopProperty(lua);
    return property ? Access(lua, host, *property, property->getter) : 1;
}

/// Writes a property through its setter's entry, which takes a flag (`kFlag`) or a number.
template <bool kFlag, int kKeys>
int WriteThroughEntry(lua_State* lua, LuaHost& host, const PropertyInfo& property, const Value* self) {
    const auto context = [&] { return PropertyName(lua, property); };
    constexpr Slot kKind = kFlag ? Slot::Boolean : Slot::Number;
    return CallEntry<true, kKind, 1, 0, false>(lua, host, property.setter, self, 2 + kKeys, context);
}

/// A setter of a number or a flag, that gives nothing, is written through its entry.
template <int kKeys>
OwnAccess OwnWriter(const PropertyInfo& property) {
    const DirectForm* direct = property.setter.direct;
    if (property.isStatic || !direct || !direct->entry || direct->parameterCount != 2 ||
        direct->parameters[0] != Slot::Reference || direct->resultCount != 0) {
        return NoOwnAccess;
    }
    return direct->parameters[1] == Slot::Boolean ? WriteThroughEntry<true, kKeys> : WriteThroughEntry<false, kKeys>;
}

int NewIndex(lua_State* lua) {
    const LuaHost::Box* box = LuaHost::BoxAt(lua, 1);
    ClassClosure& closure = ClassClosureFor(lua, box);
    LuaHost& host = *closure.closure.host;
    if (const ClassClosure::Known* known = KnownProperty(lua, closure, 2)) {
        const int count = known->write(lua, host, *known->property, box ? &box->value : nullptr);
        return count >= 0 ? count : Access(lua, host, *known->property, known->property->setter);
    }
    if (lua_type(lua, 2) == LUA_TNUMBER) return IndexByPosition(lua);
    lua_pushvalue(lua, 2);
    lua_rawget(lua, kMembers);
    if (const auto* cached = static_cast<const PropertyInfo*>(lua_touserdata(lua, -1))) {
        RememberProperty(lua, 2, *cached);
    }
    lua_pop(lua, 1);
    PushCachedMember(lua);
    if (const PropertyInfo* property = PopProperty(lua)) return Access(lua, host, *property, property->setter);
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

/// Pushes the closure that the functions of a metatable share, and above it the metatable, which reaches the
/// class's members; gives the closure. `getmetatable` shows scripts only the class's name.
ClassClosure* PushMemberMetatable(LuaHost& host, lua_State* lua, const ClassInfo& info) {
    ClassClosure* closure = PushClassClosure(lua, host, info);
    lua_newtable(lua);
    const int metatable = lua_gettop(lua);
    for (int i = 0; i < kCaches; ++i) lua_newtable(lua);
    for (const auto& [event, function] :
         {luaL_Reg{"__index", Index}, {"__newindex", NewIndex}, {"__tostring", ToText}}) {
        lua_pushvalue(lua, metatable - 1);
        for (int cache = 1; cache <= kCaches; ++cache) lua_pushvalue(lua, metatable + cache);
        lua_pushcclosure(lua, function, 1 + kCaches);
        lua_setfield(lua, metatable, event);
    }
    lua_settop(lua, metatable);
    lua_pushstring(lua, info.name.c_str());
    lua_setfield(lua, -2, "__metatable");
    return closure;
}

/// Hands the metatable on top of the stack, with its members' caches, to the compiled calls, which put Lua functions
/// in front of its C __index and __newindex while the JIT runs. A class that indexes its objects, or assigns to them,
/// by a method of its own keeps it: its setters are not handed over.
void ServeCompiledCode(lua_State* lua) {
    const int metatable = lua_gettop(lua);
    lua_getfield(lua, metatable, "__newindex");
    const bool assignsItself = lua_tocfunction(lua, -1) != NewIndex;
    lua_getfield(lua, metatable, "__index");
    const int index = lua_gettop(lua);
    if (lua_tocfunction(lua, index) != Index) return lua_settop(lua, metatable);
    PushCompiled(lua, "class");
    if (lua_isnil(lua, -1)) return lua_settop(lua, metatable);
    lua_pushvalue(lua, metatable);
    for (int i = 0; i < kCaches; ++i) lua_getupvalue(lua, index, kFirstCache + i);
    if (assignsItself) {
        lua_pop(lua, 1);
        lua_pushnil(lua);
    }
    lua_call(lua, 1 + kCaches, 0);
    lua_settop(lua, metatable);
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

void* PushInstanceMetatable(LuaHost& host, lua_State* lua, const ClassInfo& info) {
    ClassClosure* closure = PushMemberMetatable(host, lua, info);
    for (const std::string_view event :
         {"__add", "__sub", "__mul", "__div", "__unm", "__eq", "__len", "__index", "__newindex"}) {
        const MethodInfo* method = info.FindMethod(event);
        if (!method) continue;
        PushMethodClosure(lua, event == "__unm" || event == "__len" ? CallUnaryOperator : CallMethod, host, *method,
                          info);
        lua_setfield(lua, -2, event.data());
    }
    ServeCompiledCode(lua);
    return closure;
}

void PrepareCompiledCalls(LuaHost& host) {
    const LuaHost::Scope scope(host);
    host.Protect([&] {
        lua_State* lua = host.Main();
        const auto& scripts = BindingScripts();
        const auto script = std::ranges::find(scripts, kCompiledCallsScript, &EmbeddedFile::path);
        if (script == scripts.end()) throw Error("the binding's compiled calls are missing");
        lua_pushlightuserdata(lua, const_cast<char*>(&kCompiledCallsKey));
        if (luaL_loadbuffer(lua, script->text.data(), script->text.size(), "=compiled calls") != 0) {
            throw Error("the binding's compiled calls do not load: {}", lua_tostring(lua, -1));
        }
        PushCompiledCallsInterface(host, lua);
        if (lua_pcall(lua, 1, 1, 0) != 0) throw Error("the binding's compiled calls fail: {}", lua_tostring(lua, -1));
        lua_rawset(lua, LUA_REGISTRYINDEX);
    });
}

void PublishClass(LuaHost& host, const ClassInfo& info) {
    const LuaHost::Scope scope(host);
    host.Protect([&] {
        lua_State* lua = host.Main();
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        for (const auto& name : Strings::Split(info.name, '.')) Descend(lua, std::string(name));
        host.AddClassTable(info, lua, -1);

        PushMemberMetatable(host, lua, info);
        lua_remove(lua, -2);
        if (const MethodInfo* constructor = info.FindMethod("New")) {
            PushMethodClosure(lua, CallConstructor, host, *constructor, info);
            lua_setfield(lua, -2, "__call");
        }
        ServeCompiledCode(lua);
        lua_setmetatable(lua, -2);
    });
}

}  // namespace Engine::Detail
