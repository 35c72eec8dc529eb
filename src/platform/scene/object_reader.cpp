/*
 * Builds scene objects, instances and single values from JSON content. ReadTemplate makes the
 * whole tree first and fills in component fields afterwards; ReadFields and ReadValue use the same
 * Reader without a tree. Each field goes through Set to Read, which takes plain values directly
 * and sends arrays and objects by their type to a reader of references, instances, lists or maps,
 * and these come back to Read or ReadFields for what is nested. Errors gather their path on the
 * way out, as each Within adds its own part in front.
 */
#include "platform/scene/object_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/binding/registry.h"
#include "platform/math/color.h"
#include "platform/scene/layers.h"
#include "platform/scene/path_index.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
using Kind = TypeInfo::Kind;

/// An error whose text begins with the path of a field.
class FieldError : public Error {
public:
    // Takes a text that already has its path, whereas the other constructor joins a field to a
    // bare problem.
    explicit FieldError(const std::string& pathAndProblem) : Error(pathAndProblem) {}
    FieldError(const std::string& field, const std::string& problem) : Error("{}: {}", field, problem) {}
};

/// Runs `read`, putting `field` before the path of whatever goes wrong inside.
template <class Read>
auto Within(const std::string& field, Read read) {
    try {
        return read();
    } catch (const FieldError& error) {
        // A problem that already has a path gets the field and a dot in front, any other the field
        // and a colon. A number as the name of the first child gives "name: expected a string,
        // found number", then "children[0].name: expected a string, found number". This handler
        // has to stand before the general one.
        throw FieldError(field + "." + error.what());
    } catch (const std::exception& error) {
        throw FieldError(field, error.what());
    }
}

void Expect(bool holds, std::string_view expected, const Json& found) {
    if (!holds) throw Error("expected {}, found {}", expected, found.type_name());
}

// The reference points into the JSON value, which must outlive its use.
const std::string& TextOf(const Json& json) {
    Expect(json.is_string(), "a string", json);
    return json.get_ref<const std::string&>();
}

const ClassInfo& ClassNamed(const Json& name) {
    const ClassInfo* info = Registry::Get().Find(TextOf(name));
    if (!info) throw Error("unknown class '{}'", TextOf(name));
    return *info;
}

int ReadLayer(const Json& json) {
    if (json.is_number()) return Convert<int>::From(ToValue(json.get<double>()));
    const int layer = Layers::Get().NameToLayer(TextOf(json));
    // Unlike Layers::MaskOf, which passes over unknown names, content with a misspelt layer is
    // refused.
    if (layer < 0) throw Error("unknown layer '{}'", TextOf(json));
    return layer;
}

Value ReadMask(const Json& layers) {
    LayerMask mask;
    // Names and numbers may be mixed: ["UI", 8] gives 32 | 256 = 288. A number outside 0 to 31
    // adds no bit.
    for (const Json& layer : layers) mask.bits |= LayerMask::Of(ReadLayer(layer)).bits;
    return ToValue(mask);
}

Value ReadEnumerator(const std::string& name, const TypeInfo& type) {
    const ClassInfo& info = Registry::Get().Require(*type.native);
    for (const auto& [constant, number] : info.enumerators) {
        if (constant == name) return ToValue(number);
    }
    throw Error("'{}' is not a {}", name, info.name);
}

Value ReadScalar(const Json& json, const TypeInfo& type) {
    // Null becomes an empty value, and Read's check of the type decides whether it is allowed
    // there.
    if (json.is_null()) return {};
    if (json.is_boolean()) return ToValue(json.get<bool>());
    if (json.is_number()) return ToValue(json.get<double>());
    Expect(json.is_string(), type.Describe(), json);
    if (type.kind == Kind::Enum) return ReadEnumerator(TextOf(json), type);
    // Text for a Color is tried as an HTML colour. If it cannot be parsed it goes on as a string,
    // for Read to check against the type.
    const auto color = type.native && *type.native == typeid(Color) ? Color::ParseHtml(TextOf(json)) : std::nullopt;
    return color ? ToValue(*color) : ToValue(TextOf(json));
}

