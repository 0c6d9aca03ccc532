/*
 * Opens map panels on the UI stack and closes them again, keeping the pause levels balanced. Each
 * opening takes a pause level, pushes the panel, gives the level back if the push fails, and
 * otherwise adds the panel's component and a back button. The world and area panels are closed by
 * DestoryPanel through the references held in the singleton, while the thumb map's back button
 * calls its own component. The remaining functions look up sections and worlds in the data tables
 * for these panels.
 */
#include "explore/map/MapMainUI.h"

#include "data/TimePause.h"
#include "data/rows/Cells.h"
#include "data/rows/world/MapConf.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "explore/DetailUI.h"
#include "explore/map/AreaMapUI.h"
#include "explore/map/ThumbMapUI.h"
#include "explore/map/WorldMapUI.h"
#include "port/PortSenceUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/CurrentSection.h"

namespace {

// A missing table, row or column and a cell that is not a string all give none, without a log
// line, so each caller can word its own error.
std::optional<std::string> TextCell(const std::string& table, const std::string& key, const std::string& column) {
    JsonDataManager::Table t = JsonDataManager::getData(table);
    if (!t || !t->is_object() || !t->contains(key) || !(*t)[key].is_object()) return std::nullopt;
    const auto& row = (*t)[key];
    auto it = row.find(column);
    if (it == row.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

bool MapMainUI::InPort() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s && s->name == "Port";
}

// Calls must come in pairs, one close for each open, or game time stays paused or resumes too
// early. The move UI is updated after the level has changed.
void MapMainUI::PanelPause(bool open) {
    if (InPort()) return;
    if (open) TimePause::Add();
    else TimePause::Reduce();
    DetailUI::UpdateMoveUI();
}

std::string MapMainUI::CurrentMapId() { return CurrentSection::MapNum().value_or(""); }

std::shared_ptr<const MapMainUI::Layout> MapMainUI::ReadLayout(const std::string& mapId) {
    const std::string path = Global::mapPathBase + mapId;
    // An empty id is not looked up at all; it takes the same error path as a missing layout.
    JsonDataManager::Table layout = mapId.empty() ? nullptr : JsonDataManager::getResource(path);
    if (!layout || !layout->is_object()) {
        tLog::LogError("MapMainUI: section layout " + path + " is missing or not JSON; no map", "");
        return nullptr;
    }
    return layout;
}

// Two steps: the section's row names its area, and the area's row names the world. Only the step
// that failed is logged.
std::optional<std::string> MapMainUI::WorldOfSection(const std::string& mapId) {
    std::optional<std::string> area = TextCell("map", mapId, "area");
    std::optional<std::string> world = area ? TextCell("areaconfig", *area, "world") : std::nullopt;
    if (!area) tLog::LogError("MapMainUI: section \"" + mapId + "\" is no row of table \"map\" with an \"area\"", "");
    else if (!world) tLog::LogError("MapMainUI: sea area \"" + *area + "\" is no row of table \"areaconfig\" with a \"world\"", "");
    return world;
}

std::optional<std::pair<int, int>> MapMainUI::WorldPosition(const std::string& worldId) {
    std::optional<std::string> pos = TextCell("world", worldId, "position");
    std::optional<std::pair<int, int>> out;
    if (pos) {
        // "1_0" splits at index 1 into "1" and "0" and gives {1, 0}. Without a "_", or with a half
        // that ReadInt rejects, the result stays empty.
        const size_t bar = pos->find('_');
        std::optional<int32_t> a = bar == std::string::npos ? std::nullopt : rows::ReadInt(pos->substr(0, bar));
        std::optional<int32_t> b = bar == std::string::npos ? std::nullopt : rows::ReadInt(pos->substr(bar + 1));
        if (a && b) out = std::pair<int, int>{*a, *b};
    }
    if (!out) tLog::LogError("MapMainUI: world \"" + worldId + "\" is no row of table \"world\" with a position x_y", "");
    return out;
}

eng::GameObject* MapMainUI::PushBackButton(std::function<void()> close) {
    eng::GameObject* panel = PortSenceUI::GetInstance()->InitBackBtn();
    if (!panel) return nullptr;
    eng::GameObject* back = panel->FindDeep("backBtn");
    auto* button = back ? back->GetComponent<eng::Button>() : nullptr;
    if (!button) tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no button \"backBtn\"", "");
    else button->onClick.Add(std::move(close));
    // The panel is remembered even if its button was not found, so DestoryPanel can still take it
    // off the stack.
    GetInstance()->backBtn = panel;
    return panel;
}

void MapMainUI::ShowThumbMap(const std::optional<std::string>& mapId) {
    const std::string id = mapId.value_or(CurrentMapId());
    std::shared_ptr<const Layout> layout = ReadLayout(id);
    std::optional<MapConf> conf = layout ? MapConf::ById(id) : std::nullopt;
    // Layout and row are checked before the pause is taken, so this return has nothing to give
    // back.
    if (!conf) return;
    PanelPause(true);
    eng::GameObject* panel = UIManager::PushUI(ThumbMapPath);
    if (!panel) {
        PanelPause(false);
        return;
    }
    GetInstance()->thumbMap = panel;
    ThumbMapUI* thumb = panel->AddComponent<ThumbMapUI>();
    thumb->Attach();
    thumb->Init(id, layout, *conf);
    eng::Ref<ThumbMapUI> self(thumb);
    thumb->backPanel = PushBackButton([self] {
        if (ThumbMapUI* t = self.get()) t->DestoryPanel();
    });
}

void MapMainUI::ShowWorldPanel() {
    PanelPause(true);
    eng::GameObject* panel = UIManager::PushUI(WorldMapPath);
    if (!panel) {
        PanelPause(false);
        return;
    }
    GetInstance()->WorldMap = panel;
    panel->AddComponent<WorldMapUI>();
    PushBackButton([] { MapMainUI::DestoryPanel(); });
}

void MapMainUI::ShowAreaMap(int index) {
    const std::string worldId = std::to_string(index);
    // Tested before anything opens: an index with no position in table "world" leaves the screen
    // and the pause untouched.
    if (!WorldPosition(worldId)) return;
    PanelPause(true);
    eng::GameObject* panel = UIManager::PushUI(AreaMapPath);
    if (!panel) {
        PanelPause(false);
        return;
    }
    GetInstance()->AreaMap = panel;
    AreaMapUI* area = panel->AddComponent<AreaMapUI>();
    // Attach has to come before Init, which looks its parts up in the bag built here.
    area->Attach();
    PushBackButton([] { MapMainUI::DestoryPanel(); });
    area->Init(worldId);
}

void MapMainUI::DestoryPanel() {
    if (!HasInstance()) return;
    MapMainUI& ui = *GetInstance();
    eng::GameObject* back = ui.backBtn.get();
    eng::GameObject* panel = ui.AreaMap ? ui.AreaMap.get() : ui.WorldMap.get();
    // With neither panel open nothing is popped and no pause is given back, so a repeated call
    // cannot release a level twice.
    if (!panel) return;
    // By their objects: a panel pushed above the map is not the map's to close.
    if (back) UIManager::PopSpecifiedUI(back);
    UIManager::PopSpecifiedUI(panel);
    // Clearing the references is what makes the next call stop at the test above.
    ui.AreaMap = nullptr;
    ui.WorldMap = nullptr;
    ui.backBtn = nullptr;
    PanelPause(false);
}
