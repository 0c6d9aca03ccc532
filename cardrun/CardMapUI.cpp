/*
 * Draws the run map of the card trial and turns taps on its points into events or battles. An
 * opening builds the panel, fills in the run's figures from the trial state in Grid, places the
 * points of done and revealed ports in timed steps, and uploads the save. An input mask goes up
 * before placing and comes down one second after the last point, so placed_ has to count each
 * port, made or skipped. MonsterPointList, pointPorts_ and pointStates_ run in parallel and are
 * filled and cleared together. Delayed steps go through Later, which drops them once their
 * opening's panel has gone.
 */
#include "cardrun/CardMapUI.h"

#include <algorithm>

#include "cardrun/RoadTrialSceneManager.h"
#include "cardrun/trial/TrialDispatch.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cards/CardEventChatUI.h"
#include "cards/CardLoseUI.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SecretWeapon.h"
#include "cards/TrialHooks.h"
#include "cards/TryTrainbag.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "data/save/SLGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/slots/DataSLController.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {

bool Contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

eng::Animator* AnimatorOf(eng::GameObject* go) { return go ? go->GetComponent<eng::Animator>() : nullptr; }

// Gives 0 when no clip is found, so a step timed by it is due without a wait instead of being
// lost.
float ClipLength(eng::GameObject* go, const std::string& clip) {
    auto c = AnimUtil::GetAnimationClip(AnimatorOf(go), clip);
    return c ? c->length : 0.0f;
}

// A placeholder clip counts as length 0, so its length does not hold up the sound that follows.
float SoundLength(const std::string& name) {
    auto clip = eng::Resources::LoadAudio(AudioUtil::SoundPath + name);
    return clip && !clip->placeholder ? clip->length : 0.0f;
}

// The pointer is borrowed from Grid. Delayed steps and button callbacks call this again and check
// for null instead of capturing it.
TryTrainbag* Trial() { return Grid::tryTrainbag.get(); }

// The talk speaker of the run's NPC.
void NpcSpeaks() {
    // OnPointTap overwrites slot 1 with the enemy's name before a battle talk, so both slots are
    // set back at each tap.
    Global::PortBuildPeople[0] = "6053";
    Global::PortBuildPeople[1] = "Tid_1166";
}

// Feeds the error line in OnPointTap. A value outside the three named kinds comes out as its
// number.
std::string KindName(SticalType kind) {
    switch (kind) {
        case SticalType::battle: return "battle";
        case SticalType::randEvent: return "randEvent";
        case SticalType::other: return "other";
    }
    return std::to_string(static_cast<int>(kind));
}

// Does nothing when no chat instance exists, so the button callbacks need no check of their own.
void CloseChat() {
    if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->DestroyNpcChat();
}

}  // namespace

// ---- opening ------------------------------------------------------------------------------------

