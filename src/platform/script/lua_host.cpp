#include "platform/script/lua_host.h"

#include <pthread.h>

#include "platform/binding/class_info.h"
#include "platform/script/debug_guards.h"
#include "platform/script/lua_binder.h"
#include "platform/script/nesting_bounds.h"

namespace Engine::Detail {

namespace {

/// A registry reference to a new table whose keys or values ("k" or "v") do not keep their objects alive.
int NewWeakTable(lua_State* lua, const char* mode) {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushstring(lua, mode);
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

/// The function at `level` of the thread's stack, where 0 is the one running; null where there is none.
const void* FunctionAt(lua_State* lua, int level) {
    lua_Debug frame;
    if (!lua_getstack(lua, level, &frame) || !lua_getinfo(lua, "f", &frame)) return nullptr;
    const void* function = lua_topointer(lua, -1);
    lua_pop(lua, 1);
    return function;
}

}  // namespace

int LuaHost::CollectBox(lua_State* lua) {
    const Box* box = BoxAt(lua, 1);
    if (!box) return 0;
    auto& host = *static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
    host.liveBoxes_.Remove(box);
    host.DropFinalised(std::exchange(const_cast<Box*>(box)->value, Value()));
    return 0;
}

// Where there is no memory to keep it, the value goes at once, as it would with no call running.
void LuaHost::DropFinalised(Value value) {
    if (!NativeCall::caller) return;
    try {
        finalisedInCalls_.push_back(std::move(value));
    } catch (const std::bad_alloc&) {
    }
}

// What a value releases may use the state again, and finalise more.
void LuaHost::ReleaseFinalisedInCalls() {
    while (!finalisedInCalls_.empty()) std::exchange(finalisedInCalls_, {}).clear();
}

int LuaHost::SetMetatableKeepingBoxes(lua_State* lua) {
    const auto& host = *static_cast<const LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Box* box = BoxAt(lua, 1);
    if (box && host.liveBoxes_.Contains(box) && !host.HasOwnCollector(lua, 2))
        return luaL_error(lua, "the metatable of a native object must keep its __gc");
    if (host.GivesARecordsMetatableToAnother(lua))
        return luaL_error(lua, "the metatable of a record goes to no other userdata");
    // Set here, as the library's own does it, rather than by that function, which a script would reach among this
    // one's upvalues and call unguarded.
    if (lua_type(lua, 2) != LUA_TNIL && lua_type(lua, 2) != LUA_TTABLE)
        return luaL_argerror(lua, 2, "nil or table expected");
    lua_settop(lua, 2);
    lua_setmetatable(lua, 1);
    lua_pushboolean(lua, 1);
    return 1;
}

// A record is told by its metatable and its size alone: one of its class's metatable would make another userdata of
// that size, such as a file's, or a record that its finaliser destroyed, read and written as a record.
bool LuaHost::GivesARecordsMetatableToAnother(lua_State* lua) const {
    if (lua_type(lua, 1) != LUA_TUSERDATA || !recordOfMetatable_.contains(lua_topointer(lua, 2))) return false;
    if (!lua_getmetatable(lua, 1)) return true;
    const bool own = lua_rawequal(lua, -1, 2);
    lua_pop(lua, 1);
    return !own;
}

// Read raw, as the collector reads it.
bool LuaHost::HasOwnCollector(lua_State* lua, int metatable) const {
    if (!lua_istable(lua, metatable)) return false;
    lua_pushstring(lua, "__gc");
    lua_rawget(lua, metatable);
    const bool own =
        lua_tocfunction(lua, -1) == CollectBox && lua_getupvalue(lua, -1, 1) && lua_touserdata(lua, -1) == this;
    lua_settop(lua, metatable);
    return own;
}

void LuaHost::GuardBoxMetatables() {
    lua_getglobal(main_, "debug");
    lua_pushlightuserdata(main_, this);
    lua_pushcclosure(main_, SetMetatableKeepingBoxes, 1);
    lua_setfield(main_, -2, "setmetatable");
    lua_pop(main_, 1);
}

ScriptAnchor::~ScriptAnchor() {
    host->Release(reference);
}

LuaHost::LuaHost() : main_(luaL_newstate()) {
    if (!main_) throw Error("there is no memory for a script state");
    luaL_openlibs(main_);
    GuardDebugLibrary(main_);
    InstallNestingBounds(*this, main_);
    GuardBoxMetatables();

    lua_pushlightuserdata(main_, this);
    lua_pushcclosure(main_, HandleError, 1);
    lua_pushvalue(main_, -1);
    errorHandler_ = luaL_ref(main_, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(main_, this);
    lua_pushcclosure(main_, RunProtected, 1);
    protected_ = luaL_ref(main_, LUA_REGISTRYINDEX);
    // The registry's list of free references now has its entry, so that releasing a reference, which destructors
    // do, never allocates and cannot fail.
    lua_pushboolean(main_, 1);
    luaL_unref(main_, LUA_REGISTRYINDEX, luaL_ref(main_, LUA_REGISTRYINDEX));

    // From each native object to its one Lua value, for as long as scripts hold that.
    boxes_ = NewWeakTable(main_, "v");
    lua_newtable(main_);
    methods_ = luaL_ref(main_, LUA_REGISTRYINDEX);
    lua_pushcfunction(main_, [](lua_State*) { return 0; });
    doNothing_ = luaL_ref(main_, LUA_REGISTRYINDEX);
}

void LuaHost::Close() {
    open_ = false;
    if (depth_ > 0) {
        closing_ = shared_from_this();
    } else if (main_) {
        ReleaseFinalisedInCalls();
        lua_close(std::exchange(main_, nullptr));
    }
}

bool LuaHost::HasStackLeft() {
    // Half the stack stays free for what any one nesting may still use, whatever the library does inside it: calls
    // that go as deep as a coroutine's own Lua stack allows take about 2 MiB.
    struct Stack {
        const char* lowest = nullptr;
        size_t size = 0;
    };
    thread_local const Stack stack = [] {
        Stack found;
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) return found;
        void* lowest = nullptr;
        if (pthread_attr_getstack(&attributes, &lowest, &found.size) == 0) found.lowest = static_cast<char*>(lowest);
        pthread_attr_destroy(&attributes);
        return found;
    }();
    const char here = 0;
    return !stack.lowest || static_cast<size_t>(&here - stack.lowest) > stack.size / 2;
}

int LuaHost::EnterNested() {
    bool hasRoom = depth_ + resumes_ < kMaxNesting && HasStackLeft();
    if (hasRoom) Protect([&] { hasRoom = lua_checkstack(main_, LUA_MINSTACK); });
    if (!hasRoom) throw Error("stack overflow: calls are nested too deeply");
    ++depth_;
    return lua_gettop(main_);
}

void LuaHost::RefuseUse() {
    throw Error("it reached the scripts, which a member that calls no scripts must not do");
}

// Another thread reads nothing of the host but its thread's id before it takes the lock.
bool LuaHost::MustPutOffRelease() const {
    return std::this_thread::get_id() != thread_ || untouchable_;
}

void LuaHost::Release(int reference) {
    if (MustPutOffRelease()) {
        const std::lock_guard lock(orphanMutex_);
        orphans_.push_back(reference);
        hasOrphans_ = true;
    } else if (open_) {
        luaL_unref(main_, LUA_REGISTRYINDEX, reference);
    }
}

void LuaHost::ReleaseOrphans() {
    const std::lock_guard lock(orphanMutex_);
    for (const int reference : std::exchange(orphans_, {})) luaL_unref(main_, LUA_REGISTRYINDEX, reference);
    for (const int slot : std::exchange(orphanMethods_, {})) ClearMethod(slot);
    hasOrphans_ = false;
}

int LuaHost::KeepMethod(const ScriptRef& function, const ScriptRef& self) {
    const Scope scope(*this);
    int slot = ++methodSlotCount_;
    if (!freeMethodSlots_.empty()) {
        slot = freeMethodSlots_.back();
        freeMethodSlots_.pop_back();
        --methodSlotCount_;
    }
    try {
        Protect([&] {
            PushMethods(main_);
            Push(main_, function);
            lua_rawseti(main_, -2, MethodFunctionKey(slot));
            Push(main_, self);
            lua_rawseti(main_, -2, MethodFunctionKey(slot) + 1);
        });
    } catch (const std::exception&) {
        // What was written is replaced when the slot is used again.
        freeMethodSlots_.push_back(slot);
        throw;
    }
    return slot;
}

void LuaHost::DropMethod(int slot) {
    if (slot == 0) return;
    if (MustPutOffRelease()) {
        const std::lock_guard lock(orphanMutex_);
        orphanMethods_.push_back(slot);
        hasOrphans_ = true;
    } else if (open_) {
        ClearMethod(slot);
    }
}

void LuaHost::ClearMethod(int slot) {
    PushMethods(main_);
    for (const int key : {MethodFunctionKey(slot), MethodFunctionKey(slot) + 1}) {
        lua_pushnil(main_);
        lua_rawseti(main_, -2, key);
    }
    lua_pop(main_, 1);
    freeMethodSlots_.push_back(slot);
}

int LuaHost::RunProtected(lua_State* lua) {
    // Each use runs once: a script that reaches this function in the registry, even from a finaliser that the use's
    // own body set off, finds none.
    ProtectedUse* const taken =
        std::exchange(static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)))->protectedUse_, nullptr);
    if (!taken) return luaL_error(lua, "this function is the client's own, and runs only when the client calls it");
    ProtectedUse& use = *taken;
    // Native errors go round the Lua frames; Lua's own, a lack of memory among them, end the protected call.
    try {
        use.run(use.body);
    } catch (const std::exception&) {
        use.error = std::current_exception();
    }
    return lua_gettop(lua);
}

