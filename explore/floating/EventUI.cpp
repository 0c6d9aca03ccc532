/*
 * Runs the popup for a find in two steps and pays out its goods. InitFloatEvent marks the find as
 * taken, opens the panel and puts the first handlers on the buttons; a press removes them and
 * calls ContinueFloatEvent, which shows goods or a battle and puts on the closing handler. Closing
 * goes through Close, which grants the goods, destroys the find and gives back one pause level.
 * The popup state lives in the EventUI singleton, which the handlers fetch on each press. A gift
 * battle starts only after the popup has closed.
 */
#include "explore/floating/EventUI.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Pfleet.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/fleets/NpcBattleStart.h"
#include "explore/floating/Floating.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "world/Map.h"

REGISTER_COMPONENT(PickContinueBtn);
REGISTER_COMPONENT(ChooseBattleBtn);
REGISTER_COMPONENT(DoNotChooseBattleBtn);
REGISTER_COMPONENT(ExitEventBtn);
REGISTER_COMPONENT(GiftFightBtn);

namespace {
using Q = NpcQualityTypeName_TypeId;
// InitData fills this many slots, which keeps the indexing in ContinueFloatEvent in range. Raising
// it needs matching "good_" and "goodText_" parts in the panel.
constexpr size_t kShownGoods = 3;

// This helper and the three below skip an empty reference, so a panel that lacks a part still
// works with the parts it has.
void SetLabel(const eng::Ref<eng::GameObject>& g, const std::string& text) {
    if (eng::GameObject* go = g.get())
        if (auto* t = go->GetComponent<eng::Text>()) t->SetText(text);
}

void Show(const eng::Ref<eng::GameObject>& g, bool on) {
    if (eng::GameObject* go = g.get()) go->SetActive(on);
}

void Enable(const eng::Ref<eng::GameObject>& g, bool on) {
    if (eng::GameObject* go = g.get()) UIHelper::SetButtonEnabled(go, on);
}

template <class Btn> void Put(const eng::Ref<eng::GameObject>& g) {
    if (eng::GameObject* go = g.get()) go->AddComponent<Btn>();
}

// A random line of the "npcchat" row; "" and an error line when the row has none.
std::string Remark(const std::string& row) {
    // An empty row name means this moment has no remark, so it returns without the error line that
    // a missing row gets.
    if (row.empty()) return "";
    JsonDataManager::Table table = JsonDataManager::getData("npcchat");
    if (table && table->is_object())
        if (auto it = table->find(row); it != table->end() && it->is_object())
            if (auto m = it->find("message"); m != it->end() && m->is_array()) return LanguageUtil::getRandomMessage(*m);
    tLog::LogError(rows::ErrorLine("npcchat", row, "message", "missing; the find's remark stays empty"), "");
    return "";
}

// Multiplies in 64 bits and clamps, so a large stack cannot wrap to a negative count:
// 1,000,000,000 times 3 gives 2,147,483,647.
int32_t Times(int32_t count, int32_t times) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} * times, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Before the continue step only the grade matters. Afterwards goods matter too, and `chose` counts
// only for an S find without goods: accepting the fight gives "56", declining gives "57".
std::string EventUI::RemarkRow(int quality, bool continued, bool goods, bool chose) {
    switch (static_cast<Q>(quality)) {
        case Q::D: return !continued ? "58" : goods ? "59" : "";
        case Q::C:
        case Q::B: return !continued ? "29" : goods ? "30" : "31";
        case Q::A: return !continued ? "29" : goods ? "" : "47";
        case Q::S: return !continued ? "55" : goods ? "" : chose ? "56" : "57";
        case Q::SS: return !continued ? "53" : goods ? "54" : "";
    }
    return "";
}

