/*
 * Builds a client, runs its frames and takes it down again. The constructor makes the locals that
 * have to outlast the others, RunFrame leads one frame through input, fixed steps, updates,
 * drawing and clean-up, and the destructor unwinds it all while its thread can still count as the
 * main one. The main thread's id doubles as the mark that a client is running, so the constructor
 * sets it last: if `declare` throws, no client counts as running.
 */
#include "platform/runtime/runtime.h"

#include <thread>

#include "platform/animation/animation_player.h"
#include "platform/audio/events/audio_event_system.h"
#include "platform/audio/mixer.h"
#include "platform/binding/registry.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/diagnostics/repeated_errors.h"
#include "platform/input/input.h"
#include "platform/input/input_replay.h"
#include "platform/object/object_store.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/runtime/application.h"
#include "platform/runtime/routine_runner.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/update_lists.h"
#include "platform/script/script_ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/events/event_system.h"
#include "platform/window/window.h"

namespace Engine {

namespace {

HostSettings hostSettings;
std::atomic<std::thread::id> mainThread;

}  // namespace

const HostSettings& Host() {
    return hostSettings;
}

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

Runtime::Runtime(HostSettings settings, void (*declare)(Registry&)) {
    if (mainThread != std::thread::id()) throw Error("a client is running already");
    DestroyLocals();
    hostSettings = std::move(settings);

    // Made first so that they go last: the other locals use them up to their end.
    Local<LogListeners>();
    Registry::Get().Include(declare);
    Local<ObjectStore>();
    // Reading the time makes the clock if nothing has yet, so real time counts from here at the
    // latest.
    Time::PreciseRealTime();
    mainThread = std::this_thread::get_id();
}

Runtime::~Runtime() {
    Quit();
    // Shutdown comes before the objects go, but the locals themselves stay until afterwards, since
    // destroying the objects still uses them.
    ShutDownLocals();
    ObjectStore& objects = Local<ObjectStore>();
    objects.DestroyAll();
    objects.FreeDestroyed();
    Local<LogListeners>().messageLogged.Clear();
    DestroyLocals();
    mainThread = std::thread::id();
    hostSettings = {};
}

void Runtime::RunFrame(float deltaTime) {
    UpdateLists& components = Local<UpdateLists>();
    RoutineRunner& routines = Local<RoutineRunner>();
    ObjectStore& objects = Local<ObjectStore>();

    Time::BeginFrame(deltaTime);
    Local<Window>().PollEvents();
    InputReplay::Get().Play();
    Input::Get().BeginFrame();
    Application::Get().RunPosted();

    components.Start();
    Guard(EventSystem::DispatchInput);
    // The last call, which returns false, also ends fixed-step mode, so the updates below see the
    // frame's own DeltaTime.
    while (Time::NextFixedStep()) {
        components.FixedUpdate();
        Guard(Physics::Step);
    }
    {
        // The hosted scripts' Updates, in however many containers, enter the state once.
        const ScriptMethod::SharedRound updates;
        components.Update();
    }
    routines.ResumeAfterUpdate();
    Tween::StepAll();
    AnimationPlayer::StepAll();
    components.LateUpdate();
    UiPass::Get().Run();
    Guard(AudioEventSystem::StepIfMade);
    Guard(Mixer::StepIfMade);

    Guard(Screen::DrawFrame);
    Gui::BeginPass();
    components.Gui();
    Gui::EndPass();
    Guard(DebugGui::Draw);
    Guard(Screen::Present);
    routines.ResumeAtEndOfFrame();

    objects.DestroyDue();
    // The update lists drop the destroyed components before FreeDestroyed releases them; the other
    // way round, they would hold dangling pointers.
    components.ForgetDestroyed(objects.RetiredCount());
    objects.FreeDestroyed();
    objects.SweepIfAsked();
    if (auto* repeats = FindLocal<RepeatedErrors>()) repeats->Tick();
}

void Runtime::Quit() {
    // The flag is set before the notices go out, so a Quit called from one of them returns at
    // once.
    if (std::exchange(hasQuit_, true)) return;
    Application::Get().NotifyQuit();
    Scene::Get().DestroyAll();
}

}  // namespace Engine
