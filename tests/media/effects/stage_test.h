#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "media/bindings.h"
#include "platform/assets/asset_decoders.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/primitives.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/object_reader.h"
#include "support/client_test.h"
#include "support/picture.h"

namespace Testing {

constexpr Engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A black stage, 4 units and 64 pixels across, seen from z = -10. Content finds the assets "quad" and "glass" (a white
/// transparent material), and whatever the test loads.
struct StageTest : ClientTest {
    static constexpr std::string_view kQuad = R"({"type": "Engine.MeshFilter", "sharedMesh": {"asset": "quad"}},
        {"type": "Engine.MeshRenderer", "sharedMaterial": {"asset": "glass"}})";

    StageTest() : ClientTest(Bindings::Media, ScreenOf(64, 64)) {
        camera.GetSceneObject().SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.backgroundColor = Engine::Color::black;
        camera.orthographic = true;
        camera.orthographicSize = 2;
        assets = {{"quad", &Engine::PrimitiveMesh(Engine::Primitive::Quad)}, {"glass", &glass}};
    }

    Engine::AssetResolver Resolver() {
        return [this](const std::string& path, const Engine::TypeInfo&) { return assets[path].Get(); };
    }

    void Load(const std::string& path, std::string json) {
        Engine::AssetInput file(path, std::move(json), Resolver());
        assets[path] = Engine::AssetDecoders::Get().For(path).front()->Run(file);
    }

    /// QUAD in the text stands for the components that draw a quad of glass.
    Engine::SceneObject& Template(std::string json) {
        for (size_t at; (at = json.find("QUAD")) != json.npos;) json.replace(at, 4, kQuad);
        return Engine::ReadTemplate(nlohmann::json::parse(json), Resolver());
    }

    /// An instance of an object with these components; scripts know it as `it`.
    Engine::SceneObject& Place(const std::string& components) {
        Engine::SceneObject& object = Engine::Instantiate(Template(R"({"components": [)" + components + "]}"));
        SetGlobal("it", object);
        return object;
    }

    static Engine::Material& MaterialOf(const Engine::SceneObject& object) {
        return *object.GetComponent<Engine::Renderer>()->OwnMaterial();
    }

    Engine::Camera& camera = Engine::SceneObject::New("Camera").AddComponent<Engine::Camera>();
    Engine::Material& glass = Engine::Create<Engine::Material>("Unlit/Transparent");
    std::map<std::string, Engine::Handle<Engine::Object>> assets;
};

}  // namespace Testing
