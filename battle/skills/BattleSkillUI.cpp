/*
 * Shows the skill bar of a battle and turns presses into skill use. Refresh takes the current
 * points, updates the slider and rebuilds the buttons: up to nine for ships with a skill and the
 * tenth for the barrage. A press goes to OnSkillButton, which checks the price again, charges the
 * controller, hides the buttons and starts the skill. SkillController owns the points and the
 * availability rules; this class keeps a reference to it and looks its widgets up by name.
 */
#include "battle/skills/BattleSkillUI.h"

#include <cmath>

#include "battle/ship/BattleShipController.h"
#include "battle/skills/SkillController.h"
#include "data/TimePause.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatData.h"
#include "shell/dialogue/Role.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
// Passes null through, so a lookup by name and a component fetch can be chained with one test at
// the end.
template <class C> C* Get(eng::GameObject* go) { return go ? go->GetComponent<C>() : nullptr; }

void SetActive(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

const eng::Color kWhite = eng::Color::white();
}  // namespace

void BattleSkillUI::InitBattleSkillUI(SkillController* skillController) {
    auto self = GetInstance();
    eng::GameObject* panel = UIManager::PushUI(kPanel, [] { DestroyInstance(); });
    // Without a panel nothing is filled in, and Part then answers null for every name.
    if (!panel) return;
    self->battleSkillUI = panel;
    self->BattleSkillUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    self->hide = false;
    self->skillController = skillController;
    // Comes last because Init finds the slider through the panel and the bag, and its limits
    // through the controller.
    self->Init();
}

eng::GameObject* BattleSkillUI::Part(const std::string& name) const {
    if (!battleSkillUI) return nullptr;
    return UIHelper::Get(BattleSkillUIDecendantsBag, name);
}

void BattleSkillUI::Init() {
    showSkillNum = 0;
    SkillController* c = skillController.get();
    if (auto* s = Get<eng::Slider>(Part("time_slider")); s && c) {
        s->maxValue = c->maxValue;
        s->SetValueWithoutNotify(c->value);
    }
}

void BattleSkillUI::ClearButtons() {
    for (int i = 1; i <= 10; ++i) {
        eng::GameObject* b = Part("Button_" + std::to_string(i));
        SetActive(b, false);
        // Handlers are removed along with hiding the button; Refresh adds one each time it draws,
        // so leftovers would make a single press run several times.
        if (auto* button = Get<eng::Button>(b)) button->onClick.Clear();
    }
}

void BattleSkillUI::Refresh(float num) {
    SkillController* c = skillController.get();
    if (!battleSkillUI || !c) return;
    if (num > c->maxValue) {
        num = c->maxValue;
        // The controller's own value is cut back too, so points above the maximum are not saved up
        // behind a full bar.
        c->value = c->maxValue;
    }
    if (auto* s = Get<eng::Slider>(Part("time_slider"))) s->SetValueWithoutNotify(num);
    auto* text0 = Get<eng::Text>(Part("Text0"));
    // Cut off, not rounded: at 59.9 the text reads 59, so a skill costing 60 does not look
    // affordable too early.
    if (text0) text0->SetText(std::to_string(static_cast<int64_t>(std::trunc(num))));
    // The colour of the points text doubles as the colour of an affordable price; other prices
    // stay white.
    const eng::Color ready = text0 ? text0->color : kWhite;
    ClearButtons();
    // The slider and number are already updated, so the bar keeps counting while the buttons are
    // hidden.
    if (hide) return;
    showSkillNum = 0;
    auto bind = [this](eng::GameObject* b, const eng::Ref<BattleShipController>& ship, bool barrage) {
        if (auto* button = Get<eng::Button>(b)) {
            // The handler outlives this call, so it keeps its own copy of the name and a Ref to
            // the ship instead of a raw pointer.
            const std::string name = b->name;
            button->onClick.Add([this, ship, name, barrage] { OnSkillButton(ship, name, barrage); });
        }
    };
    auto draw = [&](int n, BattleShipController* ship, const Skill& skill, bool barrage) {
        const std::string k = std::to_string(n);
        eng::GameObject* b = Part("Button_" + k);
        eng::GameObject* icon = Part("Image_" + k);
        eng::GameObject* cost = Part("Text_" + k);
        SetActive(b, true);
        SetActive(icon, true);
        SetActive(cost, true);
        if (auto* img = Get<eng::Image>(icon))
            if (auto sprite = SpritesDataManager::getSprite("icon/skillIcon/" + skill.id)) img->SetSprite(sprite);
        const int point = BattleShipController::GetSkillPoint(skill);
        auto* costText = Get<eng::Text>(cost);
        if (costText) {
            costText->SetText(std::to_string(point));
            costText->color = kWhite;
        }
        // Enough points are not sufficient; the controller must also answer "ok" for this ship.
        const bool lit = num >= static_cast<float>(point) && c->JudgeSkillAvailable(ship) == "ok";
        if (auto* img = Get<eng::Image>(b)) img->SetEnabled(lit);
        if (lit && costText) costText->color = ready;
        // The ship's blue mark follows its own skill, so the barrage button leaves it untouched.
        if (!barrage) ship->ShowBlue(lit);
        // Bound even when unlit: OnSkillButton repeats the checks and can then tell the player
        // what is in the way.
        bind(b, eng::Ref<BattleShipController>(ship), barrage);
    };
    for (const auto& r : c->ourbattleShipControllers) {
        BattleShipController* ship = r.get();
        if (!ship || !ship->skill || ship->skill->id.empty()) continue;
        ++showSkillNum;
        // Stops at a tenth skilled ship, since button 10 is reserved for the barrage.
        if (showSkillNum > 9) break;
        const std::string k = std::to_string(showSkillNum);
        // A sunk ship has already taken its number, so the buttons of the ships after it do not
        // shift.
        if (!ship->alive) {
            SetActive(Part("Button_" + k), false);
            SetActive(Part("Image_" + k), false);
            SetActive(Part("Text_" + k), false);
            continue;
        }
        draw(showSkillNum, ship, *ship->skill, false);
    }
    BattleShipController* barrageShip = c->JudgeHasBarrage();
    if (!barrageShip || !c->barrageSkill) return;
    if (!barrageShip->alive) {
        SetActive(Part("Button_10"), false);
        SetActive(Part("Text_10"), false);
        SetActive(Part("Image_10"), false);
        return;
    }
    ++showSkillNum;
    draw(10, barrageShip, *c->barrageSkill, true);
}