// The use is handed over in the host: pushing its address could take memory itself, for a light userdata of a new
// region of addresses.
void LuaHost::ProtectInCall(void (*run)(void*), void* body, int argumentCount) {
    ProtectedUse use{run, body, nullptr};
    ProtectedUse* const outer = std::exchange(protectedUse_, &use);
    lua_rawgeti(main_, LUA_REGISTRYINDEX, protected_);
    lua_insert(main_, -argumentCount - 1);
    const int status = lua_pcall(main_, argumentCount, LUA_MULTRET, 0);
    protectedUse_ = outer;
    if (status != 0) ThrowRaisedError();
    if (use.error) std::rethrow_exception(use.error);
}

void LuaHost::RethrowAsScriptError() {
    // Only a native exception has a C++ type that it can be held by.
    if (std::current_exception()) throw;
    ThrowRaisedError();
}

void LuaHost::ThrowRaisedError() {
    size_t length = 0;
    const char* message = lua_tolstring(main_, -1, &length);
    const std::string text = message ? std::string(message, length) : "unknown script error";
    lua_pop(main_, 1);
    throw ScriptError(text, {});
}

std::shared_ptr<const ScriptAnchor> LuaHost::Pin(lua_State* lua, int index) {
    const void* identity = lua_topointer(lua, index);
    lua_pushvalue(lua, index);
    int reference = LUA_NOREF;
    // Only on the main thread: another's calls are inside a script's, which stops a Lua error.
    lua == main_ ? Protect([&] { reference = luaL_ref(main_, LUA_REGISTRYINDEX); }, 1)
                 : void(reference = luaL_ref(lua, LUA_REGISTRYINDEX));
    return std::shared_ptr<const ScriptAnchor>(new ScriptAnchor{shared_from_this(), reference, identity});
}

