/*
 * Fills the slot rows of a list panel from save summaries and names the parts such a panel must
 * have. DrawAll fetches one summary per slot from SLGameManager and hands it to Draw, which builds
 * each part name through Part and takes its texts from the small fact functions. Slots count from
 * 1 in part names and clicks but from 0 in LoadMiniSave, and DrawAll makes that shift.
 */
#include "shell/slots/SlotItems.h"

#include "data/rows/world/PortConf.h"
#include "data/save/SLGameManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"

std::string SlotItems::Part(int n, const std::string& suffix) { return "Item_" + std::to_string(n) + suffix; }

std::string SlotItems::PortName(const MiniSave& mini) {
    const std::string id = mini.port.value_or("");
    if (std::optional<std::string> name = PortConf::GetName(id)) return *name;
    tLog::LogError("slot summary names port \"" + id + "\", which is no \"port\" row; its id is shown", "");
    return id;
}

// The summary keeps the section's area name as its text id; the player reads the text.
std::string SlotItems::AreaName(const MiniSave& mini) { return LanguageUtil::get(mini.area); }

std::string SlotItems::FightCount(const MiniSave& mini) { return std::to_string(mini.totalFightNum); }

std::string SlotItems::Date(const MiniSave& mini) { return mini.time.ToString(); }

void SlotItems::Draw(const DecendantsBag& bag, const std::string& resource, int n, const std::optional<MiniSave>& mini) {
    const bool filled = mini.has_value();
    // Draw writes only texts 1, 3, 5, 7 and 8; texts 2, 4 and 6 are just shown or hidden and keep
    // what the panel already holds.
    for (int k = 1; k <= 8; ++k) DialogParts::SetActive(bag, resource, Part(n, "_Text" + std::to_string(k)), filled);
    DialogParts::SetActive(bag, resource, Part(n, "_title"), filled);
    DialogParts::SetActive(bag, resource, Part(n, "_Text9"), !filled);
    // An empty slot has no summary to read, so the dereferences below must stay behind this
    // return.
    if (!filled) return;
    DialogParts::SetText(bag, resource, Part(n, "_Text1"), std::to_string(n));
    DialogParts::SetText(bag, resource, Part(n, "_Text3"), PortName(*mini));
    DialogParts::SetText(bag, resource, Part(n, "_Text5"), AreaName(*mini));
    DialogParts::SetText(bag, resource, Part(n, "_Text7"), FightCount(*mini));
    DialogParts::SetText(bag, resource, Part(n, "_Text8"), Date(*mini));
}

void SlotItems::DrawAll(const DecendantsBag& bag, const std::string& resource) {
    // Summary 0 fills "Item_1" and summary 3 fills "Item_4".
    for (int i = 0; i < kSlots; ++i) Draw(bag, resource, i + 1, SLGameManager::LoadMiniSave(i));
}

void SlotItems::ConnectItems(const DecendantsBag& bag, const std::string& resource, void (*click)(int n)) {
    // The handler outlives this loop, so it copies click and n; a reference to n would dangle.
    for (int n = 1; n <= kSlots; ++n) DialogParts::OnClick(bag, resource, Part(n), [click, n] { click(n); });
}

void SlotItems::DrawUser(const DecendantsBag& bag, const std::string& resource) {
    DialogParts::SetText(bag, resource, "Text_gamecenter", Global::username);
    DialogParts::SetText(bag, resource, "Text_id", Global::uid);
}

std::vector<DialogParts::Part> SlotItems::ListParts() {
    using K = DialogParts::Part::Kind;
    std::vector<DialogParts::Part> parts;
    // Each slot gives 11 parts (button, nine texts, title), so the list holds 4 * 11 + 4 = 48
    // entries.
    for (int n = 1; n <= kSlots; ++n) {
        parts.push_back({Part(n), K::Button});
        for (int k = 1; k <= 9; ++k) parts.push_back({Part(n, "_Text" + std::to_string(k)), K::Text});
        parts.push_back({Part(n, "_title"), K::Text});
    }
    for (const char* b : {"Button_1", "Button_2"}) parts.push_back({b, K::Button});
    for (const char* t : {"Text_gamecenter", "Text_id"}) parts.push_back({t, K::Text});
    return parts;
}

std::vector<DialogParts::Part> SlotItems::WindowParts() {
    using K = DialogParts::Part::Kind;
    std::vector<DialogParts::Part> parts;
    // The window's texts are numbered from 2, so "text_1" is not listed.
    for (int k = 2; k <= 10; ++k) parts.push_back({"text_" + std::to_string(k), K::Text});
    parts.push_back({"button_4", K::Button});
    parts.push_back({"button_text_4", K::Text});
    parts.push_back({"button_exit", K::Button});
    return parts;
}
