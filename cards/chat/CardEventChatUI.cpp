/*
 * Fills and drives one chat panel around a card run. InitNpcChat is the entry: it opens the box,
 * picks mode, run and event row, lights the relic buttons, applies pending heals and then starts
 * the lines, or goes straight to Next when there are none. ChatBox supplies the panel, its data
 * and the line index, and InitUI draws the line at that index. The Show...Button methods put
 * choices on the open panel; ShareSuccess is reached from one of them. Destroy puts the panel's
 * own state back to its defaults.
 */
#include "cards/chat/CardEventChatUI.h"

#include <algorithm>

#include "cardrun/weapons/SecretweaponinfoUI.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SecretWeapon.h"
#include "cards/view/CardBagUI.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "explore/DetailUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/ChatLines.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {
// Hooks the panel up during static initialisation, so that Role can open it through cardOpener
// without knowing this class. The bool is there to give the lambda an initialiser to run in.
const bool kOpener = [] {
    Role::cardOpener = [](CardNpcChatData d) { return CardEventChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();

const char* const kFirstEvent = "event_1";
constexpr float kHealTween = 0.8f;

// The pending heal, the share heal and the percentage on the share button take their fraction from
// here, so they agree. With no battle row it is 0.
float RecoverLifeOfLastBattle() {
    const Roguelikecardbattleconf* row = cardrunmode::LastBattleRow();
    return row ? cardrunmode::ParseRecoverLife(row->recoverlife) : 0.0f;
}
}  // namespace

// Adding 0.5 before the cut rounds to the nearest whole HP: 0.25 of 70 is 17.5, plus 0.5 is 18. A
// fraction of 0 heals 0.
int CardEventChatUI::HealOf(float recoverlife, int hp) {
    // Single precision on purpose: 0.23 × 70 + 0.5 is 16.6 here, and the heal is 16.
    return static_cast<int>(recoverlife * static_cast<float>(hp) + 0.5f);
}

float CardEventChatUI::BarValue(int curhp, int hp) {
    if (hp <= 0) {
        tLog::LogError("card run: maximum HP " + std::to_string(hp) + " is not above 0; the HP bars show 0", "");
        return 0.0f;
    }
    // With an hp of 70, a curhp of 35 gives 50, one of 80 is capped at 100 and a negative one at
    // 0.
    return std::clamp(static_cast<float>(curhp) / static_cast<float>(hp) * 100.0f, 0.0f, 100.0f);
}

bool CardEventChatUI::InitNpcChat(CardNpcChatData data) {
    DetailUI::UpdateMoveUI();
    // When the box does not open, the pending heal flags stay set for a later opening. The steps
    // after this rely on their order: run before relics, relics before heals, heals before texts.
    if (!OpenBox(std::move(data), true)) return false;
    NpcChatDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(NpcChat.get(), nullptr, true);
    // The bag was built again with the texts replaced; the tap on the background stays wired.
    cardIconManager = cardrunmode::CardAtlas();
    shared_ = false;

    mode_ = cardrunmode::ForChat();
    const bool trial = mode_ == CardRunMode::Trial;
    const std::string title = npcChatData->title.empty() ? std::string(kFirstEvent) : npcChatData->title;
    // An empty title and a title without a row both end at event_1. If that row is missing too,
    // eventRow_ stays empty and the event's texts are blank.
    eventRow_ = RoguelikecardeventConf::ById(title, trial);
    if (!eventRow_) eventRow_ = RoguelikecardeventConf::ById(kFirstEvent, trial);
    rogueLikeCardBag = cardrunmode::Run(mode_);
    if (trial) SetPartText("lifesliderText", LanguageUtil::get("Tid_1236"));

    OnButton("CardButton", [] {
        auto ui = CardEventChatUI::GetInstance();
        // No run in this mode: there is no deck to list.
        if (ui->rogueLikeCardBag) CardBagUI::GetInstance()->InitCardBagUI(ui->rogueLikeCardBag->cardBag);
    });

    // Has to run while recoveryHp is still set: InitSecretWeapon reads the flag to start a relic's
    // animation, and it is cleared further down.
    InitWeapon();

    RogueLikeCardBag* run = rogueLikeCardBag.get();
    // The bar starts at the HP before any heal, so that the tween in ShowHealedBars has an old
    // value to move from.
    if (run) SetSlider("playerslider_r", BarValue(run->curhp, run->hp));
    else SetSlider("playerslider_r", 0.0f);

    if (RogueLikeCardSceneInitData::addHp) {
        // Cleared before the run is looked at, so one opening uses up the pending heal even when
        // there is no run to take it.
        RogueLikeCardSceneInitData::addHp = false;
        if (run) {
            run->AddHp(HealOf(RecoverLifeOfLastBattle(), run->hp));
            ShowHealedBars();
        }
    }
    // Both flags may be set. The heals are then applied in turn, and the second ShowHealedBars
    // replaces the first tween with one to the final HP.
    if (RogueLikeCardSceneInitData::recoveryHp) {
        RogueLikeCardSceneInitData::recoveryHp = false;
        if (run) {
            run->AddHp(kWeaponHeal);
            SetPartText("playerHurtText", "+" + std::to_string(kWeaponHeal));
            if (eng::GameObject* hurt = Part("playerHurtText")) {
                hurt->SetActive(true);
                if (auto* anim = hurt->GetComponent<eng::Animator>()) anim->Play("playerHurtText", 0);
            }
            ShowHealedBars();
        }
    }

    // Read after both heals, so the text shows the healed HP at once while the bar is still moving
    // towards it.
    SetPartText("playertext", run ? std::to_string(run->curhp) + "/" + std::to_string(run->hp) : "");
    SetPartText("cardNumTxt", run ? std::to_string(run->cardBag.size()) : "");
    SetPartText("agileTxt", run ? std::to_string(run->agile) : "");
    SetPartText("powerTxt", run ? std::to_string(run->power) : "");
    SetPartText("Title", eventRow_ ? LanguageUtil::get(eventRow_->name) : "");
    SetPartText("talkBgText", eventRow_ ? LanguageUtil::get(eventRow_->info) : "");

    if (npcChatData->messageList.empty()) {
        // A talk with no lines (its row was missing): straight to what follows its last line.
        Next();
        return true;
    }
    Refresh();
    return true;
}

void CardEventChatUI::InitWeapon() {
    // The slots are hidden first, so a shorter relic list leaves none lit from an earlier call and
    // a missing run leaves the bar empty.
    for (int i = 1; i <= RogueLikeCardBag::kMaxRelics; ++i)
        if (eng::GameObject* b = UIHelper::Get(NpcChatDecendantsBag, "Button" + std::to_string(i))) b->SetActive(false);
    if (!rogueLikeCardBag) return;
    auto& list = rogueLikeCardBag->SecretWeaponList;
    if (static_cast<int>(list.size()) > RogueLikeCardBag::kMaxRelics)
        tLog::Log("card run: " + std::to_string(list.size()) + " relics held, the bar shows the first " +
                      std::to_string(RogueLikeCardBag::kMaxRelics),
                  "", 2);
    for (size_t i = 0; i < list.size() && i < static_cast<size_t>(RogueLikeCardBag::kMaxRelics); ++i) {
        // A null entry keeps its place: with relics at index 0 and 2 and null at 1, Button2 stays
        // hidden and the third relic still belongs to Button3.
        if (!list[i]) continue;
        eng::GameObject* b = Part("Button" + std::to_string(i + 1));
        if (!b) continue;
        b->SetActive(true);
        InitSecretWeapon(b, *list[i]);
    }
}

void CardEventChatUI::InitSecretWeapon(eng::GameObject* go, SecretWeapon& secretWeapon) {
    if (auto* button = go->GetComponent<eng::Button>()) {
        // Cleared first, because a second InitWeapon on the same panel would otherwise add another
        // listener and open the relic list twice. The listener reads the list at tap time, so it
        // shows the relics held then.
        button->onClick.Clear();
        button->onClick.Add([] {
            auto ui = CardEventChatUI::GetInstance();
            if (ui->rogueLikeCardBag)
                SecretweaponinfoUI::GetInstance()->ShowSecretweaponinfoUI(ui->rogueLikeCardBag->SecretWeaponList);
        });
    }
    for (const char* image : {"b", "a"}) {
        eng::GameObject* g = go->FindDeep(image);
        auto* img = g ? g->GetComponent<eng::Image>() : nullptr;
        // Without an atlas, or a sprite under the relic's id, both images keep the picture they
        // had.
        if (!img || !cardIconManager) continue;
        if (auto sprite = cardIconManager->Get(secretWeapon.id)) img->SetSprite(sprite);
    }
    const SecretWeaponConf& conf = secretWeapon.GetConf();
    // Plays for this one relic, and just in the opening where the kWeaponHeal is still pending.
    if (RogueLikeCardSceneInitData::recoveryHp && conf.id == "secretweapon_21")
        if (auto* anim = go->GetComponent<eng::Animator>()) anim->SetTrigger("enable");
    eng::GameObject* counter = go->FindDeep("Text");
    if (!counter) return;
    // A shownum of "0" hides the counter and "1" shows num; with another value the counter stays
    // as the panel has it.
    if (conf.shownum == "0") counter->SetActive(false);
    else if (conf.shownum == "1") {
        counter->SetActive(true);
        if (auto* t = counter->GetComponent<eng::Text>()) t->SetText(std::to_string(secretWeapon.num));
    }
}

// Draws the line at currentIndex and does nothing past the last one. Part, name and icon are read
// at the same index as the line, so those lists have to run in step with messageList. The part
// number picks the speaker slot: part 2 uses t_2, name_2 and npc_2.
void CardEventChatUI::InitUI(const std::string& message) {
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const CardNpcChatData& d = *npcChatData;
    const std::string p = std::to_string(d.partList[currentIndex]);
    Show(Part("arrow_1"), false);
    Show(Part("arrow_2"), false);
    Show(Part("t_" + p), true);
    SetPartText("name_" + p, d.nameList[currentIndex]);
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex]))
        if (eng::GameObject* portrait = Part("npc_" + p)) {
            if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(sprite);
            portrait->SetActive(true);
        }
    DrawLineText(p, message);
}