void CardMapUI::InitCardMapUI(bool open) {
    // Marks the upload sent by Back() at the end of this method as the opening's own. Paths that
    // end without sending must clear it, because no reply would come to do so.
    autoSave = true;
    PlayMusic();
    // CurrentEventPort and CreatePort read this later: when true, revealed points appear one after
    // another with their animation; when false, only ports listed in portsToShow are animated.
    openFlag = open;
    SeaCardMysticalPersonUI::GetInstance()->rlCardEventConf.reset();

    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    gameObject = panel;
    // The singleton outlives its panel, so entries from an earlier opening may still be here.
    MonsterPointList.clear();
    pointPorts_.clear();
    pointStates_.clear();
    if (!panel) {
        autoSave = false;
        return;
    }
    // IsOpen() needs this bag to be non-empty as well as the panel, and Refresh returns early
    // without it, so it is filled before anything is drawn.
    cardMapBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    RoadTrialSceneManager* trial = RoadTrialSceneManager::Find();
    cardIconManager = trial ? trial->gameObject()->GetComponent<CardIconManager>() : nullptr;

    DialogParts::OnClick(cardMapBag, PanelPath, "Button_4", [] {
        // The back button's own upload: a stale autosave mark would swallow its reply.
        GetInstance()->autoSave = false;
        GetInstance()->Back();
    });
    DialogParts::OnClick(cardMapBag, PanelPath, "Button_3", [] { GetInstance()->GiveUp(); });
    // Input stays blocked from here until the points are placed, or until CurrentEventPort finds
    // none to place.
    AddMask(false);
    // Has to come before InitWeapon and CurrentEventPort: it fetches rogueLikeCardBag, which both
    // of them read.
    Refresh();
    InitWeapon();
    DialogParts::OnClick(cardMapBag, PanelPath, "CardButton", [] {
        if (auto bag = GetInstance()->rogueLikeCardBag) TrialDispatch::ShowDeck(bag->cardBag);
    });

    eng::GameObject* image2 = DialogParts::Find(cardMapBag, PanelPath, "image_2");
    // Runs after a delay, so it looks up image_2 again instead of keeping a pointer to it.
    auto idle = [] {
        CardMapUI& map = *GetInstance();
        if (!map.IsOpen()) return;
        if (eng::Animator* a = AnimatorOf(DialogParts::Find(map.cardMapBag, PanelPath, "image_2"))) a->SetTrigger("idle");
    };
    // An animated opening starts placing after 0.5 s and goes idle when the CardMap02 clip has run
    // its length. A plain opening places at once.
    if (openFlag) {
        if (eng::Animator* a = AnimatorOf(image2)) a->SetTrigger("next");
        AudioUtil::PlaySound("m_openMap");
        Later(0.5f, [] { GetInstance()->CurrentEventPort(); });
        Later(ClipLength(image2, "CardMap02"), idle);
    } else {
        CurrentEventPort();
        Later(0.0f, idle);
    }
    // The same upload as the back button's. autoSave still being true is what tells this one
    // apart.
    Back();
}

// Fetches the bag afresh and redraws the bars and texts from it. It also removes the points, so
// the caller has to place them again with CurrentEventPort, as InitCardMapUI and UpdateArea do.
void CardMapUI::Refresh() {
    PopPoints();
    rogueLikeCardBag = Trial() ? Trial()->rogueLikeCardBag : nullptr;
    if (!rogueLikeCardBag || cardMapBag.empty()) return;
    const RogueLikeCardBag& bag = *rogueLikeCardBag;
    // The bars take a percentage: 60 of 80 HP gives 0.75 * 100 = 75. The casts matter, since
    // integer division would give 0 for 60 / 80, and a maximum of 0 yields an empty bar instead of
    // a division by zero.
    const float fill = bag.hp > 0 ? static_cast<float>(bag.curhp) / static_cast<float>(bag.hp) * 100.0f : 0.0f;
    // Set without notifying, so drawing the bars does not fire the sliders' change listeners.
    for (const char* bar : {"playerslider_r", "playerslider_y"})
        if (eng::GameObject* s = DialogParts::Find(cardMapBag, PanelPath, bar))
            if (auto* slider = s->GetComponent<eng::Slider>()) slider->SetValueWithoutNotify(fill);
    DialogParts::SetText(cardMapBag, PanelPath, "playertext", std::to_string(bag.curhp) + "/" + std::to_string(bag.hp));
    DialogParts::SetText(cardMapBag, PanelPath, "cardNumTxt", std::to_string(bag.cardBag.size()));
    DialogParts::SetText(cardMapBag, PanelPath, "agileTxt", std::to_string(bag.agile));
    DialogParts::SetText(cardMapBag, PanelPath, "powerTxt", std::to_string(bag.power));
    RefreshMapName();
    const std::string& area = Trial()->curAreaId;
    DialogParts::SetText(cardMapBag, PanelPath, "MonsterNumberD", LanguageUtil::get("mapareades_" + area));
    // The drawn id is kept in tip_ so that Tip() reports what is on screen; a second draw could
    // pick another. Area 15 has its own set of tips.
    tip_ = area == "15" ? "maptips15_" + std::to_string(MathUtil::GetIntRandom(1, 5, true))
                        : "maptips_" + std::to_string(MathUtil::GetIntRandom(1, 18, true));
    DialogParts::SetText(cardMapBag, PanelPath, "MonsterNumberE", LanguageUtil::get(tip_));
}

