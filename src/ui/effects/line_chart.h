#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Velk {

/// A line chart with markers. Its rectangle spans eight intervals on each axis.
class DCDrawCurve final : public Engine::Graphic {
public:
    using Points = std::vector<Engine::Vector2>;

    void UpdateData(Points data, Points events, float vertStart, float vertInterval, float horiStart,
                    float horiInterval);

    Points dcDatas, eventDatas;
    std::vector<Engine::Color> colors;  ///< Of the markers, in turn; the graphic's own when there are none.
    float lineWidth = 1;

private:
    void FillMesh(Engine::UiMesh& mesh) override;
    Engine::Vector2 Place(Engine::Vector2 data) const;

    Engine::Vector2 start_, interval_{20, 20};
};

}  // namespace Velk