/// Whether a reference of the type, to an instance of `wanted` where the content names a class, may hold the object.
bool Fits(Object& object, const TypeInfo& type, const ClassInfo* wanted) {
    return type.Fits(ToValue(object)) && (!wanted || wanted->IsInstance(object));
}

class Reader {
public:
    explicit Reader(const AssetResolver& assets) : assets_(assets) {}

    /// All objects and components are made before any field is set, so that a field may refer to any of them.
    void ReadTree(const Json& document, SceneObject& root) {
        root_ = &root;
        ReadNode(document, root, "");
        // By now the Within calls of the first pass have returned, so each component's stored path
        // is put in front of its errors again.
        for (const PendingComponent& pending : components_) {
            Within(pending.path, [&] { ReadFields(*pending.fields, ToValue(pending.component)); });
        }
    }

    void ReadFields(const Json& fields, const Value& target) {
        const ClassInfo* info = target.Class();
        if (!info) throw Error("content cannot describe {}", target.Describe());
        const auto properties = info->ContentProperties();
        // An array gives the values by position, in the order of ContentProperties.
        if (fields.is_array()) return ReadInOrder(fields, properties, target);

        Expect(fields.is_object(), "an object", fields);
        // All keys are checked before anything is set, so an unknown field leaves the target
        // untouched. The key "type" may always stand there, since it names the class.
        for (const auto& field : fields.items()) {
            if (field.key() == "type" || info->FindProperty(field.key(), kContent)) continue;
            throw FieldError(field.key(), "a " + info->name + " has no such field");
        }
        // Goes by the class's order of properties, not the content's, so setters run in the same
        // order however the content is written. Properties that the content leaves out are not
        // touched.
        for (const PropertyInfo* property : properties) {
            if (const auto field = fields.find(property->name); field != fields.end()) Set(*property, *field, target);
        }
    }

    Value Read(const Json& json, const TypeInfo& type) {
        const Value value = json.is_structured() ? ReadStructured(json, type) : ReadScalar(json, type);
        // Every value passes here, nested ones included, so the readers below may return one that
        // does not fit.
        type.Require(value, "the value");
        return value;
    }

private:
    struct PendingComponent {
        // Points into the document, which must stay in place and unchanged until the second pass
        // is over.
        const Json* fields;
        Handle<Component> component;
        std::string path;
    };

    void ReadNode(const Json& node, SceneObject& object, const std::string& path) {
        Expect(node.is_object(), "an object", node);
        for (const auto& member : node.items()) {
            const std::string& key = member.key();
            if (key != "components" && key != "children") {
                Within(key, [&] { ReadAttribute(key, member.value(), object); });
            } else if (!member.value().is_array()) {
                // ForEach goes through these two by index and relies on this check.
                throw FieldError(key, "expected an array");
            }
        }
        // The components come first: one may replace the transform that the children hang on.
        bool hasTransform = false;
        ForEach(node, "components", [&](const Json& fields, const std::string& at) {
            // The path ends in a dot below the root: "children[0]." and "components[1]" make
            // "children[0].components[1]".
            AddComponent(fields, object, path + at, hasTransform);
        });
        ForEach(node, "children", [&](const Json& child, const std::string& at) {
            ReadNode(child, SceneObject::New("New Object", &object.GetTransform()), path + at + ".");
        });
    }

    template <class Visit>
    static void ForEach(const Json& node, const char* key, Visit visit) {
        const auto list = node.find(key);
        // The test against end() comes before size(), so a node without the key is simply not
        // visited.
        for (size_t i = 0; list != node.end() && i < list->size(); ++i) {
            const std::string at = fmt::format("{}[{}]", key, i);
            Within(at, [&] { visit((*list)[i], at); });
        }
    }

    void ReadAttribute(const std::string& key, const Json& value, SceneObject& object) {
        if (key == "name") return object.SetName(TextOf(value));
        if (key == "tag") return object.SetTag(TextOf(value));
        if (key == "layer") return object.SetLayer(ReadLayer(value));
        if (key == "active") return object.SetActive(FromValue<bool>(Read(value, kTypeOf<bool>)));
        // The key is not named here, as the Within around this call puts it in front.
        throw Error("a scene object has no such field");
    }