// Starts with the area id as the name and replaces it when the table gives one. If the two are
// still equal at the end, the lookup is logged as failed and the id itself is shown.
void CardMapUI::RefreshMapName() {
    if (!Trial()) return;
    const std::string& area = Trial()->curAreaId;
    std::string name = area;
    auto table = JsonDataManager::getData("areaconfig");
    if (table && table->is_object())
        if (auto row = table->find(area); row != table->end() && row->is_object())
            if (auto n = row->find("name"); n != row->end() && n->is_string()) name = LanguageUtil::get(n->get<std::string>());
    if (name == area) tLog::LogError("CardMapUI: no \"areaconfig\" name for area \"" + area + "\"", "");
    DialogParts::SetText(cardMapBag, PanelPath, "nameTxt", name);
}

// Hides all the slots before filling them, so a weapon that is no longer held leaves no button
// behind. Buttons count from 1 and the list from 0: weapon 0 goes on Button1. Weapons beyond
// kMaxRelics get no button.
void CardMapUI::InitWeapon() {
    for (int i = 1; i <= RogueLikeCardBag::kMaxRelics; ++i)
        DialogParts::SetActive(cardMapBag, PanelPath, "Button" + std::to_string(i), false);
    if (!rogueLikeCardBag) return;
    const auto& weapons = rogueLikeCardBag->SecretWeaponList;
    for (size_t i = 0; i < weapons.size() && i < static_cast<size_t>(RogueLikeCardBag::kMaxRelics); ++i) {
        const std::string name = "Button" + std::to_string(i + 1);
        eng::GameObject* b = DialogParts::Find(cardMapBag, PanelPath, name);
        // A null weapon leaves its slot hidden, and the later ones keep their own numbers instead
        // of moving up.
        if (!b || !weapons[i]) continue;
        // Each button opens the whole weapon list, read from the bag at the time of the tap.
        DialogParts::OnClick(cardMapBag, PanelPath, name, [] {
            if (auto bag = GetInstance()->rogueLikeCardBag) TrialDispatch::ShowWeapons(bag->SecretWeaponList);
        });
        InitSecretWeapon(b, *weapons[i]);
    }
}

// Shows a button that InitWeapon has just hidden. The picture parts "a" and "b" get the same icon,
// or a null sprite when there is no icon manager.
void CardMapUI::InitSecretWeapon(eng::GameObject* child, const SecretWeapon& weapon) {
    child->SetActive(true);
    auto sprite = cardIconManager.get() ? cardIconManager->Get(weapon.id) : nullptr;
    for (const char* part : {"b", "a"})
        if (eng::GameObject* g = child->FindDeep(part))
            if (auto* img = g->GetComponent<eng::Image>()) img->SetSprite(sprite);
    if (eng::GameObject* t = child->FindDeep("Text")) t->SetActive(false);
}

// ---- placing the points -------------------------------------------------------------------------

void CardMapUI::PopPoints() {
    // A Ref reads null when its point has already gone, so only live panels are popped. The lists
    // are cleared together because PointOf and PointState match them by index, and placed_ goes
    // back to 0 for the next count.
    for (auto& t : MonsterPointList)
        if (eng::Transform* tr = t.get()) UIManager::PopSpecifiedUI(tr->gameObject());
    MonsterPointList.clear();
    pointPorts_.clear();
    pointStates_.clear();
    placed_ = 0;
}

// The number of points AfterPlacing waits for. Three done ports and two revealed ones, of which
// one is also done, give 3 + 1 = 4. This has to agree with the schedule in CurrentEventPort, or
// the mask drops too early or not at all.
size_t CardMapUI::DoneAndRevealed() const {
    if (!rogueLikeCardBag || !Trial()) return 0;
    size_t n = rogueLikeCardBag->RemoveEventPortList.size();
    for (const std::string& port : Trial()->curExecuteEvent)
        if (!rogueLikeCardBag->IsDone(port)) ++n;
    return n;
}

