#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <cxxabi.h>
#include <lua.hpp>

#include "platform/binding/value.h"
#include "platform/script/live_boxes.h"

// The inside of a ScriptState. Only this folder includes it, or Lua.
namespace Engine::Detail {

class LuaHost;

/// Pins one Lua value in the registry table for as long as any ScriptRef holds it.
struct ScriptAnchor {
    ~ScriptAnchor();

    std::shared_ptr<LuaHost> host;
    int reference;
    const void* identity;
};

class LuaHost : public std::enable_shared_from_this<LuaHost> {
public:
    /// Native code holds one while it uses the main Lua thread. It restores the stack, bounds the nesting of native
    /// and script calls, and puts off a close until the outermost use has ended.
    class Scope {
    public:
        explicit Scope(LuaHost& host) : host_(host), top_(host.Enter()) {}
        ~Scope() { host_.Leave(top_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LuaHost& host_;
        int top_;
    };

    LuaHost();
    void Close();
    bool IsOpen() const { return open_; }
    /// Null once the state is being freed.
    lua_State* Main() const { return main_; }

    /// Marks a call from compiled script code, or of a member that calls no scripts, during which the Lua state must
    /// not be touched: a use raises, and references that are dropped are released later. With `hold` false it
    /// changes nothing, so that a caller that holds it only for some calls needs no branch around it.
    class Untouchable {
    public:
        explicit Untouchable(LuaHost& host, bool hold = true)
            : host_(host), was_(std::exchange(host.untouchable_, host.untouchable_ || hold)) {}
        ~Untouchable() { host_.untouchable_ = was_; }
        Untouchable(const Untouchable&) = delete;
        Untouchable& operator=(const Untouchable&) = delete;

    private:
        LuaHost& host_;
        bool was_;
    };

    /// What Scope does; `Enter` gives the stack's height.
    int Enter() {
        if (untouchable_) RefuseUse();
        if (hasOrphans_.load(std::memory_order_relaxed)) ReleaseOrphans();
        if (depth_ > 0) return EnterNested();
        depth_ = 1;
        return kRestingTop;
    }
    void Leave(int top) {
        lua_settop(main_, top);
        if (--depth_ > 0) return;
        if (!finalisedInCalls_.empty()) ReleaseFinalisedInCalls();
        if (closing_) std::exchange(closing_, nullptr)->Close();
    }
    /// Whether the error handler is on top of the stack at the start of this use, without being pushed.
    bool IsOutermost() const { return depth_ == 1; }

    /// A coroutine's resume counts as one more nesting. False, changing nothing, when that would pass the bound.
    bool EnterResume() {
        if (depth_ + resumes_ >= kMaxNesting || !HasStackLeft()) return false;
        ++resumes_;
        return true;
    }
    void LeaveResume() { --resumes_; }

    void Push(lua_State* lua, const Value& value);
    /// Runs `use`, in which native code pushes values onto the main thread's stack, perhaps outside any call of a
    /// script's: where the Lua API has no memory for them, it raises a Lua error, which would pass every guard that
    /// native code keeps. That comes back as a ScriptError here, as a script's own errors do. `use` works on the top
    /// `argumentCount` values of the stack, and leaves what it pushes there; it must give positions from the top.
    template <class Use>
    void Protect(Use&& use, int argumentCount = 0) {
        // A Lua error is caught here as an exception of no C++ type, at no cost until one comes. While another
        // exception is handled, catching one would end the process, and there `use` runs in a protected call.
        if (IsHandlingAnException()) [[unlikely]] {
            using Body = std::remove_reference_t<Use>;
            return ProtectInCall([](void* body) { (*static_cast<Body*>(body))(); }, &use, argumentCount);
        }
        try {
            use();
        } catch (...) {
            RethrowAsScriptError();
        }
    }
    void Push(lua_State* lua, const ScriptRef& reference) const {
        const ScriptAnchor* anchor = reference.Anchor();
        anchor && anchor->host.get() == this ? lua_rawgeti(lua, LUA_REGISTRYINDEX, anchor->reference)
                                             : lua_pushnil(lua);
    }
    /// A value of its own, which native code may keep.
    Value Read(lua_State* lua, int index);
    /// As Read, for an argument of a call: a record is borrowed where it lies, so that the member called changes the
    /// script's own. It must not outlast the call.
    Value ReadArgument(lua_State* lua, int index);
    /// The userdata of an object or a Shared. The mark tells it from the userdata of other libraries, and from that of
    /// a record, which is never of this size. `members` is what the __index and __newindex of the class's metatable
    /// share, where they know the members that scripts have met: held here, it is found with no look at the metatable.
    struct Box {
        const void* mark;
        Value value;
        void* members;
    };
    static constexpr char kBoxMark = 0;
    /// One of our userdata, where it lies; null for anything else. In line: every C function of a member unboxes its
    /// object first.
    static const Box* BoxAt(lua_State* lua, int index) {
        const auto* box = static_cast<const Box*>(lua_touserdata(lua, index));
        return box && lua_objlen(lua, index) == sizeof(Box) && box->mark == &kBoxMark ? box : nullptr;
    }
    /// The native value inside one of our userdata, without a copy; null for anything else.
    static const Value* Unbox(lua_State* lua, int index) {
        const Box* box = BoxAt(lua, index);
        return box ? &box->value : nullptr;
    }
    /// The same, from the address of a userdata's contents, as compiled code hands it over and lua_touserdata gives
    /// it: null for any address that is not the contents of one of this state's live boxes. The mark is checked as
    /// well, for a box that a script freed through the debug library without its finaliser, by taking the __gc out of
    /// its class's metatable: its address stays in the set, and another userdata may come to lie there.
    const Value* UnboxContents(const void* contents) const {
        const auto* box = static_cast<const Box*>(contents);
        return liveBoxes_.Contains(box) && box->mark == &kBoxMark ? &box->value : nullptr;
    }
    /// Pushes a script's own copy of a record, held in the bytes of a new userdata (see lua_records.cpp).
    void PushRecord(lua_State* lua, const RecordType& type, const void* data);
    /// Tells the JIT which thread runs, before a C function raises an error on `lua`. The JIT notes the thread when a
    /// call enters the interpreter and when a C function returns, but not when an error returns into the interpreter:
    /// after a C function that ran scripts on another thread, say the main one from a coroutine, raised, the next exit
    /// of compiled code would be restored onto that other thread's stack. A call of a C function on `lua` notes it.
    void NoteRunningThread(lua_State* lua) const {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, doNothing_);
        lua_call(lua, 0, 0);
    }

