/*
 * Lists the ports the fleet can jump to, one page per world, and hands the chosen one to
 * PortalAlertUI. InitTransmitDoorPanel keeps just the worlds that have a destination; refresh then
 * derives worldId and PortInfoPageList from totalPage and redraws slots and page buttons. PageNext
 * and PagePre change totalPage and refresh again, while Chick looks up the clicked slot in that
 * same list, so what is drawn and what is chosen agree. Callers of TransmitDoorEntry::Open depend
 * on InstallEntry having run before.
 */
#include "port/gate/TransmitDoor.h"

#include "data/player/TransmitDoorEntry.h"
#include "data/player/UserData.h"
#include "data/rows/world/MapConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "port/gate/PortalAlertUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/PortInfo.h"
#include "world/Rank.h"

void TransmitDoorEntry::Open(SecretTreasure* item, bool isPortComing) {
    if (open) open(item, isPortComing);
    else tLog::LogError("TransmitDoorEntry: the gate is asked for before the HUD installed it; nothing opens", "");
}

void TransmitDoor::InstallEntry() {
    TransmitDoorEntry::open = [](SecretTreasure* item, bool isPortComing) { InitTransmitDoorPanel(item, isPortComing); };
}

void TransmitDoor::InitTransmitDoorPanel(SecretTreasure* item, bool isPortComing) {
    if (isPortComing) UIManager::Clear();
    // Starts from a new instance, because worldIdList and worldNameList are only appended to below
    // and would otherwise keep the worlds of an earlier opening.
    DestroyInstance();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { TransmitDoor::DestroyInstance(); });
    if (!panel) return;
    TransmitDoor& ui = *GetInstance();
    ui.item = item;
    // Has to be set before the world loop below: GetMainPortListByAreaList reads it to decide
    // whether the port of origin is left out.
    ui.isPortComing = isPortComing;
    ui.totalPage = 0;
    ui.TransmitDoorGameObj = panel;
    if (isPortComing) CommonUI::InitPortInsideUI();
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn()) {
        if (eng::GameObject* btn = back->FindDeep("backBtn"))
            if (auto* b = btn->GetComponent<eng::Button>()) b->onClick.Add([] {
                // The back button is a separate object from the gate's panel, so the click first
                // checks that the gate still exists.
                if (TransmitDoor::HasInstance()) TransmitDoor::GetInstance()->Back();
            });
    }
    ui.TransmitUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(ui.TransmitUIBag, PanelPath, "leftBtn", [] { TransmitDoor::GetInstance()->PagePre(); });
    DialogParts::OnClick(ui.TransmitUIBag, PanelPath, "rightBtn", [] { TransmitDoor::GetInstance()->PageNext(); });
    // WorldList and worldName are parallel, and both results are filled together to stay so. If
    // world 2 had no destination, the lists would be {1} and {"Tid_299"}, and page 0 would show
    // world 1.
    for (size_t i = 0; i < WorldList.size(); ++i)
        if (!ui.GetMainPortListByAreaList(WorldList[i]).empty()) {
            ui.worldIdList.push_back(WorldList[i]);
            ui.worldNameList.push_back(worldName[i]);
        }
    ui.refresh();
    ui.AddListeners();
}

std::vector<std::string> TransmitDoor::GetAreaListByWorldId(int world) const {
    if (world == -1) world = worldId;
    std::vector<std::string> out;
    JsonDataManager::Table table = JsonDataManager::getData("areaconfig");
    if (!table || !table->is_object()) return out;
    for (const auto& [key, row] : table->items()) {
        auto w = row.is_object() ? row.find("world") : row.end();
        // A faulty row is logged and passed over; the other rows still count.
        if (!row.is_object() || w == row.end()) {
            tLog::LogError("TransmitDoor: \"areaconfig\" row " + key + " has no world; its ports are no destination", "");
            continue;
        }
        // The world may be stored as text or as a number: "2" and 2 both become 2 here. Dumping a
        // string would keep its quotes and never match, hence the separate branch.
        const std::string value = w->is_string() ? w->get<std::string>() : w->dump();
        if (value == std::to_string(world)) out.push_back(key);
    }
    return out;
}

std::vector<PortConf> TransmitDoor::GetMainPortListByAreaList(int world) const {
    if (world == -1) world = worldId;
    const std::vector<std::string> areas = GetAreaListByWorldId(world);
    std::vector<PortConf> out;
    JsonDataManager::Table table = JsonDataManager::getData("port");
    if (!table || !table->is_object()) return out;
    const std::string origin = isPortComing ? PortSceneInitData::portTypeId.value_or("") : "";
    for (const auto& [key, row] : table->items()) {
        std::optional<PortConf> port = PortConf::ById(key);
        if (!port || port->main != "1" || port->palace == "2" || port->id == origin) continue;
        std::optional<MapConf> map = MapConf::ById(port->area);
        if (!map) {
            tLog::LogError("TransmitDoor: port " + port->id + " lies in section \"" + port->area +
                               "\", which is no \"map\" row; it is no destination",
                           "");
            continue;
        }
        // The port reaches its world through two tables: its area names a "map" row, and that
        // row's own area must be among the "areaconfig" keys collected for the world.
        if (std::find(areas.begin(), areas.end(), map->area) != areas.end()) out.push_back(*port);
    }
    return out;
}

bool TransmitDoor::IsDiscovered(const PortConf& port) {
    if (!Grid::userData) return false;
    std::shared_ptr<PortInfo> info = Grid::userData->GetPortInfoByMapId(port.area, port.id);
    // A port with no saved info counts as undiscovered, just like one whose isFind is false.
    return info && info->isFind;
}

