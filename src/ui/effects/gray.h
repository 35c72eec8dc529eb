#pragma once

#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Framework {

class Resource;

/// Grays the graphics of its object or of its whole tree: texts by their colours, all else by a material.
class UIGray final : public Engine::Component {
public:
    using Names = std::vector<std::string>;
    static constexpr float kDefaultGrayScale = 0.2f;

    /// Takes the resource's material, which has a "_grayScale", in place of the built-in "UI/Gray".
    static void SetupMaterial(Resource& resource);

    /// Only the object's own graphic, and by material even if it is a text.
    void SetGrayWithMaterial(bool enable, float grayScale);
    /// Objects named in `skip` are left as they are; their children are not.
    void SetGray(bool enable, bool recursive, float grayScale, const Names& skip);
};

/// Grays a text with its outline and gradient, and remembers their colours. A gray text is opaque.
class UITextGray final : public Engine::Component {
public:
    void SetGray(bool enable);

private:
    void OnDestroy() override { SetGray(false); }

    std::optional<Engine::Color> text_, outline_, gradientTop_, gradientBottom_;
    bool isGrayNow_ = false;
};

}  // namespace Framework