void EventUI::InitFloatEvent(Floating* f) {
    floating = f;
    // The singleton outlives a single find, so the choice made for the previous one is cleared
    // here.
    chooseBattle = false;
    // Recording comes before the panel is opened, so the find counts as taken even if the panel
    // fails to load.
    f->PickUp();
    FloatEvent = UIManager::PushUI(PanelPath);
    if (!FloatEvent) {
        // No popup to close: the find is still taken, and its goods are not lost.
        Close(1);
        return;
    }
    // The part references must be renewed before any label is set, since they may still point into
    // the previous popup.
    InitData();
    SetLabel(Text_1, LanguageUtil::get("Tid_466"));
    SetLabel(button_2Text, LanguageUtil::get("Tid_1245"));
    SetLabel(button_1Text, LanguageUtil::get("chatId_249"));
    // Only an S find offers a choice at this step, so it gets a handler on both buttons. Other
    // grades get a single continue button, and button_2 stays disabled unless the next step has
    // goods to triple.
    if (f->mapFloating.quality == Q::S) {
        Show(Text_5, false);
        SetLabel(button_2Text, LanguageUtil::get("Tid_314"));
        SetLabel(button_1Text, LanguageUtil::get("Tid_613"));
        Put<ChooseBattleBtn>(button_1);
        Put<DoNotChooseBattleBtn>(button_2);
        Enable(button_2, true);
    } else {
        Put<PickContinueBtn>(button_1);
        Enable(button_2, false);
    }
    AudioUtil::PlaySound("reward");
    SetLabel(Text_2, Remark(RemarkRow(static_cast<int>(f->mapFloating.quality), false, false, false)));
}

void EventUI::InitData() {
    eng::GameObject* panel = FloatEvent.get();
    if (!panel) return;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    auto part = [&](const std::string& name) -> eng::Ref<eng::GameObject> {
        eng::GameObject* g = UIHelper::Get(bag, name);
        // A missing part is logged and left as an empty reference; the rest of the panel is still
        // collected.
        if (!g) tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
        return g;
    };
    back_3 = part("back_3");
    back_4 = part("back_4");
    back_5 = part("back_5");
    back_6 = part("back_6");
    Text_1 = part("Text_1");
    Text_2 = part("Text_2");
    Text_3 = part("Text_3");
    Text_4 = part("Text_4");
    Text_5 = part("Text_5");
    // Without clearing, a second popup would append its slots behind the first one's, and indexes
    // 0 to 2 would still name the old panel's parts.
    good.clear();
    goodText.clear();
    for (int n = 1; n <= static_cast<int>(kShownGoods); ++n) {
        good.push_back(part("good_" + std::to_string(n)));
        goodText.push_back(part("goodText_" + std::to_string(n)));
    }
    button_1 = part("button_1");
    button_2 = part("button_2");
    button_3 = part("button_3");
    // Both choice buttons carry a "Text", so the bag (first of a name) cannot tell them apart.
    button_1Text = button_1 ? button_1->FindChild("Text") : nullptr;
    button_2Text = button_2 ? button_2->FindChild("Text") : nullptr;
}

void EventUI::ContinueFloatEvent() {
    Floating* f = floating.get();
    if (!FloatEvent || !f) return;
    Show(back_3, true);
    Show(Text_3, true);
    SetLabel(button_1Text, LanguageUtil::get("chatId_102"));
    // Goods are tested before the grade. The grade branches below are reached only with an empty
    // drop list, as with A and S finds, or a C or B find whose rolls all failed.
    const bool goods = !f->dropList.empty();
    const Q quality = f->mapFloating.quality;
    if (goods) {
        SetLabel(Text_4, LanguageUtil::get("Tid_444"));
        for (auto* g : {&back_4, &back_5, &back_6, &Text_4}) Show(*g, true);
        size_t i = 0;
        for (const auto& [id, count] : f->dropList) {
            if (i >= kShownGoods) break;  // the rest is granted unseen
            Show(good[i], true);
            if (eng::GameObject* g = good[i].get())
                if (auto* image = g->GetComponent<eng::Image>())
                    image->SetSprite(eng::Resources::LoadSprite("Sprites/icon/materialIcon/" + id));
            Show(goodText[i], true);
            SetLabel(goodText[i], "x" + std::to_string(count));
            ++i;
        }
        // The handler of the first step has already removed itself, so button_1 can take the
        // closing one.
        Put<ExitEventBtn>(button_1);
        // The triple is offered as long as isAdOver is not set; _Get3Rwd sets it when the triple
        // is taken.
        const bool tripleUsed = Grid::userData && Grid::userData->isAdOver;
        Enable(button_2, !tripleUsed);
        Show(Text_5, true);
        SetLabel(Text_5, LanguageUtil::get(tripleUsed ? "Tid_1025" : "Tid_1246"));
        if (!tripleUsed)
            if (eng::GameObject* b = button_2.get())
                if (auto* button = b->GetComponent<eng::Button>()) {
                    // The listener holds only a weak pointer, so it does not keep the singleton
                    // alive, and a press after its end does nothing. Earlier listeners are cleared
                    // first so that a press runs just this one.
                    std::weak_ptr<EventUI> weak = weak_from_this();
                    button->onClick.Clear();
                    button->onClick.Add([weak] {
                        if (std::shared_ptr<EventUI> self = weak.lock()) self->_Get3Rwd();
                    });
                }
        AudioUtil::PlaySound("reward");
    } else if (quality == Q::A) {
        Put<GiftFightBtn>(button_1);
        Enable(button_2, false);
    } else if (quality == Q::S) {
        // button_2 carried the decline choice and is still enabled, unlike for the other grades,
        // so it is switched off here.
        Enable(button_2, false);
        if (chooseBattle)
            Put<GiftFightBtn>(button_1);
        else
            Put<ExitEventBtn>(button_1);
    } else {
        Put<ExitEventBtn>(button_1);
    }
    SetLabel(Text_3, Remark(RemarkRow(static_cast<int>(quality), true, goods, chooseBattle)));
}