    void AddComponent(const Json& fields, SceneObject& object, std::string path, bool& hasTransform) {
        Expect(fields.contains("type"), "an object with a \"type\"", fields);
        const ClassInfo& info = ClassNamed(fields["type"]);
        // Abstract or plain classes may be registered too; only an entry with a component type can
        // be handed to AddComponent.
        if (!info.component) throw Error("'{}' is not a component that can be added", info.name);
        if (info.DerivesFrom(Registry::Get().Require(typeid(Transform)))) {
            // exchange sets the flag and returns its old value, so the first transform passes and
            // the second raises. The flag belongs to one ReadNode call, and so to one object.
            if (std::exchange(hasTransform, true))
                throw Error("a scene object has one Transform, and this is a second");
        }
        // Only noted here; the fields wait for the second pass, when everything they may refer to
        // exists.
        components_.push_back({&fields, &object.AddComponent(*info.component), std::move(path)});
    }

    void ReadInOrder(const Json& values, const std::vector<const PropertyInfo*>& properties, const Value& target) {
        // Fewer values are allowed: [1, 2] for three properties sets the first two and leaves the
        // third as it was.
        if (values.size() > properties.size()) throw Error("expected at most {} values", properties.size());
        for (size_t i = 0; i < values.size(); ++i) Set(*properties[i], values[i], target);
    }

    void Set(const PropertyInfo& property, const Json& json, const Value& target) {
        Within(property.name, [&] {
            // Read has checked the value before the setter sees it, and an error from either
            // carries the property's name.
            const Value value = Read(json, property.Type());
            property.setter.Call({&target, &value});
        });
    }

    Value ReadStructured(const Json& json, const TypeInfo& type) {
        // A mask's type is of kind Integer, so an array would end in the default case and be
        // refused. A mask written as a number goes through ReadScalar instead.
        if (type.native && *type.native == typeid(LayerMask) && json.is_array()) return ReadMask(json);
        switch (type.kind) {
            case Kind::Any:
            // For Any, a JSON object can only be a reference, as no class is known to make an
            // instance of; an array is refused by ReadReference.
            case Kind::Object: return ReadReference(json, type);
            case Kind::Record:
            // JSON arrays come here too, and ReadFields then fills the instance by position.
            case Kind::Shared: return ReadInstance(json, type);
            case Kind::List: return ReadList(json, *type.element);
            case Kind::Map: return ReadMap(json, type);
            default: throw Error("expected {}, found {}", type.Describe(), json.type_name());
        }
    }

    /// The object itself if it fits, else its first component that does.
    Value Narrow(Object& object, const TypeInfo& type, const ClassInfo* wanted) {
        if (Fits(object, type, wanted)) return ToValue(object);
        // Only a scene object is searched for components; a reference to anything else must fit by
        // itself.
        auto* owner = Cast<SceneObject>(&object);
        Component* found = owner ? FirstFitting(*owner, type, wanted) : nullptr;
        if (!found) {
            throw Error("'{}' is not, and does not have, {}", object.Name(),
                        wanted ? "a " + wanted->name : type.Describe());
        }
        return ToValue(*found);
    }

    /// Remembered until any object's components change: a look through all of them for each of many references to an
    /// object of many components would take time that grows with their product.
    Component* FirstFitting(const SceneObject& owner, const TypeInfo& type, const ClassInfo* wanted) {
        // The cached pointers hold only while the version stands still, so the whole cache goes
        // when it moves.
        if (componentsVersion_ != SceneObject::ComponentsVersion()) {
            firstFitting_.clear();
            componentsVersion_ = SceneObject::ComponentsVersion();
        }
        // A search without a result is stored as null, so isNew tells whether it has been made,
        // not the pointer.
        const auto [entry, isNew] = firstFitting_.try_emplace({&owner, &type, wanted}, nullptr);
        if (isNew) {
            const auto& components = owner.Components();
            const auto found = std::ranges::find_if(components, [&](Component* c) { return Fits(*c, type, wanted); });
            entry->second = found == components.end() ? nullptr : *found;
        }
        return entry->second;
    }