// Rebuilds the points from scratch: done ports at once, then the revealed ports that are not done,
// with animated ones half a second apart.
void CardMapUI::CurrentEventPort() {
    PopPoints();
    if (!IsOpen() || !rogueLikeCardBag || !Trial()) return;
    const TryTrainbag& trial = *Trial();
    auto shown = [&](const std::string& p) { return portsToShow && Contains(*portsToShow, p); };
    // May run later than the schedule that made it, so it captures nothing and fetches the map,
    // the bag and the trial state again.
    auto place = [](const std::string& port) {
        CardMapUI& map = *GetInstance();
        if (!map.IsOpen() || !map.rogueLikeCardBag || !Trial()) return;
        const eventPos* cell = Trial()->eventPosDic.get(port);
        const std::string* what = map.rogueLikeCardBag->eventDic.get(port);
        if (!cell || !what) {
            tLog::LogError("CardMapUI: port \"" + port + "\" has no " + (cell ? "entry" : "cell") + "; no point", "");
            // A skipped port still counts, otherwise placed_ would never reach the expected number
            // and the mask would stay up.
            ++map.placed_;
            map.AfterPlacing();
            return;
        }
        map.CreatePort(cell->x, cell->y, *what, port);
    };
    // The next animated reveal comes at step * 0.5 s. On an animated opening with nothing in
    // portsToShow, three revealed ports appear at 0.5, 1.0 and 1.5 s. A done port in portsToShow
    // is placed at once but uses up a step, so the first reveal moves to 1.0 s and its own
    // animation gets a head start.
    int step = 1;
    std::vector<std::pair<float, std::string>> schedule;
    for (const std::string& port : rogueLikeCardBag->RemoveEventPortList) {
        schedule.emplace_back(0.0f, port);
        if (shown(port)) ++step;
    }
    for (const std::string& port : trial.curExecuteEvent) {
        if (rogueLikeCardBag->IsDone(port)) continue;
        const bool animate = openFlag || shown(port);
        schedule.emplace_back(animate ? step * 0.5f : 0.0f, port);
        if (animate) ++step;
    }
    if (schedule.empty()) {
        // Nothing to place: the mask would never come down.
        Later(1.0f, [] {
            CardMapUI& map = *GetInstance();
            map.AddNextButton();
            map.AddMask(true);
        });
        return;
    }
    for (const auto& [delay, port] : schedule) {
        // The port id is copied into the closure because the schedule is gone by the time the step
        // runs.
        if (delay <= 0) place(port);
        else Later(delay, [place, port = port] { place(port); });
    }
}

void CardMapUI::CreatePort(float x, float y, const std::string& eventName, const std::string& port) {
    AudioUtil::PlaySound("m_iconAppear");
    eng::GameObject* point = UIManager::PushUI(PointPath);
    // Counted before the null check, so a panel that fails to load still brings AfterPlacing
    // closer to its goal.
    ++placed_;
    if (!point) {
        AfterPlacing();
        return;
    }
    // There is no return between this push and the one to pointStates_, which keeps the three
    // lists the same length.
    MonsterPointList.emplace_back(point->transform());
    pointPorts_.push_back(port);
    DecendantsBag parts = UIHelper::BuildDecendantsBag(point, nullptr, false);
    eng::GameObject* button = DialogParts::Find(parts, PointPath, "MonsterPoint0");
    // Board cells are scaled by ratio and shifted by startPos. With the defaults 4.1 and (-150,
    // 80), cell (10, 20) lands at (41 - 150, 82 + 80) = (-109, 162).
    if (button) button->transform()->SetLocalPosition({ratio * x + startPos.x, ratio * y + startPos.y, 0});

    const SticalType kind = RogueLikeCardBag::GetTypeByEvent(eventName);
    // Stays empty for a port that is neither event nor battle, and the point then keeps the
    // picture its panel came with.
    std::string icon;
    if (kind == SticalType::randEvent) {
        icon = eventName == "event_10"                                                          ? "CE_4new"
               : eventName == "event_5" || eventName == "event_6" || eventName == "event_7" ? "CE_5new"
                                                                                                : "CE_3new";
    } else if (kind == SticalType::battle) {
        // Type "3" is the boss, the same test that OnPointTap uses to refuse a fight. A battle
        // without a row gets the ordinary battle icon.
        auto row = Roguelikecardbattleconf::ById(eventName, true);
        icon = row && row->type == "3" ? "CE_2new" : "CE_1new";
    }
    if (!icon.empty())
        if (eng::GameObject* a = DialogParts::Find(parts, PointPath, "MonsterPoinA"))
            if (auto* img = a->GetComponent<eng::Image>()) img->SetSprite(cardIconManager.get() ? cardIconManager->Get(icon) : nullptr);

    const bool done = rogueLikeCardBag && rogueLikeCardBag->IsDone(port);
    const bool animate = openFlag || (portsToShow && Contains(*portsToShow, port));
    // Done or open picks the pair, animate picks within it: a port just finished gets
    // MonsterPoint0, one finished earlier MonsterPoint1, one just revealed MonsterPoint3 and one
    // already known MonsterPoint4.
    const std::string state = done ? (animate ? "MonsterPoint0" : "MonsterPoint1") : (animate ? "MonsterPoint3" : "MonsterPoint4");
    pointStates_.push_back(state);
    if (eng::Animator* anim = AnimatorOf(button)) {
        anim->Play(state, 0);
        // While the mask is up the point is created with "show" off; AddMask(true) later switches
        // it on for all the points together.
        anim->SetBool("show", !mask.get());
    }
    if (done && animate) AudioUtil::PlaySound("m_completed");
    if (eng::GameObject* d = DialogParts::Find(parts, PointPath, "MonsterPointD")) d->SetActive(false);
    // Captures the port id, not the panel. OnPointTap finds the point again by that id and ignores
    // the tap if it has gone.
    DialogParts::OnClick(parts, PointPath, "MonsterPoint0", [port] { GetInstance()->OnPointTap(port); });
    AfterPlacing();
}