// Both texts are ids for LanguageUtil, not finished words. The callbacks replace whatever the two
// buttons ran before.
void CardEventChatUI::ShowTwoButton(const std::string& leftTxt, Global::CallBack leftCallBack, const std::string& rightTxt,
                                    Global::CallBack rightCallBack) {
    Show(Part("2_Button"), true);
    SetPartText("Button_1_Text", LanguageUtil::get(leftTxt));
    SetPartText("Button_2_Text", LanguageUtil::get(rightTxt));
    OnButton("Button_1", std::move(leftCallBack));
    OnButton("Button_2", std::move(rightCallBack));
}

void CardEventChatUI::ShowOneButton(const std::string& btnTxt, Global::CallBack callBack) {
    Show(Part("1_Button"), true);
    SetPartText("Button_3_Text", LanguageUtil::get(btnTxt));
    OnButton("Button_3", std::move(callBack));
}

void CardEventChatUI::ShowShareButton(Global::CallBack rightCallBack) {
    Show(Part("Share_2_Button"), true);
    if (eng::Text* t = TextOf(Part("Button_5_Text_2"))) {
        std::string s = t->text();
        const std::string percent = MathUtil::DecimalsToPercent(RecoverLifeOfLastBattle());
        // The "a%" in the text is the slot for the heal as a percentage. The scan goes on behind
        // the inserted text, so that text is not searched again.
        for (size_t at = s.find("a%"); at != std::string::npos; at = s.find("a%", at + percent.size()))
            s.replace(at, 2, percent);
        t->SetText(s);
    }
    OnButton("Button_4", std::move(rightCallBack));
    SetPartText("Button_5_Text", "分享");
    OnButton("Button_5", [] {
        // The heal hangs on the reminder's callback, which can come after the chat has gone;
        // HasInstance is asked first so that a late tap does nothing.
        ReminderUI::GetInstance()->InitReminderUI(kShareMessage, "使用", [] {
            if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->ShareSuccess();
        });
    });
}