    /// A protected call on the main thread: push the handler, the function and its arguments, then call. Errors come
    /// back as ScriptError.
    void PushErrorHandler();
    void Call(int handlerIndex, int resultCount) {
        if (lua_pcall(main_, lua_gettop(main_) - handlerIndex - 1, resultCount, handlerIndex) != 0) ThrowPendingError();
    }
    /// The same for a function that lies under its arguments, with more below it, and gives no results.
    void CallBelow(int argumentCount, int handlerIndex) {
        if (lua_pcall(main_, argumentCount, 0, handlerIndex) != 0) ThrowPendingError();
    }

    /// Pushes the Lua form of a native error.
    void PushError(lua_State* lua, const std::exception& error, std::string_view context);
    /// An error of a call from compiled code, kept until a C function can raise it.
    void HoldError(std::exception_ptr error) { heldError_ = std::move(error); }
    std::exception_ptr TakeHeldError() { return std::exchange(heldError_, nullptr); }
    /// How many of the script's functions that run between two steps of another script, as its hook, its handlers of
    /// the JIT's events and its profiler's callback do, are running now: also between a call from compiled code and
    /// the script's reading of what it gave. Calls from compiled code are refused while any runs. Such functions may
    /// interrupt each other. The script reads the count where it lies.
    const int* Interrupters() const { return &interrupters_; }
    void NoteInterrupting(bool starts) { interrupters_ += starts ? 1 : -1; }
    /// The debug library's hook, which calls the script's hook function, kept while the binder's hook runs it as an
    /// interrupter.
    lua_Hook ScriptHook() const { return scriptHook_; }
    void KeepScriptHook(lua_Hook hook) { scriptHook_ = hook; }