// Called after each port, made or skipped. With four ports expected, the first three calls return
// here and the fourth starts the final second.
void CardMapUI::AfterPlacing() {
    if (placed_ < DoneAndRevealed()) return;
    Later(1.0f, [] {
        CardMapUI& map = *GetInstance();
        // Cleared only now, because CreatePort reads the list for the points that arrive late in
        // the schedule.
        if (map.portsToShow) map.portsToShow->clear();
        map.AddNextButton();
        map.AddMask(true);
    });
}

// Repeating a call is harmless: a second false keeps the mask that is up, and true without a mask
// does nothing, so the light sound plays only when a mask is really removed.
void CardMapUI::AddMask(bool isShow) {
    tLog::Log("--------" + std::string(isShow ? "True" : "False"), "", 1);
    auto showPoints = [&](bool on) {
        for (auto& t : MonsterPointList)
            if (eng::Transform* tr = t.get())
                if (eng::GameObject* b = tr->gameObject()->FindDeep("MonsterPoint0"))
                    if (eng::Animator* a = AnimatorOf(b)) a->SetBool("show", on);
    };
    if (!isShow) {
        if (!mask.get()) mask = UIManager::PushUI(MaskPath);
        showPoints(false);
        return;
    }
    if (eng::GameObject* m = mask.get()) {
        UIManager::PopSpecifiedUI(m);
        mask = nullptr;
        showPoints(true);
        AudioUtil::PlaySound("m_lightSound");
    }
}

// Builds the panel anew each time, so it has to be called again after the area or its open ports
// change. The button is active only when the area has no enemy and no unfinished event left and
// another area follows.
void CardMapUI::AddNextButton() {
    if (eng::GameObject* old = nextBtn.get()) UIManager::PopSpecifiedUI(old);
    nextBtn = nullptr;
    if (!IsOpen()) return;
    eng::GameObject* panel = UIManager::PushUI(NextPath);
    nextBtn = panel;
    if (!panel) return;
    DecendantsBag parts = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(parts, NextPath, "Button_5", [] { GetInstance()->UpdateArea(); });
    const TryTrainbag* trial = Trial();
    const bool cleared = trial && trial->GetEnemy().empty() && trial->GetUnFinishedEvent().empty();
    // The last area has no next one to offer.
    bool last = true;
    // The loop stops one short of the end: with areas {1, 2, 3}, "2" clears the flag while "3" or
    // an unlisted id leaves it set. Writing i + 1 < size() also copes with an empty list, where
    // size() - 1 would wrap around.
    if (trial)
        for (size_t i = 0; i + 1 < Global::eventAreaList.size(); ++i)
            if (std::to_string(Global::eventAreaList[i]) == trial->curAreaId) last = false;
    DialogParts::SetActive(parts, NextPath, "Button_5", cleared && !last);
}

