#pragma once
// Opens and closes the three map panels: the thumb map of a section, the area map of a world and
// the world panel. One is open at a time; at sea each holds one game-time pause level from
// opening to closing, in the port none.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

// Main ports of each world: the denominators of the main-port counts.
enum class areaMainPort : int { world_1 = 5, world_2 = 2 };

class MapMainUI : public SingletonBase<MapMainUI> {
public:
    using Layout = nlohmann::ordered_json;
    inline static const std::string ThumbMapPath = "Common/Map/Minutemap";
    inline static const std::string MarkerLayerPath = "Common/Map/villageEmpty";
    inline static const std::string AreaMapPath = "Common/Map/Areamap";
    inline static const std::string WorldMapPath = "Common/Map/Worldmap";

    eng::Ref<eng::GameObject> thumbMap;
    eng::Ref<eng::GameObject> WorldMap;
    eng::Ref<eng::GameObject> AreaMap;
    eng::Ref<eng::GameObject> backBtn;  // the back button of the open map panel

    // No id: the current section.
    static void ShowThumbMap(const std::optional<std::string>& mapId = std::nullopt);
    static void ShowWorldPanel();
    static void ShowAreaMap(int index);
    // Closes the open world or area panel with its back button.
    static void DestoryPanel();

    // ---- shared by the map panels ----
    // The one way the map panels take (open) and give back (close) their pause level; nothing in
    // the scene "Port".
    static void PanelPause(bool open);
    static bool InPort();
    // The section layout "MapData/<id>", parsed once a scene (the tables' cache); none with an error line.
    static std::shared_ptr<const Layout> ReadLayout(const std::string& mapId);
    // The world of a section ("world" of its area in "areaconfig"); none with an error line.
    static std::optional<std::string> WorldOfSection(const std::string& mapId);
    // The current section: the loaded one, else the sea map's hand-over.
    static std::string CurrentMapId();
    // A world's place in table "world" ("position", two numbers joined by "_").
    static std::optional<std::pair<int, int>> WorldPosition(const std::string& worldId);
    // The back button panel over a map panel, its "backBtn" bound to `close`.
    static eng::GameObject* PushBackButton(std::function<void()> close);
};
