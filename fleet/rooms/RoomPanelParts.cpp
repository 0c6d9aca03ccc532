/*
 * Gives the room panels their common opening, lookup, formatting and drawing steps. A panel first
 * resolves its room with OwnedRoom, then OpenPanel fills its bag, and each redraw wraps that bag
 * in a short-lived PanelWriter. The writer only refers to the bag and path, so both must outlive
 * it. The formatting helpers keep no state and turn missing values into fixed texts or zeros, so a
 * draw can go on without a sailor or an item.
 */
#include "fleet/rooms/RoomPanelParts.h"

#include <cmath>

#include "data/fleet/Equip.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "data/rows/fleet/EquipConf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

eng::GameObject* PanelWriter::Find(const std::string& part) const { return DialogParts::Find(bag, path, part); }

void PanelWriter::Text(const std::string& part, const std::string& text) const { DialogParts::SetText(bag, path, part, text); }

void PanelWriter::Tid(const std::string& part, const std::string& textId) const { Text(part, LanguageUtil::get(textId)); }

void PanelWriter::Show(const std::string& part, bool on) const { DialogParts::SetActive(bag, path, part, on); }

// A child that exists but has no Image component is passed over silently.
void PanelWriter::Sprite(const std::string& part, const std::string& spritePath) const {
    eng::GameObject* g = Find(part);
    if (auto* img = g ? g->GetComponent<eng::Image>() : nullptr) img->SetSprite(SpritesDataManager::getSprite(spritePath));
}

void PanelWriter::Color(const std::string& part, eng::Color c) const {
    if (eng::Text* t = DialogParts::FindText(bag, path, part)) t->color = c;
}

// Existing listeners are cleared first, so binding again replaces the handler instead of making
// one click run it twice. Listeners added elsewhere are dropped as well.
void PanelWriter::OnClick(const std::string& part, std::function<void()> handler) const {
    eng::GameObject* g = Find(part);
    auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Add(std::move(handler));
}