    /// The methods table keeps each ScriptMethod's function at `MethodFunctionKey(slot)` and its table at the key
    /// after.
    int KeepMethod(const ScriptRef& function, const ScriptRef& self);
    /// On any thread. Slot 0 is none.
    void DropMethod(int slot);
    void PushMethods(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, methods_); }
    static int MethodFunctionKey(int slot) { return 2 * slot - 1; }

    /// See ScriptState::LimitMemory. Without a bound, the allocator is Lua's own, with nothing in front of it.
    void LimitMemory(std::optional<size_t> bytes);

    void AddClassTable(const ClassInfo& info, lua_State* lua, int index);
    void Release(int reference);

private:
    /// While no script runs, the main thread's stack holds just the error handler: the calls of every frame find it
    /// there.
    static constexpr int kRestingTop = 1;
    /// Lua does not count C frames, so scripts and native code calling each other, or coroutines resuming each other,
    /// could overflow the real stack. This bounds the two together.
    static constexpr int kMaxNesting = 160;

    static int HandleError(lua_State* lua);
    [[noreturn]] void ThrowPendingError();
    [[noreturn]] static void RefuseUse();
    int EnterNested();
    /// Whether this thread's C stack has room for one more nesting. Between two nestings, the standard library can
    /// take much of it, in calls that the bound does not count.
    static bool HasStackLeft();

    static constexpr size_t RecordBoxSize(const RecordType& type) {
        return type.size == sizeof(Box) ? type.size + 1 : type.size;
    }
    /// The record that the userdata at `index` holds, where it lies; null for anything else.
    const RecordType* RecordAt(lua_State* lua, int index, void*& data) const;
    /// The registry reference of the record type's metatable, made when it is first used.
    int RecordMetatable(lua_State* lua, const RecordType& type);
    int MakeRecordMetatable(lua_State* lua, const RecordType& type);
    static int CollectRecord(lua_State* lua);
    /// The __gc of a box, with its host as upvalue: drops the value, and the box from the live ones.
    static int CollectBox(lua_State* lua);
    /// A box's value that is finalised while a native call runs, which may be working on it, as when a script calls the
    /// finaliser of that call's object by hand: it is released once the outermost use of the state has ended.
    void DropFinalised(Value value);
    void ReleaseFinalisedInCalls();
    /// debug.setmetatable, which refuses to give a live box a metatable without its __gc: freed without it, the box
    /// would stay among the live ones, and whatever userdata came to lie where it lay would be read as a box.
    static int SetMetatableKeepingBoxes(lua_State* lua);
    /// Whether debug.setmetatable is asked to give a record's metatable, at index 2, to a userdata at index 1 that is
    /// not already that record.
    bool GivesARecordsMetatableToAnother(lua_State* lua) const;
    /// Whether the value at `metatable` is a table whose __gc is this host's CollectBox. Drops what lies above it.
    bool HasOwnCollector(lua_State* lua, int metatable) const;
    void GuardBoxMetatables();

    /// Whether a catch handler runs, on this thread, from which this use comes.
    static bool IsHandlingAnException() {
        // The C++ ABI's record of the exceptions that are being handled begins with the latest of them.
        return *static_cast<void* const*>(static_cast<void*>(abi::__cxa_get_globals())) != nullptr;
    }
    [[gnu::cold]] void ProtectInCall(void (*run)(void*), void* body, int argumentCount);
    static int RunProtected(lua_State* lua);
    /// Of the error being handled: a native one as it is, and a Lua one, whose message lies on top of the stack, as
    /// a ScriptError.
    [[noreturn]] void RethrowAsScriptError();
    [[noreturn]] void ThrowRaisedError();
    std::shared_ptr<const ScriptAnchor> Pin(lua_State* lua, int index);
    void PushBox(lua_State* lua, const Value& value);
    void PushIdentified(lua_State* lua, const Value& value, const void* identity);
    void PushList(lua_State* lua, const Value::List& list);
    void PushMap(lua_State* lua, const Value::Map& map);
    /// Pushes the metatable of the value's class, and gives what its boxes hold as `members`.
    void* PushMetatable(lua_State* lua, const Value& value);
    /// Whether a reference or method that is dropped now must wait for the next use: on another thread, or while the
    /// state is not to be touched.
    bool MustPutOffRelease() const;
    void ReleaseOrphans();
    void ClearMethod(int slot);

