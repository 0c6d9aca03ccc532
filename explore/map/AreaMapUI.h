#pragma once
// The area map of one world ("Common/Map/Areamap"): a 9 x 9 grid of its sections, the visited ones
// opening their thumb map, those at war in red, the sea areas' names, the counts, and arrows to
// the neighbouring worlds.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Sprite;
}

class AreaMapUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(AreaMapUI)
public:
    inline static const std::string PanelPath = "Common/Map/Areamap";

    eng::Ref<eng::Button> worldBtn;
    eng::Ref<eng::Button> earthBtn;
    std::shared_ptr<eng::Sprite> blue;
    std::shared_ptr<eng::Sprite> red;
    DecendantsBag CannonroomUIDecendantsBag;
    int mainPort = 0;
    int sumMainPort = 0;
    std::string nextIdRight, nextIdLeft, nextIdUp, nextIdDown;

    // As the component is added: the buttons, the cell pictures, the parts, the arrows.
    void Attach();
    void Init(const std::string& worldId);
    void ShowAdjacentWorld(const std::string& id);
    static std::string GetWorldID();
    void ShowWorldPanel();
    void ShowThumbMap();
    void ShowMiniMap(const std::string& mapId);
    void DestoryPanel();

    // The main ports found in a world, from the per-area counts; the denominator, "?" for a
    // world that has none.
    static int FoundMainPorts(const std::string& worldId);
    static std::string MainPortTotal(const std::string& worldId);

private:
    eng::GameObject* Part(const std::string& name) const;
};
