/*
 * Shows a country's information, with its ports counted per sea area of one world, and lets the
 * player switch that world. InStateUI::Init fixes the country and fills the panel through Refresh;
 * ChangeArea lists the worlds on a second panel and calls Refresh again with the chosen one. The
 * country stays the same across switches, and only the world's name and the area rows depend on
 * the choice. Each panel's destroy callback destroys its own singleton, so closing a panel ends
 * the object behind it.
 */
#include "governance/authority/InStateUI.h"

#include <cstdlib>

#include "data/player/UserData.h"
#include "engine/core/Transform.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/PortUtil.h"
#include "world/Rank.h"

namespace {
// Lets text and number cells be compared alike: "2" and 2 both give 2 as text. A missing column
// gives an empty string.
std::string Cell(const JsonDataManager::Json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The shown name of row `id` of `table`; empty, with an error line, when there is none.
std::string RowName(const std::string& table, const std::string& id) {
    JsonDataManager::Table t = JsonDataManager::getData(table);
    if (!t || !t->is_object() || !t->contains(id) || !t->at(id).is_object()) {
        tLog::LogError("Table \"" + table + "\" has no row \"" + id + "\"; its name stays empty", "");
        return {};
    }
    return LanguageUtil::get(Cell(t->at(id), "name"));
}

// A missing part yields a default Vec3, so callers always get a usable value.
eng::Vec3 PositionOf(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* g = DialogParts::Find(bag, resource, part);
    return g ? g->transform()->position() : eng::Vec3{};
}
}  // namespace

void InStateUI::Init(std::shared_ptr<BasePortWelcome> talkInfo, const PortConf& portConf, bool isView) {
    InStateUI& ui = *GetInstance();
    ui.talkInfo = std::move(talkInfo);
    ui.isView = isView;
    // The country comes from the port's nation and is kept for the panel's lifetime; Refresh reads
    // it on each world switch.
    ui.country.emplace(portConf.nation);
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { InStateUI::DestroyInstance(); });
    if (!panel) return;
    ui.instatePanel = panel;
    ui.instatePanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // "lastOk" and "lastCancel" are parts of their own that mark places. Their positions are
    // stored once here, and DealButton moves the buttons there.
    ui.lastOk = PositionOf(ui.instatePanelBag, PanelPath, "lastOk");
    ui.lastCancel = PositionOf(ui.instatePanelBag, PanelPath, "lastCancel");
    DialogParts::OnClick(ui.instatePanelBag, PanelPath, "backBtn", [] { InStateUI::GetInstance()->BackUp(); });
    DialogParts::OnClick(ui.instatePanelBag, PanelPath, "replaceBtn", [] { InStateUI::GetInstance()->ReplaceBtnFun(); });
    const std::optional<std::string> world = PortUtil::GetWorldID(portConf.id);
    // A port without a world passes an empty id: the name then stays empty with an error line, and
    // areas whose world cell is not empty are not listed.
    ui.Refresh(isView, world.value_or(""));
}

// Can be called repeatedly on an open panel. Contribution and invested ports are the player's
// figures for the shown country, not for the player's own nation.
void InStateUI::Refresh(bool view, const std::string& worldId) {
    if (!instatePanel || !country || !Grid::userData) return;
    isView = view;
    const DecendantsBag& bag = instatePanelBag;
    const Rank& rank = Grid::userData->rank;
    DialogParts::SetText(bag, PanelPath, "titleTxt", country->countryConf ? country->countryConf->name : "");
    DialogParts::SetText(bag, PanelPath, "mesTxt", country->countryConf ? country->countryConf->info : "");
    DialogParts::SetText(bag, PanelPath, "honorTxt", std::to_string(rank.GetContribution(country->countryType)));
    DialogParts::SetText(bag, PanelPath, "invPortTxt", std::to_string(rank.GetNumberOfInvestPort(country->countryType)));
    DialogParts::SetText(bag, PanelPath, "areaTxt", RowName("world", worldId));
    DealButton();
    RefreshArea(worldId);
    // Must follow RefreshArea, which adds up number. Setting it back to 0 afterwards keeps the
    // next world switch from adding to the old sum: a total of 6 would otherwise read 12.
    DialogParts::SetText(bag, PanelPath, "portTxt", std::to_string(number));
    number = 0;
}

// In view mode there is nothing to confirm, so "okBtn" is hidden and the other two buttons take
// the marked places. Fixed positions are set, not offsets, so repeated calls from Refresh move
// nothing further.
void InStateUI::DealButton() {
    if (!isView) return;
    const DecendantsBag& bag = instatePanelBag;
    if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, "replaceBtn")) g->transform()->SetPosition(lastOk);
    if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, "backBtn")) g->transform()->SetPosition(lastCancel);
    DialogParts::SetActive(bag, PanelPath, "okBtn", false);
}