// Moves the trial on to the entry after the current one in eventAreaList: with {1, 2, 3}, "1"
// leads to "2". From the last area, or an unlisted one, it logs an error and changes nothing.
void CardMapUI::UpdateArea() {
    TryTrainbag* trial = Trial();
    if (!trial) return;
    std::string next;
    for (size_t i = 0; i + 1 < Global::eventAreaList.size(); ++i)
        if (std::to_string(Global::eventAreaList[i]) == trial->curAreaId) next = std::to_string(Global::eventAreaList[i + 1]);
    if (next.empty()) {
        tLog::LogError("CardMapUI::UpdateArea: area \"" + trial->curAreaId + "\" has no next area; nothing changes", "");
        return;
    }
    // The mask goes up before the state changes, so the old area's points cannot be tapped during
    // the switch.
    AddMask(false);
    // Has to precede Refresh and AddNextButton, which both read the trial's current area.
    trial->UpdataCurrentArea(next);
    Refresh();
    AddNextButton();
    AudioUtil::PlaySound("m_closeMap");
    Later(SoundLength("m_openMap"), [] { AudioUtil::PlaySound("m_openMap"); });
    eng::GameObject* image2 = DialogParts::Find(cardMapBag, PanelPath, "image_2");
    if (eng::Animator* a = AnimatorOf(image2)) a->SetTrigger("open");
    Later(ClipLength(image2, "CardMap"), [] {
        CardMapUI& map = *GetInstance();
        if (eng::Animator* a = AnimatorOf(DialogParts::Find(map.cardMapBag, PanelPath, "image_2"))) a->SetTrigger("idle");
    });
    // Placing starts after half a second, as in an animated opening, and ends by taking the mask
    // down.
    Later(0.5f, [] { GetInstance()->CurrentEventPort(); });
}

// Reached through the TrialHooks hook, so it may run while no map is open. The ids wait in the
// singleton until a placing animates them and AfterPlacing clears the list.
void CardMapUI::AddItemToshow(const std::string& portId) {
    if (!portsToShow) portsToShow.emplace();
    portsToShow->push_back(portId);
    tLog::Log("AddItemToshow,portId:" + portId + "portsToShow.Count:" + std::to_string(portsToShow->size()), "", 1);
}

// ---- taps ---------------------------------------------------------------------------------------

eng::GameObject* CardMapUI::PointOf(const std::string& port) const {
    // A point whose panel has gone gives null, just like a port that has no point.
    for (size_t i = 0; i < pointPorts_.size() && i < MonsterPointList.size(); ++i)
        if (pointPorts_[i] == port)
            if (eng::Transform* t = MonsterPointList[i].get()) return t->gameObject();
    return nullptr;
}

// Answers from the state recorded when the point was made, not from the animator. A port without a
// point gives an empty string.
std::string CardMapUI::PointState(const std::string& port) const {
    for (size_t i = 0; i < pointPorts_.size() && i < pointStates_.size(); ++i)
        if (pointPorts_[i] == port) return pointStates_[i];
    return "";
}