// Grants every entry, including those beyond the three shown, before the list is cleared and the
// find destroyed. With `times` 3, a count of 400 grants 1200. Each call gives back a pause level,
// so callers must first make sure that something is still open.
void EventUI::Close(int32_t times) {
    if (Floating* f = floating.get()) {
        if (Grid::userData)
            for (const auto& [id, count] : f->dropList) Grid::userData->ChangeMaterialNum(id, Times(count, times), false);
        f->dropList.clear();
        eng::Object::Destroy(f->gameObject());
    }
    floating = nullptr;
    if (eng::GameObject* panel = FloatEvent.get()) UIManager::PopSpecifiedUI(panel);
    FloatEvent = nullptr;
    TimePause::Reduce();
}

void EventUI::DestroyEventUI() {
    if (!FloatEvent && !floating) return;  // closed already: nothing granted twice
    Close(1);
}

void EventUI::_Get3Rwd() {
    // The same guard as in DestroyEventUI: a second press grants nothing, and the pause level is
    // not given back twice.
    if (!FloatEvent && !floating) return;
    Close(3);
    if (Grid::userData) Grid::userData->isAdOver = true;
}

void EventUI::Btn1OnClick() { tLog::Log("......", "", 1); }
void EventUI::Btn2OnClick() { tLog::Log("111111", "", 1); }

void EventUI::StartGiftBattle() {
    if (!Grid::map) {
        tLog::LogError("EventUI: no section loaded; no gift battle", "");
        return;
    }
    const Map& map = *Grid::map;
    JsonDataManager::Table table = JsonDataManager::getData(Pfleet::kTable);
    // These pointers reach into `table`, which must stay in scope until the chosen row has been
    // read.
    std::vector<const rows::Json*> candidates;
    if (table && table->is_object())
        for (const auto& [key, row] : table->items()) {
            if (!row.is_object()) continue;
            auto rank = row.find("rank");
            auto area = row.find("area");
            if (rank == row.end() || area == row.end() || !rank->is_string() || !area->is_string()) continue;
            // A row fits when its rank equals the section's gift battle rank and its area text
            // contains the section's sea area.
            if (rank->get<std::string>() == map.giftbattle &&
                MathUtil::JudgeContainsStr(area->get<std::string>(), map.mapConf.area))
                candidates.push_back(&row);
        }
    if (candidates.empty()) {
        tLog::Log("EventUI: no \"pfleet\" row of rank \"" + map.giftbattle + "\" in sea area \"" + map.mapConf.area +
                      "\"; no gift battle",
                  "", 1);
        return;
    }
    const int pick = MathUtil::GetIntRandom(0, static_cast<int>(candidates.size()), true);
    // The clamp keeps the index valid whatever the draw returns: with three candidates, a 3
    // becomes 2.
    const rows::Json& row = *candidates[static_cast<size_t>(std::clamp<int>(pick, 0, static_cast<int>(candidates.size()) - 1))];
    // The row is read before the ship's place is stored, so an unreadable row leaves the scene
    // data untouched.
    std::optional<Pfleet> fleet = Pfleet::ByRow(row);
    if (!fleet) {
        tLog::LogError("EventUI: the gift fleet's \"pfleet\" row does not read; no gift battle", "");
        return;
    }
    // The ship object's own place (not its contact probe) and heading; the section stays as the
    // sea map left it.
    if (eng::GameObject* ship = Grid::player.get()) {
        const eng::Vec3 at = ship->transform()->position();
        ExploreSceneInitData::player_x = at.x;
        ExploreSceneInitData::player_y = at.y;
        if (auto* player = ship->GetComponent<ExplorePlayer>()) ExploreSceneInitData::forward = player->forward;
    }
    std::string error;
    if (!NpcBattleStart::Start(NpcTypeName_TypeId::gift, std::make_shared<Pfleet>(std::move(*fleet)), std::nullopt,
                               std::nullopt, error, false))
        tLog::LogError("EventUI: gift fleet: " + error + "; no gift battle", "");
}