Value LuaHost::Read(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Value::Of(lua_toboolean(lua, index) != 0);
        case LUA_TNUMBER: return Value::Of(lua_tonumber(lua, index));
        case LUA_TSTRING: return Value::Of(std::string(lua_tostring(lua, index), lua_objlen(lua, index)));
        case LUA_TFUNCTION: return Value::Of(ScriptFunction(Pin(lua, index)));
        case LUA_TTABLE: {
            const auto named = classOfTable_.find(lua_topointer(lua, index));
            return named != classOfTable_.end() ? Value::Of(named->second) : Value::Of(ScriptTable(Pin(lua, index)));
        }
        default: break;
    }
    if (const Value* boxed = Unbox(lua, index)) return *boxed;
    void* data = nullptr;
    if (const RecordType* record = RecordAt(lua, index, data)) return Value::Of(Record{record, record->share(data)});
    return Value::Of(ScriptRef(Pin(lua, index)));
}

Value LuaHost::ReadArgument(lua_State* lua, int index) {
    void* data = nullptr;
    if (const RecordType* record = RecordAt(lua, index, data)) return Value::Of(Record::Borrow(*record, data));
    return Read(lua, index);
}

void LuaHost::Push(lua_State* lua, const Value& value) {
    if (const auto* number = value.If<double>()) {
        lua_pushnumber(lua, *number);
    } else if (const auto* flag = value.If<bool>()) {
        lua_pushboolean(lua, *flag);
    } else if (const auto* text = value.If<std::string>()) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (value.AsObject()) {
        PushIdentified(lua, value, value.If<Handle<Object>>()->Identity());
    } else if (const Shared* shared = value.AsShared()) {
        PushIdentified(lua, value, shared);
    } else if (const auto* record = value.If<Record>()) {
        PushRecord(lua, *record->type, record->data.get());
    } else if (const auto* function = value.If<ScriptFunction>()) {
        Push(lua, *function);
    } else if (const auto* table = value.If<ScriptTable>()) {
        Push(lua, *table);
    } else if (const auto* other = value.If<ScriptRef>()) {
        Push(lua, *other);
    } else if (const auto* list = value.If<Value::List>()) {
        PushList(lua, *list);
    } else if (const auto* map = value.If<Value::Map>()) {
        PushMap(lua, *map);
    } else if (const auto* info = value.If<const ClassInfo*>(); info && classTables_.contains(*info)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, classTables_[*info]);
    } else {
        lua_pushnil(lua);
    }
}