void TransmitDoor::refresh() {
    // With no world to show the page stays empty: no slots, no page buttons, no title.
    worldId = totalPage < static_cast<int>(worldIdList.size()) ? worldIdList[totalPage] : 0;
    // 0 can stand for no world because WorldList holds just 2 and 1. A nonzero worldId also proves
    // that totalPage is a valid index, which the title lookup below relies on.
    const bool any = worldId != 0;
    DialogParts::SetText(TransmitUIBag, PanelPath, "pageTxt", any ? LanguageUtil::get(worldNameList[totalPage]) : "");
    PortInfoPageList = any ? GetMainPortListByAreaList(worldId) : std::vector<PortConf>{};
    InitPageItems();
    InitPageChangeButton();
}

void TransmitDoor::InitPageItems() {
    // Visits all five slots, not just the filled ones, so those left over from a fuller page
    // disappear. Three ports fill slots 0 to 2, and slots 3 and 4 get null and are hidden.
    for (int i = 0; i < pageCount; ++i)
        ItemBuild(i, i < static_cast<int>(PortInfoPageList.size()) ? &PortInfoPageList[i] : nullptr);
}

void TransmitDoor::ItemBuild(int i, const PortConf* port) {
    const std::string n = std::to_string(i);
    DialogParts::SetActive(TransmitUIBag, PanelPath, "item" + n, port != nullptr);
    if (!port) return;
    const bool found = IsDiscovered(*port);
    DialogParts::SetActive(TransmitUIBag, PanelPath, n + "_Imagebg", false);
    // This part is shown over ports not yet discovered, the ones Chick refuses outside test mode.
    DialogParts::SetActive(TransmitUIBag, PanelPath, n + "_bg", !found);
    DialogParts::SetText(TransmitUIBag, PanelPath, n + "_nameTxt", LanguageUtil::get(port->name));
    if (eng::GameObject* icon = DialogParts::Find(TransmitUIBag, PanelPath, n + "_icon"))
        if (auto* img = icon->GetComponent<eng::Image>())
            if (auto sprite = SpritesDataManager::getSprite("icon/portalIcon/" + port->id)) img->SetSprite(sprite);
    DialogParts::SetText(TransmitUIBag, PanelPath, n + "_goldTxt", std::to_string(DataComputeUtil::GetTransmitGold(*port)));
    std::optional<MapConf> map = MapConf::ById(port->area);
    DialogParts::SetText(TransmitUIBag, PanelPath, n + "_mapName", map ? LanguageUtil::get(map->randomtypename) : "");
    // The row's nation is the starting owner. For a discovered port the saved country replaces it,
    // since that is the owner in this player's game. Grid::userData needs no check there, as
    // IsDiscovered returns true only when it exists.
    std::string owner = Rank::GetCountryName(port->nation);
    if (found)
        if (std::shared_ptr<PortInfo> info = Grid::userData->GetPortInfoByMapId(port->area, port->id))
            owner = Rank::GetCountryName(info->countryType);
    DialogParts::SetText(TransmitUIBag, PanelPath, n + "_placeTxt", LanguageUtil::get(owner));
}

void TransmitDoor::InitPageChangeButton() {
    DialogParts::SetActive(TransmitUIBag, PanelPath, "leftBtn", totalPage != 0 && !worldIdList.empty());
    // The size is cast to int before 1 is taken off; with no worlds that gives -1 and hides the
    // button, where unsigned arithmetic would wrap to a huge number. With two worlds, page 0 shows
    // only this button and page 1 only the left one.
    DialogParts::SetActive(TransmitUIBag, PanelPath, "rightBtn", totalPage < static_cast<int>(worldIdList.size()) - 1);
}

void TransmitDoor::PageNext() {
    // Repeats the button's own condition, so totalPage stays a valid index whatever calls this.
    if (totalPage >= static_cast<int>(worldIdList.size()) - 1) return;
    ++totalPage;
    refresh();
}

void TransmitDoor::PagePre() {
    if (totalPage <= 0) return;
    --totalPage;
    refresh();
}

void TransmitDoor::AddListeners() {
    // Added once per panel. Each listener holds a slot number and not a port, so it stays right
    // when the page changes.
    for (int i = 0; i < pageCount; ++i)
        DialogParts::OnClick(TransmitUIBag, PanelPath, "item" + std::to_string(i), [i] {
            if (TransmitDoor::HasInstance()) TransmitDoor::GetInstance()->Chick(i);
        });
}

void TransmitDoor::Chick(int slot) {
    if (slot < 0 || slot >= static_cast<int>(PortInfoPageList.size())) return;
    const PortConf& port = PortInfoPageList[slot];
    // A click on an undiscovered port does nothing unless the test flag is set. The reference into
    // PortInfoPageList may be passed on, because the confirmation stores its own copy.
    if (IsDiscovered(port) || Global::isTest) PortalAlertUI::InitPortalAlertUI(item, port);
}

void TransmitDoor::Back() {
    // Read before anything is closed, since closing the gate destroys this object. Coming from the
    // port, the whole UI was cleared on opening, so it is cleared again and the port scene sets
    // itself up anew.
    if (isPortComing) {
        UIManager::Clear();
        if (PortSceneManager* port = PortSceneManager::Find()) port->Init();
        return;
    }
    // The back button above the gate, then the gate itself.
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}