void BattleSkillUI::OnSkillButton(const eng::Ref<BattleShipController>& shipRef, const std::string& button,
                                  bool isBarrageSkill) {
    SkillController* c = skillController.get();
    // The arguments can belong to the very handler that is running, and clearing the button may
    // destroy it. The ship pointer is therefore fetched first, and unbind captures a copy of the
    // name.
    BattleShipController* ship = shipRef.get();
    // The handlers live for one frame; the next refresh binds them again.
    auto unbind = [this, button] {
        if (auto* b = Get<eng::Button>(Part(button))) b->onClick.Clear();
    };
    if (!c || !ship || !battleSkillUI) return unbind();
    const std::optional<Skill>& skill = isBarrageSkill ? c->barrageSkill : ship->skill;
    if (!skill) return unbind();
    const int point = BattleShipController::GetSkillPoint(*skill);
    if (c->value < static_cast<float>(point)) {
        SkillController::PlaySkillTrouble("Tid_862", nullptr);
    } else if (c->JudgeSkillAvailableAndShowSkillTrouble(ship)) {
        auto* slider = Get<eng::Slider>(Part("time_slider"));
        // Paid before the skill starts: 75 points and a price of 60 leave 15, on the controller
        // and then on the slider.
        c->value -= static_cast<float>(point);
        if (slider) {
            slider->SetValueWithoutNotify(slider->value() - static_cast<float>(point));
            if (auto* t = Get<eng::Text>(Part("Text0")))
                t->SetText(std::to_string(static_cast<int64_t>(std::trunc(slider->value()))));
        }
        Hide();
        // Has to follow the slider change, because the marks are judged by what the slider shows.
        SetSkillBlueActive();
        c->StartUse(ship, isBarrageSkill);
    }
    unbind();
}

void BattleSkillUI::Hide() {
    hide = true;
    ClearButtons();
}

void BattleSkillUI::SetSkillBlueActive() {
    SkillController* c = skillController.get();
    if (!c) return;
    const auto* slider = Get<eng::Slider>(Part("time_slider"));
    // The slider is preferred because OnSkillButton has just lowered it; the controller's value
    // stands in when there is no slider.
    const float v = slider ? slider->value() : c->value;
    for (const auto& r : c->ourbattleShipControllers) {
        BattleShipController* ship = r.get();
        if (!ship || !ship->skill || ship->skill->id.empty() || !ship->alive) continue;
        ship->ShowBlue(v >= static_cast<float>(BattleShipController::GetSkillPoint(*ship->skill)) &&
                       c->JudgeSkillAvailable(ship) == "ok");
    }
}

void BattleSkillUI::SkillTalk(BattleShipController* ship, Global::CallBack callback, bool isBarrageSkill) {
    SkillController* c = skillController.get();
    // A pointer to the optional separates two cases: null means no ship, or a barrage without a
    // controller, while an empty optional means there is no skill to speak for.
    const std::optional<Skill>* skill = nullptr;
    if (ship) skill = isBarrageSkill ? (c ? &c->barrageSkill : nullptr) : &ship->skill;
    // The tests run from left to right, so the chat data is built only once both ship and skill
    // are known to exist.
    const bool queued = ship && skill && *skill &&
                        NpcChatData::InitNpcChatData(std::vector<std::string>{ship->icon}, std::vector<int>{2},
                                                     std::vector<std::string>{ship->namex},
                                                     std::vector<std::string>{(*skill)->say}, 330, "", "", callback,
                                                     false, 0);
    if (queued) {
        Grid::role->PlayNpcChat();
        // The callback went along with the queued line, so calling it here as well would continue
        // the skill twice.
        return;
    }
    // The sequence must not stay paused: the callback gives back the level the line would have held.
    tLog::LogError("BattleSkillUI: the skill line could not be queued; the skill goes on", "");
    TimePause::Add();
    if (callback) callback();
}