void LuaHost::PushList(lua_State* lua, const Value::List& list) {
    lua_createtable(lua, static_cast<int>(list.size()), 0);
    for (int index = 1; const Value& element : list) {
        Push(lua, element);
        lua_rawseti(lua, -2, index++);
    }
}

void LuaHost::PushMap(lua_State* lua, const Value::Map& map) {
    lua_newtable(lua);
    for (const auto& [key, element] : map) {
        Push(lua, key);
        Push(lua, element);
        const bool usableKey = !lua_isnil(lua, -2) && lua_rawequal(lua, -2, -2);
        usableKey ? lua_rawset(lua, -3) : lua_pop(lua, 2);
    }
}

void LuaHost::PushBox(lua_State* lua, const Value& value) {
    void* members = PushMetatable(lua, value);
    liveBoxes_.MakeRoom();
    liveBoxes_.Add(new (lua_newuserdata(lua, sizeof(Box))) Box{&kBoxMark, value, members});
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
}

void LuaHost::PushIdentified(lua_State* lua, const Value& value, const void* identity) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
    lua_pushlightuserdata(lua, const_cast<void*>(identity));
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        PushBox(lua, value);
        lua_pushlightuserdata(lua, const_cast<void*>(identity));
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

void* LuaHost::PushMetatable(lua_State* lua, const Value& value) {
    const ClassInfo* info = value.Class();
    if (!info) throw Error("scripts cannot be given {} of an undeclared class", value.Describe());
    if (const auto known = metatables_.find(info); known != metatables_.end()) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, known->second.reference);
        lua_rawgeti(lua, -1, kHeldMetatable);
        lua_remove(lua, -2);
        return known->second.members;
    }
    void* members = PushInstanceMetatable(*this, lua, *info);
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, CollectBox, 1);
    lua_setfield(lua, -2, "__gc");
    // One reference holds both for the state's life: the class's boxes hold the closure's address, whatever a script
    // does to the metatable, and a lack of memory on the way leaves neither held.
    lua_createtable(lua, 2, 0);
    lua_pushvalue(lua, -2);
    lua_rawseti(lua, -2, kHeldMetatable);
    lua_pushvalue(lua, -3);
    lua_rawseti(lua, -2, kHeldClosure);
    metatables_[info] = {luaL_ref(lua, LUA_REGISTRYINDEX), members};
    lua_remove(lua, -2);
    return members;
}