    lua_State* main_;
    const std::thread::id thread_ = std::this_thread::get_id();
    bool open_ = true;
    int depth_ = 0;
    int resumes_ = 0;                   ///< Coroutines that run inside a resume, on the C stack.
    std::shared_ptr<LuaHost> closing_;  ///< Itself, between a Close and the end of the last Scope.

    bool untouchable_ = false;
    std::exception_ptr heldError_;
    int interrupters_ = 0;
    lua_Hook scriptHook_ = nullptr;

    int errorHandler_, protected_, boxes_, methods_, doNothing_;
    LiveBoxes liveBoxes_;
    std::vector<int> freeMethodSlots_;
    int methodSlotCount_ = 0;
    /// A class's metatable and the closure of its __index and __newindex, at these positions of the table that
    /// `reference` holds.
    struct Metatable {
        int reference;
        void* members;
    };
    static constexpr int kHeldMetatable = 1, kHeldClosure = 2;
    std::unordered_map<const ClassInfo*, Metatable> metatables_;
    std::unordered_map<const ClassInfo*, int> classTables_;
    std::unordered_map<const RecordType*, int> recordMetatables_;
    struct {
        const RecordType* type = nullptr;
        int metatable = 0;
    } lastRecord_;
    /// By the address of each metatable: a script cannot give a userdata another one without the debug library.
    std::unordered_map<const void*, const RecordType*> recordOfMetatable_;
    std::unordered_map<const void*, const ClassInfo*> classOfTable_;

    struct MemoryLimit {
        lua_Alloc allocate;
        void* data;
        std::ptrdiff_t bytesLeft;
    };
    static void* AllocateWithin(void* limit, void* block, size_t oldSize, size_t newSize);
    std::optional<MemoryLimit> memoryLimit_;
    /// What the protected call that runs now runs.
    struct ProtectedUse {
        void (*run)(void*);
        void* body;
        std::exception_ptr error;
    };
    ProtectedUse* protectedUse_ = nullptr;

    std::string lastStack_;
    /// Of a script's error on its way back up through native code: its text, and the C function that raises it.
    std::string passingMessage_;
    const void* passingRaiser_ = nullptr;

    std::vector<Value> finalisedInCalls_;

    std::mutex orphanMutex_;
    std::atomic<bool> hasOrphans_ = false;
    std::vector<int> orphans_;        ///< References that other threads dropped.
    std::vector<int> orphanMethods_;  ///< And the slots of methods.
};

/// Marks the Lua thread whose call into native code is running, for as long as the call lasts.
class NativeCall {
public:
    explicit NativeCall(lua_State* lua) : outer_(std::exchange(caller, lua)) {}
    ~NativeCall() { caller = outer_; }
    NativeCall(const NativeCall&) = delete;
    NativeCall& operator=(const NativeCall&) = delete;

    /// Null when no script is calling.
    static inline thread_local lua_State* caller = nullptr;

private:
    lua_State* outer_;
};

/// Runs `body` as a Lua C function: a C++ error becomes a Lua error whose text starts with `context()`.
template <class Body, class Context>
int Translated(LuaHost& host, lua_State* lua, Body&& body, Context&& context) {
    try {
        return body();
    } catch (const std::exception& error) {
        // First, so that an error of Lua's own while the message is made also leaves the thread noted.
        host.NoteRunningThread(lua);
        host.PushError(lua, error, context());
    }
    return lua_error(lua);
}

}  // namespace Engine::Detail