// Plays the talk of an open port and offers to start its event or battle; taps on done ports are
// ignored. The button is switched off while the tap is handled, and each way out after that
// switches it on again except the boss refusal.
void CardMapUI::OnPointTap(const std::string& port) {
    TryTrainbag* trial = Trial();
    eng::GameObject* point = PointOf(port);
    if (!trial || !rogueLikeCardBag || !point || rogueLikeCardBag->IsDone(port)) return;
    eng::GameObject* button = point->FindDeep("MonsterPoint0");
    auto* selectable = button ? button->GetComponent<eng::Selectable>() : nullptr;
    if (selectable) selectable->interactable = false;
    auto enable = [selectable = eng::Ref<eng::Selectable>(selectable)] {
        if (eng::Selectable* s = selectable.get()) s->interactable = true;
    };
    if (eng::GameObject* d = point->FindDeep("MonsterPointD")) {
        d->SetActive(true);
        if (auto* img = d->GetComponent<eng::Image>()) {
            img->SetFillAmount(0);
            eng::Ref<eng::Image> fill = img;
            // Both lambdas hold the image by Ref because the point may be popped in mid-tween. The
            // getter then answers with the end value 1.
            eng::Tween::Float([fill] { return fill.get() ? fill->fillAmount() : 1.0f; },
                           [fill](float v) {
                               if (eng::Image* i = fill.get()) i->SetFillAmount(v);
                           },
                           1.0f, 0.25f)
                .SetEase(eng::Ease::Linear)
                .SetTarget(d);
        }
        eng::Ref<eng::GameObject> dr = d;
        // Timed to the tween's 0.25 s. The tween is killed by its target before the fill is reset,
        // so it cannot write over the 0. The talk below does not wait for this.
        Later(0.25f, [dr] {
            if (eng::GameObject* g = dr.get()) {
                eng::Tween::KillTweensOf(g);
                g->SetActive(false);
                if (auto* img = g->GetComponent<eng::Image>()) img->SetFillAmount(0);
            }
        });
    }
    NpcSpeaks();
    const std::string what = rogueLikeCardBag->eventDic.get(port) ? *rogueLikeCardBag->eventDic.get(port) : "";
    const SticalType kind = RogueLikeCardBag::GetTypeByEvent(what);
    if (kind == SticalType::randEvent) {
        auto row = RoguelikecardeventConf::ById(what, true);
        // Skips the six characters of "event_", so "event_12" gives 12, which becomes the panel's
        // event type.
        const int number = std::atoi(what.substr(6).c_str());
        const std::string talk = row ? row->eventbefore : "";
        CardEventChatControl::PlayNpcChat(
            talk, 330, "", "",
            [port, number] {
                CardEventChatUI::GetInstance()->ShowTwoButton(
                    "Tid_1159", [] { CloseChat(); },
                    "Tid_1160",
                    [port, number] {
                        // Runs only on accept. The map is closed before the event panel opens, and
                        // the port id travels both in PortSceneInitData and as an argument.
                        PortSceneInitData::portTypeId = port;
                        CloseChat();
                        GetInstance()->Destrory();
                        SeaCardMysticalPersonUI::GetInstance()->ShowPanel(static_cast<SticalPersonEventType>(number), port);
                    });
            },
            true, 0, what);
    } else if (kind == SticalType::battle) {
        auto row = Roguelikecardbattleconf::ById(what, true);
        if (!row) {
            tLog::LogError("CardMapUI: no \"newcardbattle\" row \"" + what + "\"; the tap is ignored", "");
            enable();
            return;
        }
        // The boss is fought last. The total includes the boss itself: with one event still open
        // it is 2 and the fight is refused, with the boss alone it is 1 and the talk starts.
        if (row->type == "3" && trial->GetEnemy().size() + trial->GetUnFinishedEvent().size() > 1) {
            // Stays off until the map is next built.
            ReminderUI::GetInstance()->InitReminderUI(kBossRefused, "", nullptr);
            return;
        }
        Global::PortBuildPeople[1] = row->name;
        CardEventChatControl::PlayNpcChat(
            row->battlebefore, 330, "", "",
            [port, what] {
                CardEventChatUI::GetInstance()->ShowTwoButton(
                    "Tid_1159", [] { CloseChat(); },
                    "Tid_1161",
                    [port, what] {
                        TryTrainbag* t = Trial();
                        if (!t) return;
                        // Nothing is counted or removed until the player accepts. The port's event
                        // is removed here, before the fight and whatever its result, and the
                        // scene's static data must be complete before LoadingScene is called.
                        t->AddTryTrainNum(1);
                        t->cardBattleNum += 1;
                        RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::RoadTrial;
                        RogueLikeCardSceneInitData::enemyId = what;
                        PortSceneInitData::portTypeId = port;
                        t->PortRemoveEvent(port);
                        LoadingSceneManager::LoadingScene("RogueLikeCard");
                    });
            },
            true, 0, "event_17");
    } else {
        // A port of any other kind starts nothing; the tap is logged and the button comes back on
        // below.
        tLog::LogError(kWrongKindLog + KindName(kind), "");
    }
    enable();
}

