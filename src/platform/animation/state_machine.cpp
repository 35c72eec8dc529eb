/*
 * Runs an animator's states over a flat list of nodes, where a state's lineage names the nodes
 * whose links and behaviours apply to it. The first element of `playing_` is the current state; a
 * second is there just while a cross-fade brings it in. Begin and FinishFade change that list and
 * send the exit and enter notices as they do. A request waits for the next BeginStep, so a notice
 * that makes one does not disturb the step under way.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <ranges>

#include "platform/binding/registry.h"
#include "platform/diagnostics/debug.h"

namespace Engine {
namespace {

constexpr int kLayer = 0;

// Creates a new instance of the behaviour's dynamic type and carries over its content properties;
// other fields keep what `create` gives them.
std::shared_ptr<StateBehaviour> CopyOf(const StateBehaviour& behaviour) {
    const Value original = ToValue(behaviour);
    const ClassInfo& info = Registry::Get().Require(typeid(behaviour));
    const Value copy = info.create();
    for (const PropertyInfo* property : info.ContentProperties()) {
        const Value field = property->getter.Call({&original});
        property->setter.Call({&copy, &field});
    }
    return FromValue<std::shared_ptr<StateBehaviour>>(copy);
}

}  // namespace

StateMachine::StateMachine(Animator& animator, const AnimatorController& controller)
    : animator_(animator), nodes_(controller.Nodes()) {
    // The copied nodes still point to the controller's behaviours, whose fields its animators
    // would otherwise share.
    for (auto& node : nodes_) {
        for (auto& behaviour : node.behaviours) behaviour = CopyOf(*behaviour);
    }
    // Link conditions refer to parameters by index, so the order must stay the controller's.
    for (const AnimatorParameter& parameter : controller.parameters) {
        parameters_.push_back(
            {Animator::IdOf(parameter.name), parameter.value, parameter.kind == ParameterKind::Trigger});
    }
    playing_.push_back(Starting({}));
}

// The pointer leads into `parameters_`, which does not grow after the constructor.
double* StateMachine::FindParameter(ParameterKey key) {
    const auto found = std::ranges::find(parameters_, key.id, &Parameter::id);
    if (found != parameters_.end()) return &found->value;
    if (std::ranges::count(warnedOf_, key.id) > 0) return nullptr;
    warnedOf_.push_back(key.id);
    Debug::LogWarning(fmt::format("the animator of '{}' has no parameter '{}'", animator_.Name(),
                                  key.name.empty() ? std::to_string(key.id) : std::string(key.name)));
    return nullptr;
}

AnimatorStateInfo StateMachine::InfoOf(const Playing& state) const {
    const AnimationClip* clip = state.playhead.Clip();
    return {nodes_[state.node].name, static_cast<float>(state.playhead.Laps()), clip ? clip->length : 0,
            clip && clip->loop};
}

template <class Notice>
void StateMachine::Notify(size_t node, Notice notice) {
    // A notice may destroy the animator, so its life is checked before each one.
    for (const auto& behaviour : nodes_[node].behaviours) {
        if (animator_.IsAlive()) Guard([&] { notice(*behaviour); });
    }
}

template <class Notice>
void StateMachine::NotifyState(const Playing& state, Notice notice) {
    for (const size_t node : nodes_[state.node].lineage) {
        Notify(node,
               [&](StateBehaviour& behaviour) { std::invoke(notice, behaviour, animator_, InfoOf(state), kLayer); });
    }
}

void StateMachine::BeginStep() {
    const std::optional<Change> request = std::exchange(request_, {});
    if (!std::exchange(started_, true)) {
        // The constructor's state has had no notice yet, so a request replaces it without an exit
        // or a fade.
        if (request) playing_.front() = Starting(*request);
        NotifyEnter(playing_.front(), std::nullopt);
    } else if (request) {
        // Begin needs a single playing state, so the fade is cut short and the incoming state
        // becomes the current one.
        if (playing_.size() > 1) FinishFade();
        Begin(*request);
    }
}

void StateMachine::Transit(float seconds) {
    if (playing_.size() > 1) {
        // With a fade of 0.5 seconds, a step of 0.1 adds 0.2. No link is looked at until the fade
        // ends.
        playing_.back().weight += seconds / fadeSeconds_;
        playing_.front().weight = 1 - playing_.back().weight;
        if (playing_.back().weight < 1) return;
        FinishFade();
    }
    const AnimatorController::Link* link = DueLink();
    if (!link) return;
    // Taking a link uses up the triggers that it names; others stay set.
    for (const auto& condition : link->conditions) {
        if (parameters_[condition.parameter].isTrigger) parameters_[condition.parameter].value = 0;
    }
    Begin({link->target, link->duration, 0});
}

bool StateMachine::EndStep() {
    bool moved = false;
    for (Playing& state : playing_) {
        // A state gets no update in the step that enters it, though it does get the move notice.
        if (!std::exchange(state.isNew, false)) NotifyState(state, &StateBehaviour::OnStateUpdate);
        NotifyState(state,
                    [&](StateBehaviour& behaviour, auto&&... about) { moved |= behaviour.OnStateMove(about...); });
    }
    return moved;
}

// A machine stands for the first state after it in `nodes_`: with machines at 3 and 4 and a state
// at 5, a request for 3 plays 5.
StateMachine::Playing StateMachine::Starting(const Change& change) const {
    size_t node = change.node;
    while (nodes_[node].isMachine) ++node;
    return {node, Playhead(nodes_[node].clip, change.normalizedTime)};
}

// With a fade, the old state's exit waits for FinishFade and so follows the new one's enter;
// without a fade, the exit comes first.
void StateMachine::Begin(const Change& change) {
    const size_t previous = playing_.front().node;
    Playing next = Starting(change);
    if (change.fadeSeconds > 0) {
        fadeSeconds_ = change.fadeSeconds;
        next.weight = 0;
        playing_.push_back(std::move(next));
    } else {
        NotifyExit(playing_.front(), next.node);
        playing_.front() = std::move(next);
    }
    NotifyEnter(playing_.back(), previous);
}

void StateMachine::FinishFade() {
    NotifyExit(playing_.front(), playing_.back().node);
    playing_.erase(playing_.begin());
    playing_.front().weight = 1;
}

// The first due link in lineage order wins.
const AnimatorController::Link* StateMachine::DueLink() const {
    for (const size_t node : nodes_[playing_.front().node].lineage) {
        for (const auto& link : nodes_[node].links) {
            if (IsDue(link, nodes_[node].isMachine)) return &link;
        }
    }
    return nullptr;
}

// An exit time of 0.75 holds the link back until three quarters of the clip have played. A link
// with neither exit time nor conditions is due at once, unless it belongs to a machine that
// already plays its target.
bool StateMachine::IsDue(const AnimatorController::Link& link, bool belongsToMachine) const {
    const Playing& current = playing_.front();
    if (link.exitTime && current.playhead.Laps() < *link.exitTime) return false;
    bool triggered = false;
    for (const auto& condition : link.conditions) {
        const Parameter& parameter = parameters_[condition.parameter];
        if (!condition.HoldsFor(parameter.value)) return false;
        triggered |= parameter.isTrigger && parameter.value != 0;
    }
    // A machine's condition that stays true would otherwise restart its target in every frame.
    return triggered || !belongsToMachine || !IsWithin(current.node, link.target);
}

bool StateMachine::IsWithin(size_t node, size_t machine) const {
    return std::ranges::count(nodes_[node].lineage, machine) > 0;
}

// Machines that also hold the previous state were not left, so they hear nothing; without a
// previous state, each machine in the lineage is entered.
void StateMachine::NotifyEnter(const Playing& state, std::optional<size_t> previous) {
    for (const size_t node : nodes_[state.node].lineage) {
        if (!nodes_[node].isMachine || (previous && IsWithin(*previous, node))) continue;
        Notify(node, [&](StateBehaviour& behaviour) { behaviour.OnStateMachineEnter(animator_); });
    }
    NotifyState(state, &StateBehaviour::OnStateEnter);
}

// Mirrors NotifyEnter: the state first, then its machines in reverse order, except those that also
// hold the next state.
void StateMachine::NotifyExit(const Playing& state, size_t next) {
    NotifyState(state, &StateBehaviour::OnStateExit);
    const std::vector<size_t>& lineage = nodes_[state.node].lineage;
    for (auto it = lineage.rbegin(); it != lineage.rend(); ++it) {
        const size_t node = *it;
        if (!nodes_[node].isMachine || IsWithin(next, node)) continue;
        Notify(node, [&](StateBehaviour& behaviour) { behaviour.OnStateMachineExit(animator_); });
    }
}

}  // namespace Engine
