#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Framework {

/// In its first frame, puts the renderers on and below its object into a render queue.
class RenderQueueModifier_ForArtist final : public Engine::Component {
public:
    void Start() override;

    int renderQueue = 3000;
    int shareID = -1, currentID = 0;  ///< For the authoring tool.
};

/// Works out queue numbers for the modifiers below it from their distance to the main camera. An authoring tool's
/// panel drives it; in the game it does nothing. Objects go by their instance ids.
class RenderQueueAutoSort final : public Engine::Component {
public:
    struct Entry {
        int id, queue;
        float distance = 0;  ///< As of the last sort.
    };

    /// The first active object on or below `parent` with that name or id; null when there is none.
    static Engine::SceneObject* findChild(const Engine::SceneObject& parent, std::string_view name);
    static Engine::SceneObject* findChild(const Engine::SceneObject& parent, int id);

    /// Starts afresh from the active modifiers.
    void ScanChild();
    /// Drops the objects that have gone since the scan. Raises without a main camera.
    void SortQueueByDistance();
    /// Renumbers the objects that are not locked; those at the same distance share a number.
    void AdjustQueueGap();
    /// Writes the numbers to the renderers' own materials.
    void UpdateRenderQueue();
    void foldList();

    int startQueue = 0, gap = 0;
    int selectedIndex = 4;  ///< The distance: 1 view z, 2 view y, 3 straight line, 4 world z, otherwise world y.
    int queueOrder = 1;     ///< At equal distances, 1 sorts by rising queue, anything else by falling.
    int autoGapOder = 1;    ///< 1 counts up from the end of the sorted order, 2 down from its start.

    std::vector<Entry> renderQueues;  ///< In the order of the last sort.
    std::map<int, int> locks;         ///< 0 is unlocked.

    // What the panel shows.
    std::map<int, std::string> nameMaps;
    std::map<int, Engine::Handle<Engine::SceneObject>> objectMaps;
    std::map<float, std::vector<Entry>> displayList;
    std::map<std::string, bool> foldouts;
    std::vector<int> selectedIDs;
    bool isEditoring = true, isGroup = false, isSearched = false;
    std::string state = "编辑组件状态中";
    float width = 678, ratio = 1.72f;

private:
    void ResetPanel(bool grouped);
};

}  // namespace Framework