void InStateUI::RefreshArea(const std::string& worldId) {
    const DecendantsBag& bag = instatePanelBag;
    // All rows are hidden first, because the world shown before may have filled more of them than
    // the new one does.
    for (int k = 0; k < kAreaRows; ++k) {
        DialogParts::SetActive(bag, PanelPath, "nameTxt" + std::to_string(k), false);
        DialogParts::SetActive(bag, PanelPath, "numTxt" + std::to_string(k), false);
    }
    JsonDataManager::Table areas = JsonDataManager::getData("areaconfig");
    if (!areas || !areas->is_object()) return;
    int k = 0;
    bool overflowSaid = false;
    for (const auto& [key, row] : areas->items()) {
        if (!row.is_object()) continue;
        // Counted before the world is compared, since the total covers the areas of all worlds.
        // With 2 and 1 ports in the shown world and 3 in another, the rows read 2 and 1 while the
        // total reads 6.
        const int32_t count = PortUtil::GetAliasPortCount(key, country->countryType);
        if (Cell(row, "world") == worldId) {
            if (k < kAreaRows) {
                const std::string n = std::to_string(k);
                DialogParts::SetText(bag, PanelPath, "nameTxt" + n, LanguageUtil::get(Cell(row, "name")));
                DialogParts::SetText(bag, PanelPath, "numTxt" + n, std::to_string(count));
                DialogParts::SetActive(bag, PanelPath, "nameTxt" + n, true);
                DialogParts::SetActive(bag, PanelPath, "numTxt" + n, true);
            } else if (!overflowSaid) {
                // The flag limits the error to one line per refresh; areas beyond the last row are
                // not shown but still count in the total.
                overflowSaid = true;
                tLog::LogError("World \"" + worldId + "\" has more than " + std::to_string(kAreaRows) +
                                   " sea areas; the list shows the first ones",
                               "");
            }
            // Counts each matching area, shown or not, so once the rows are full the condition
            // above stays false.
            ++k;
        }
        number += count;
    }
}

// The pop runs the destroy callback, so this object must not be used after it.
void InStateUI::BackUp() {
    if (eng::GameObject* panel = instatePanel.get()) UIManager::PopSpecifiedUI(panel);
}

void InStateUI::ReplaceBtnFun() { ChangeArea::Init(isView); }

void ChangeArea::Init(bool flag) {
    // Pushed before the instance is fetched, so a panel that fails to open leaves no chooser
    // behind.
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { ChangeArea::DestroyInstance(); });
    if (!panel) return;
    ChangeArea& ui = *GetInstance();
    // Carried along unchanged and handed back to Refresh, so switching the world keeps the view
    // mode.
    ui.flag = flag;
    ui.areaListPanel = panel;
    ui.areaListPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(ui.areaListPanelBag, PanelPath, "Button", [] { ChangeArea::GetInstance()->Cancle(); });
    DialogParts::OnClick(ui.areaListPanelBag, PanelPath, "Button (1)", [] { ChangeArea::GetInstance()->Cancle(); });
    ui.InitData();
}

void ChangeArea::InitData() {
    const DecendantsBag& bag = areaListPanelBag;
    // Each slot is bound and hidden first; the loop below then shows as many as there are worlds,
    // so a slot without a world cannot be clicked.
    for (int i = 0; i < kSlots; ++i) {
        DialogParts::OnClick(bag, PanelPath, "Image" + std::to_string(i), [i] { ChangeArea::GetInstance()->ShowArea(i); });
        DialogParts::SetActive(bag, PanelPath, "Image" + std::to_string(i), false);
    }
    // Position in keys equals slot number, which is how ShowArea turns a click into a world id.
    keys.clear();
    if (JsonDataManager::Table worlds = JsonDataManager::getData("world"); worlds && worlds->is_object())
        for (const auto& [key, row] : worlds->items()) keys.push_back(key);
    for (size_t q = 0; q < keys.size(); ++q) {
        if (q >= static_cast<size_t>(kSlots)) {
            tLog::LogError("Table \"world\" has more than " + std::to_string(kSlots) + " rows; the chooser shows the first ones", "");
            break;
        }
        const std::string n = std::to_string(q);
        DialogParts::SetText(bag, PanelPath, "Text" + n, RowName("world", keys[q]));
        DialogParts::SetActive(bag, PanelPath, "Image" + n, true);
    }
}

// With keys "1", "2" and "3", slot 1 selects world "2"; a slot outside the list does nothing and
// leaves the chooser open.
void ChangeArea::ShowArea(int slot) {
    if (slot < 0 || slot >= static_cast<int>(keys.size())) return;
    // World and flag are copied because Cancle closes the panel and thereby destroys this object;
    // no member may be read after that call.
    const std::string world = keys[static_cast<size_t>(slot)];
    const bool view = flag;
    Cancle();
    // The information panel may be gone by now, and asking first avoids calling GetInstance
    // without one.
    if (InStateUI::HasInstance()) InStateUI::GetInstance()->Refresh(view, world);
}

// Serves both closing buttons and ShowArea; it does nothing when the panel no longer exists.
void ChangeArea::Cancle() {
    if (eng::GameObject* panel = areaListPanel.get()) UIManager::PopSpecifiedUI(panel);
}