// ---- saving, giving up, closing -----------------------------------------------------------------

void CardMapUI::Back() {
    // Starts the upload of slot "6" and does not close the map itself; the reply goes to
    // DataSLController::UpdateCardSaveCallback. Each path that sends nothing clears autoSave.
    TryTrainbag* trial = Trial();
    NetMessager* net = Global::netMsger.get();
    if (!trial || !net) {
        eng::Log::Error("trial: slot \"6\" not sent (", !net ? "no server client" : "no trial state", ")");
        autoSave = false;
        return;
    }
    // Shown only after the checks above, so a failure there leaves no loading box behind. The
    // failure below has to remove it.
    LittleLoadingUI::GetInstance()->Init("Tid_1228");
    CardMiniSave mini;
    mini.area = trial->curAreaId;
    mini.inherit = true;
    auto miniText = SLGameManager::GetTryTrainCardMiniDataStr(&mini);
    auto state = SLGameManager::GetTryTrainCardDataStr();
    // Both texts must have been written before anything is sent, so a half-made save never reaches
    // the server.
    if (!miniText || !state) {
        eng::Log::Error("trial: slot \"6\" not sent (the state did not write)");
        LittleLoadingUI::GetInstance()->PopAndDestroy();
        autoSave = false;
        return;
    }
    net->UpdateSave(*miniText, *state, "6", DataSLController::UpdateCardSaveCallback);
}

void CardMapUI::GiveUp() {
    // Asks first. On confirmation the question box and the map are closed before CardLoseUI takes
    // over; cancelling leaves the run as it is.
    JudgeUI::GetInstance()->InitJudgeUI(
        [] {
            JudgeUI::GetInstance()->DestroyJudgeUI();
            GetInstance()->Destrory();
            CardLoseUI::GetInstance()->Lose();
        },
        "Tid_1231", "");
}

// Clears autoSave even when no map is open. Emptying gameObject and cardMapBag makes IsOpen()
// false, and steps still waiting in Later lapse because their panel has gone.
void CardMapUI::Destrory() {
    autoSave = false;
    eng::GameObject* panel = gameObject.get();
    if (!panel) return;
    PopPoints();
    if (eng::GameObject* n = nextBtn.get()) UIManager::PopSpecifiedUI(n);
    nextBtn = nullptr;
    if (eng::GameObject* m = mask.get()) UIManager::PopSpecifiedUI(m);
    mask = nullptr;
    UIManager::PopSpecifiedUI(panel);
    gameObject = nullptr;
    cardMapBag.clear();
}

// Leaves the track alone when it is already playing, so reopening the map does not start the music
// over.
void CardMapUI::PlayMusic() {
    if (RoadTrialSceneManager* trial = RoadTrialSceneManager::Find()) AudioUtil::initAudio(trial->gameObject());
    eng::AudioSource* player = Global::audioPlayer.get();
    if (player && player->clip() && player->clip() == eng::Resources::LoadAudio(AudioUtil::SoundPath + "m_backGroundMusic") &&
        player->isPlaying())
        return;
    AudioUtil::PlayMusic("m_backGroundMusic", true);
}

// Remembers the panel of the current opening and compares it when the time is up. A closed map
// leaves a null Ref and a reopened one has another panel; in both cases the step is dropped.
// Without the trial hub the step is not scheduled at all.
void CardMapUI::Later(float seconds, std::function<void()> step) {
    RoadTrialSceneManager* trial = Grid::roadTrialSceneManager.get();
    if (!trial) return;
    eng::Ref<eng::GameObject> opening = gameObject;
    trial->After(seconds, [opening, step = std::move(step)] {
        CardMapUI& map = *GetInstance();
        if (!opening.get() || map.gameObject.get() != opening.get()) return;
        step();
    });
}


namespace {
// Points the hook at AddItemToshow, so code that knows only TrialHooks can queue a port for the
// map.
const StandInInstall kInstall([] {
    TrialHooks::addItemToshow = [](const std::string& portId) { CardMapUI::GetInstance()->AddItemToshow(portId); };
});
}  // namespace