// ---- the one-press handlers ----

void FloatEventBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError(std::string(TypeName()) + ": on " + gameObject()->name + ", which is no button", "");
        return;
    }
    // The listener checks the reference on each press, so it does nothing once the component is
    // gone. The returned id is kept for unbinding just this listener.
    eng::Ref<FloatEventBtn> self = this;
    handler_ = button->onClick.Add([self] {
        if (FloatEventBtn* b = self.get()) b->OnPress();
    });
}

void FloatEventBtn::OnDestroy() {
    // Zero means never bound or already unbound, which makes a second call harmless after
    // RemoveSelf has called this directly.
    if (handler_ == 0) return;
    if (eng::GameObject* go = gameObject())
        if (auto* button = go->GetComponent<eng::Button>()) button->onClick.Remove(handler_);
    handler_ = 0;
}

void FloatEventBtn::RemoveSelf() {
    // Unbinds at once instead of waiting for the destruction, so the old handler is off the button
    // before the next one is put on.
    OnDestroy();
    eng::Object::Destroy(this);
}

namespace {
// Either choice takes both choices off their buttons, so the next step's button carries only
// its own handler.
void DropChoices() {
    std::shared_ptr<EventUI> ui = EventUI::GetInstance();
    // Each button is searched for both handler types, so it does not matter which choice sits on
    // which button.
    for (eng::GameObject* b : {ui->button_1.get(), ui->button_2.get()}) {
        if (!b) continue;
        for (auto* c : b->GetComponents<ChooseBattleBtn>()) c->RemoveSelf();
        for (auto* c : b->GetComponents<DoNotChooseBattleBtn>()) c->RemoveSelf();
    }
}
}  // namespace

void PickContinueBtn::OnPress() {
    RemoveSelf();
    EventUI::GetInstance()->ContinueFloatEvent();
}

void ChooseBattleBtn::OnPress() {
    // This removes the pressed component as well, so the rest works through the singleton and uses
    // no member.
    DropChoices();
    std::shared_ptr<EventUI> ui = EventUI::GetInstance();
    // The choice must be set before continuing, because ContinueFloatEvent reads it for both the
    // button and the remark.
    ui->ChooseBattle();
    ui->ContinueFloatEvent();
}

void DoNotChooseBattleBtn::OnPress() {
    DropChoices();
    std::shared_ptr<EventUI> ui = EventUI::GetInstance();
    ui->DoNotChooseBattle();
    ui->ContinueFloatEvent();
}

void ExitEventBtn::OnPress() { EventUI::GetInstance()->DestroyEventUI(); }

void GiftFightBtn::OnPress() {
    // Closing comes first: it destroys the find and gives back the pause level before the battle
    // is set up. The find's goods are empty on this path, so nothing is granted.
    std::shared_ptr<EventUI> ui = EventUI::GetInstance();
    ui->DestroyEventUI();
    ui->StartGiftBattle();
}
