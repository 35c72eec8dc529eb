#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace Engine {
class Collider;
}

namespace Velk {

/// The settings of a filter, and its test. A zone shares them with the filter, so they outlive its removal.
struct TriggerRule {
    virtual ~TriggerRule() = default;
    virtual bool Accepts(const Engine::SceneObject& object) const = 0;
};

struct LayersRule : TriggerRule {
    bool Accepts(const Engine::SceneObject& object) const override { return layerMask.Contains(object.Layer()); }

    Engine::LayerMask layerMask;
};

struct ObjectRule : TriggerRule {
    bool Accepts(const Engine::SceneObject& object) const override { return target == &object; }

    Engine::Handle<Engine::SceneObject> target;
};

struct TagRule : TriggerRule {
    bool Accepts(const Engine::SceneObject& object) const override { return object.Tag() == tag; }

    std::string tag;
};

struct TagsRule : TriggerRule {
    bool Accepts(const Engine::SceneObject& object) const override;

    std::vector<std::string> tags;
};

/// Says which colliders the ZoneTrigger on the same object reports.
class TriggerFilterBase : public Engine::Component {
public:
    bool CanTrigger(const Engine::Collider& collider) const;
    virtual std::shared_ptr<const TriggerRule> SharedRule() const = 0;
};

template <class Rule>
class TriggerFilter : public TriggerFilterBase {
public:
    Rule& Settings() { return *rule_; }
    std::shared_ptr<const TriggerRule> SharedRule() const override { return rule_; }

private:
    std::shared_ptr<Rule> rule_ = std::make_shared<Rule>();
};

/// Lets the zone trigger on its object report only the colliders whose objects are on the layers of `layerMask`.
class LayersTriggerFilter : public TriggerFilter<LayersRule> {};
/// Lets the zone trigger on its object report only the collider of one object, `target`.
class ObjectTriggerFilter : public TriggerFilter<ObjectRule> {};
/// Lets the zone trigger on its object report only the colliders whose objects have the tag
/// `TagFilter`.
class TagTriggerFilter : public TriggerFilter<TagRule> {};
/// Lets the zone trigger on its object report only the colliders whose objects have one of the
/// tags `TagFilters`.
class TagsTriggerFilter : public TriggerFilter<TagsRule> {};

}  // namespace Velk