    Value ReadReference(const Json& json, const TypeInfo& type) {
        const bool isAsset = json.contains("asset");
        Expect(isAsset || json.contains("object"), R"({"asset": path} or {"object": path})", json);
        const std::string& path = TextOf(json[isAsset ? "asset" : "object"]);
        // "asset" wins when both keys are present. A resolver that is not set and a path that is
        // not found both give null, and so the same error.
        Object* object = isAsset ? (assets_ ? assets_(path, type) : nullptr) : FindInTree(path);
        if (!object) throw Error("there is no {} '{}'", isAsset ? "asset" : "object", path);
        // The optional "component" narrows the choice to a class, where the field's type alone
        // would accept the first component that fits.
        return Narrow(*object, type, json.contains("component") ? &ClassNamed(json["component"]) : nullptr);
    }

    /// What Transform::Find gives from the root, through an index of the tree's paths: a walk of the children for
    /// each of many references would take time that grows with their product. A setter may have renamed or moved
    /// objects since the index was made, so it is made again once the hierarchy has changed.
    Object* FindInTree(std::string_view path) {
        // Only ReadTree sets the root, so {"object": path} cannot be resolved through ReadFields
        // or ReadValue and raises in ReadReference.
        if (!root_) return nullptr;
        if (!paths_ || pathsVersion_ != Transform::HierarchyVersion()) {
            paths_.emplace(root_->GetTransform());
            pathsVersion_ = Transform::HierarchyVersion();
        }
        Transform* found = paths_->Find(path);
        return found ? &found->GetSceneObject() : nullptr;
    }

    Value ReadInstance(const Json& json, const TypeInfo& type) {
        // Only a Shared may name its class in the content; a Record is made as exactly the field's
        // type. Whether the named class suits the field is checked in Read, once the instance is
        // filled.
        const bool namesClass = type.kind == Kind::Shared && json.contains("type");
        const ClassInfo& info = namesClass ? ClassNamed(json["type"]) : Registry::Get().Require(*type.native);
        if (!info.create) throw Error("content cannot make a {}", info.name);
        const Value instance = info.create();
        ReadFields(json, instance);
        return instance;
    }

    Value ReadList(const Json& json, const TypeInfo& element) {
        Expect(json.is_array(), "an array", json);
        Value::List list;
        // The size before the push is the index of the item being read, so a bad third item is
        // reported under "2".
        for (const Json& item : json)
            list.push_back(Within(std::to_string(list.size()), [&] { return Read(item, element); }));
        return Value::Of(std::move(list));
    }

    Value ReadMap(const Json& json, const TypeInfo& type) {
        Expect(json.is_object(), "an object", json);
        Value::Map map;
        for (const auto& entry : json.items()) {
            Within(entry.key(), [&] {
                // JSON keys are strings, so for integer keys the text is turned into a number
                // first: "12" becomes 12 and is then read like any other value. Text that is no
                // number raises, and the error carries the key.
                const Json key = type.key->kind == Kind::Integer ? Json(std::stod(entry.key())) : Json(entry.key());
                map.emplace_back(Read(key, *type.key), Read(entry.value(), *type.element));
            });
        }
        return Value::Of(std::move(map));
    }

    // Held by reference, so the resolver must outlive the Reader. The three functions below use a
    // Reader only within one expression.
    const AssetResolver& assets_;
    std::optional<PathIndex> paths_;
    uint64_t pathsVersion_ = 0;
    std::map<std::tuple<const SceneObject*, const TypeInfo*, const ClassInfo*>, Component*> firstFitting_;
    uint64_t componentsVersion_ = 0;
    SceneObject* root_ = nullptr;
    std::vector<PendingComponent> components_;
};

}  // namespace

SceneObject& ReadTemplate(const Json& document, const AssetResolver& assets) {
    SceneObject& root = SceneObject::NewTemplate("New Object");
    try {
        Reader(assets).ReadTree(document, root);
    } catch (const std::exception&) {
        // A failure in either pass would otherwise leave a half-built tree behind. The error goes
        // on to the caller with its path.
        DestroyImmediate(&root);
        throw;
    }
    return root;
}

void ReadFields(const Json& fields, const Value& target, const AssetResolver& assets) {
    Reader(assets).ReadFields(fields, target);
}

Value ReadValue(const Json& json, const TypeInfo& type, const AssetResolver& assets) {
    return Reader(assets).Read(json, type);
}

}  // namespace Engine