// Each table is known once its reference holds it, so that no address of a table that is gone is ever taken for it.
void LuaHost::LimitMemory(std::optional<size_t> bytes) {
    if (memoryLimit_) lua_setallocf(main_, memoryLimit_->allocate, memoryLimit_->data);
    memoryLimit_.reset();
    if (!bytes) return;
    MemoryLimit& limit = memoryLimit_.emplace();
    limit.allocate = lua_getallocf(main_, &limit.data);
    limit.bytesLeft = static_cast<std::ptrdiff_t>(*bytes);
    lua_setallocf(main_, AllocateWithin, &limit);
}

void* LuaHost::AllocateWithin(void* limitData, void* block, size_t oldSize, size_t newSize) {
    auto& limit = *static_cast<MemoryLimit*>(limitData);
    const std::ptrdiff_t growth =
        static_cast<std::ptrdiff_t>(newSize) - static_cast<std::ptrdiff_t>(block ? oldSize : 0);
    if (growth > limit.bytesLeft) return nullptr;
    void* moved = limit.allocate(limit.data, block, oldSize, newSize);
    if (moved || newSize == 0) limit.bytesLeft -= growth;
    return moved;
}

void LuaHost::AddClassTable(const ClassInfo& info, lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    classTables_[&info] = luaL_ref(lua, LUA_REGISTRYINDEX);
    classOfTable_[lua_topointer(lua, index)] = &info;
}

int LuaHost::HandleError(lua_State* lua) {
    auto& host = *static_cast<LuaHost*>(lua_touserdata(lua, lua_upvalueindex(1)));
    // Lua hands it the error; a script that reaches it in the registry may hand nothing.
    lua_settop(lua, 1);
    if (!lua_isstring(lua, 1)) {
        if (!luaL_callmeta(lua, 1, "__tostring") || !lua_isstring(lua, -1))
            lua_pushfstring(lua, "(the error is a %s)", luaL_typename(lua, 1));
        lua_replace(lua, 1);
    }
    // An error that has come up through native code keeps the stack of where it began. One that a script caught on
    // its way up leaves nothing: a later error of the same text, that another function raises, gets its own stack.
    const std::string passing = std::exchange(host.passingMessage_, {});
    const void* raiser = std::exchange(host.passingRaiser_, nullptr);
    if (passing != lua_tostring(lua, 1) || raiser != FunctionAt(lua, 1) || host.lastStack_.empty()) {
        luaL_traceback(lua, lua, nullptr, 1);
        host.lastStack_ = lua_tostring(lua, -1);
    }
    lua_settop(lua, 1);
    return 1;
}

void LuaHost::PushErrorHandler() {
    lua_rawgeti(main_, LUA_REGISTRYINDEX, errorHandler_);
}

void LuaHost::ThrowPendingError() {
    size_t length = 0;
    const char* message = lua_tolstring(main_, -1, &length);
    throw ScriptError(message ? std::string(message, length) : "unknown script error", std::exchange(lastStack_, {}));
}

void LuaHost::PushError(lua_State* lua, const std::exception& error, std::string_view context) {
    if (const auto* fromScript = dynamic_cast<const ScriptError*>(&error)) {
        passingMessage_ = error.what();
        passingRaiser_ = FunctionAt(lua, 0);
        lastStack_ = fromScript->Stack();
        return lua_pushstring(lua, error.what());
    }
    luaL_where(lua, 1);
    lua_pushstring(lua, fmt::format("{}: {}", context, error.what()).c_str());
    lua_concat(lua, 2);
}

}  // namespace Engine::Detail