namespace roomui {

eng::GameObject* OpenPanel(const std::string& path, Global::CallBack onDestroy, DecendantsBag& bag) {
    eng::GameObject* panel = UIManager::PushUI(path, std::move(onDestroy));
    // Cleared before the null check, so a failed open cannot leave the bag pointing at the
    // children of an earlier panel.
    bag.clear();
    if (!panel) return nullptr;
    if (auto* canvas = panel->GetComponent<eng::Canvas>()) {
        canvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
        eng::GameObject* cam = eng::GameObject::Find("Camera");
        canvas->worldCamera = cam ? cam->GetComponent<eng::Camera>() : nullptr;
    }
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    return panel;
}

// Matches by address, not by type or level, so a copy of a fleet room is not found. A match
// returns a pointer that shares ownership with the fleet; the fallback has no owner and keeps
// nothing alive.
std::shared_ptr<Room> OwnedRoom(Room& room) {
    if (Grid::userData)
        for (const auto& ship : Grid::userData->team.ships)
            for (const auto& r : ship ? ship->rooms : std::vector<RoomPtr>{})
                if (r.get() == &room) return r;
    // A room outside the fleet (a test's own): shared without owning; it outlives its panel.
    return std::shared_ptr<Room>(std::shared_ptr<Room>{}, &room);
}

// An empty id or absent user data gives null without a log line; only an id that finds no sailor
// is reported, on each draw.
SailorPtr SailorOf(const Room& room, const std::string& panel) {
    if (room.sailorId.empty() || !Grid::userData) return nullptr;
    SailorPtr s = Grid::userData->GetSailorByUUID(room.sailorId);
    if (!s) tLog::LogError(panel + ": the room's sailor " + room.sailorId + " is not in the sailor bag", "");
    return s;
}

std::string LevelText(const Room& room) { return std::to_string(room.lv) + LanguageUtil::get("chatId_237"); }

std::string Bonus(double fraction) { return "+" + MathUtil::DecimalsToPercent(fraction); }

std::string Shots(std::optional<float> cSp) {
    // The negated comparison also catches NaN, along with zero and negative values.
    if (!cSp || !(*cSp > 0)) return "0";
    // A c_sp of 3000 gives 3.33, then 33 tenths and 3.3. A c_sp of 1600 gives 6.25, exactly 62.5
    // tenths, which goes to the even 62 and so 6.2.
    const float shots = 10000.0f / *cSp;
    // nearbyint rounds halves to even in the default mode.
    const double tenths = std::nearbyint(static_cast<double>(shots) * 10.0);
    return NumberText::Plain(static_cast<float>(tenths / 10.0));
}

// The fraction is cut before comparing, so 3999.9 still falls in the 3000 class. Values from 1 up
// to 2999 give chatId_236.
std::string ReloadClass(float cSp) {
    const double c = std::isnan(cSp) ? 0 : std::trunc(static_cast<double>(cSp));
    if (c >= 4000) return "chatId_234";
    if (c >= 3000) return "chatId_235";
    // Zero, negatives, NaN and fractions below 1 share the text of the 4000 class; a caller that
    // replaces a missing value with 0 ends here.
    if (c < 1) return "chatId_234";
    return "chatId_236";
}

std::optional<float> Status(Equip* equip, const std::string& key, const std::string& panel) {
    const EquipConf* conf = equip ? equip->GetConf() : nullptr;
    if (!conf) {
        tLog::LogError(panel + ": the room holds no readable equipment", "");
        return std::nullopt;
    }
    auto it = conf->e_status.find(key);
    if (it == conf->e_status.end()) {
        tLog::LogError(panel + ": equipment " + conf->id + " has no status \"" + key + "\"", "");
        return std::nullopt;
    }
    return it->second;
}

void Portrait(const PanelWriter& w, const Sailor& sailor) {
    w.Sprite("Image_9", "icon/roleIcon/" + sailor.sailorConf.icon);
    // The scale is set outright, not multiplied, so repeated redraws do not enlarge the portrait.
    if (eng::GameObject* g = w.Find("Image_9")) g->transform()->SetLocalScale({1.7f, 1.7f, 1});
}

void SailorBlock(const PanelWriter& w, const Sailor* sailor, RoomTypeId kind, const std::array<std::string, 4>& statParts,
                 const std::optional<std::array<float, 4>>& ownStats) {
    if (!sailor) {
        // Names the stat children directly instead of using statParts, which works because the
        // layouts passed in are orderings of the same Text_13 to Text_16.
        for (const char* part : {"Text_12", "Text_13", "Text_14", "Text_15", "Text_16"}) w.Text(part, "0");
        for (const char* part : {"Text_20", "Text_21", "Text_22"}) w.Show(part, false);
        return;
    }
    Portrait(w, *sailor);
    w.Text("Text_12", std::to_string(sailor->lv));
    static const std::array<const char*, 4> kStats = {"lp", "fp", "sa", "kl"};
    // statParts and ownStats share the index order of kStats, so the three must be reordered
    // together.
    for (size_t i = 0; i < 4; ++i)
        w.Text(statParts[i], ownStats ? NumberText::Plain((*ownStats)[i]) : std::to_string(sailor->GetSailSkill(kStats[i])));
    // Hidden first and shown again only if the autoskill belongs to this kind of room, so the mark
    // of a previous sailor does not linger. Text_20 has to be turned back on because the branch
    // without a sailor hides it.
    w.Show("Text_22", false);
    w.Show("Text_20", true);
    if (const auto& auto_ = sailor->sailorConf.autoskill) {
        w.Text("Text_20", LanguageUtil::get(auto_->name));
        w.Show("Text_21", true);
        w.Text("Text_21", LanguageUtil::get(auto_->info));
        if (auto_->roomtype == kind) w.Show("Text_22", true);
    } else {
        w.Tid("Text_20", "chatId_22");
        w.Show("Text_21", false);
    }
}

}  // namespace roomui