void CardEventChatUI::ShareSuccess() {
    // Once per opened panel: the button goes dead with its first heal.
    if (shared_ || !NpcChat) return;
    // Marked before the run is looked up, so a share without a run also uses up the panel's one
    // chance.
    shared_ = true;
    Interactable("Button_5", false);
    if (eng::Button* b = ButtonOf("Button_5")) b->onClick.Clear();
    RogueLikeCardBag* run = rogueLikeCardBag.get();
    if (!run) return;
    // Capped at the maximum: at 60 of 70 HP with a fraction of 0.25, the heal of 18 stops at 70.
    run->curhp = std::min(run->hp, run->curhp + HealOf(RecoverLifeOfLastBattle(), run->hp));
    if (eng::GameObject* y = Part("playerslider_y"))
        if (eng::GameObject* fill = y->FindDeep("Fill Area")) fill->SetActive(true);
    TweenSlider("playerslider_r", BarValue(run->curhp, run->hp), kHealTween);
    SetPartText("playertext", std::to_string(run->curhp) + "/" + std::to_string(run->hp));
}

void CardEventChatUI::DestroyNpcChat() {
    // Names the box to pop, since another panel, such as the deck list, may lie on top of it.
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

// No gift: the card run's event panels hand out their own rewards.
void CardEventChatUI::Destroy() {
    ResetBox();
    cardIconManager = nullptr;
    // Gives up this panel's share of the run; the player or trial state keeps its own, so closing
    // the chat does not end the run.
    rogueLikeCardBag.reset();
    eventRow_.reset();
    mode_ = CardRunMode::None;
    shared_ = false;
}

void CardEventChatUI::ShowHealedBars() {
    RogueLikeCardBag* run = rogueLikeCardBag.get();
    if (!run) return;
    const float v = BarValue(run->curhp, run->hp);
    if (eng::GameObject* y = Part("playerslider_y"))
        if (eng::GameObject* fill = y->FindDeep("Fill Area")) fill->SetActive(true);
    SetSlider("playerslider_y", v);
    TweenSlider("playerslider_r", v, kHealTween);
}

void CardEventChatUI::SetSlider(const std::string& part, float value) {
    eng::GameObject* g = Part(part);
    // Set without notifying, so no value-changed listener takes this for a move of the slider by
    // hand.
    if (auto* s = g ? g->GetComponent<eng::Slider>() : nullptr) s->SetValueWithoutNotify(value);
}

void CardEventChatUI::TweenSlider(const std::string& part, float to, float seconds) {
    eng::GameObject* g = Part(part);
    eng::Slider* s = g ? g->GetComponent<eng::Slider>() : nullptr;
    if (!s) return;
    // Two tweens on one slider would fight over its value. SetTarget below ties the new tween to
    // the slider, which lets this call find it next time.
    eng::Tween::KillTweensOf(s);
    eng::Tween::Float([s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, to, seconds)
        .SetTarget(s)
        .SetEase(eng::Ease::Linear);
}

// Replaces the listener instead of adding one, so a reused button does not also run its earlier
// choice. An empty callBack leaves the button without an action.
void CardEventChatUI::OnButton(const std::string& part, Global::CallBack callBack) {
    eng::Button* b = ButtonOf(part);
    if (!b) return;
    b->onClick.Clear();
    if (callBack) b->onClick.Add(std::move(callBack));
}

void CardEventChatUI::Interactable(const std::string& part, bool on) {
    if (eng::Button* b = ButtonOf(part)) b->interactable = on;
}
