/*
 * Holds what the defeat and victory panels share: progress bars, milestone boxes, and a leave
 * button that waits until the boxes are opened. Open finds the milestones passed since the last
 * recorded top, wires a box pair to each and then moves that top forward. OpenBox grants a
 * milestone's unlocks and shows them in LockUI, and each opened box brings the leave button closer
 * to usable. The list shown_ and the map isSee carry this state, and box callbacks refer to
 * milestones by their index in shown_.
 */
#include "cards/results/RunOverPanel.h"

#include <algorithm>

#include "cards/results/LockUI.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
constexpr float kProgressTween = 1.5f;

// Every milestone row of the table, in table order.
std::vector<RoguelikeunlockConf> AllMilestones() {
    // A missing or malformed table gives an empty list, and a row that fails Init is skipped.
    std::vector<RoguelikeunlockConf> out;
    JsonDataManager::Table table = JsonDataManager::getData(RoguelikeunlockConf::kTable);
    if (!table || !table->is_object()) return out;
    for (const auto& [key, row] : table->items()) {
        RoguelikeunlockConf u;
        if (u.Init(row)) out.push_back(std::move(u));
    }
    return out;
}

// Counts the raw rows, including those AllMilestones would skip, for the total behind the slash in
// "textinfo_3".
size_t MilestoneRows() {
    JsonDataManager::Table table = JsonDataManager::getData(RoguelikeunlockConf::kTable);
    return table && table->is_object() ? table->size() : 0;
}
}  // namespace

float RunOverPanel::Percent(int trainNum) {
    // In floats: whole-number division would hold the bar at 0 until the very end.
    return static_cast<float>(trainNum) / static_cast<float>(Global::MaxTrainNum) * 100.0f;
}

// Picks milestones above the old top and up to the current count. With a top of 3 and a count of
// 7, a locknum of 3 is out, while 4 and 7 are in. Each hit is entered in isSee as unopened, which
// is what blocks the leave button.
std::vector<RoguelikeunlockConf> RunOverPanel::CheckLockInfo() {
    std::vector<RoguelikeunlockConf> out;
    CardRunProgress p = cardrunmode::Progress(mode_);
    if (!p) return out;
    for (RoguelikeunlockConf& u : AllMilestones())
        if (*p.topTrainNum < u.locknum && u.locknum <= *p.trainNum) {
            isSee[u.id] = false;
            out.push_back(std::move(u));
        }
    return out;
}

// Counts all milestones reached so far, not just the new ones; each comparison adds 0 or 1.
int RunOverPanel::LockNum() const {
    CardRunProgress p = cardrunmode::Progress(mode_);
    if (!p) return 0;
    int n = 0;
    for (const RoguelikeunlockConf& u : AllMilestones()) n += u.locknum <= *p.trainNum;
    return n;
}

// True for an empty map as well, so a run that passed no new milestone can be left at once.
bool RunOverPanel::isAllSee() const {
    return std::all_of(isSee.begin(), isSee.end(), [](const auto& e) { return e.second; });
}

void RunOverPanel::RefreshButtonState() {
    eng::GameObject* g = DialogParts::Find(cardWindowsUIBag, resource_, "Button3");
    if (auto* b = g ? g->GetComponent<eng::Button>() : nullptr) b->interactable = isAllSee();
}

bool RunOverPanel::Open(const RunOverLook& look, CardRunMode mode, std::function<void()> onClose,
                        std::function<void(size_t)> onOpen, std::function<void(size_t)> onReopen,
                        std::function<void()> onLeave) {
    // Stored first, because CheckLockInfo, LockNum and the button refresh below work from these
    // members.
    resource_ = look.resource;
    mode_ = mode;
    AudioUtil::PlayMusic(look.music, false);
    eng::GameObject* panel = UIManager::PushUI(look.resource, std::move(onClose));
    if (!panel) {
        tLog::LogError("UI resource " + look.resource + " is missing; the run ends without its panel", "");
        return false;
    }
    cardWindowsUI = panel;
    cardWindowsUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Cleared before CheckLockInfo fills it; an unopened entry from before would block the leave
    // button for good.
    isSee.clear();
    const DecendantsBag& bag = cardWindowsUIBag;

    const std::optional<RoguelikecardeventConf> row = RoguelikecardeventConf::ById(look.textRow, mode == CardRunMode::Trial);
    // Has to run before topTrainNum is moved at the end, or the range would be empty and no box
    // would appear.
    shown_ = CheckLockInfo();
    CardRunProgress p = cardrunmode::Progress(mode);
    const int train = p ? *p.trainNum : 0;
    const int top = p ? *p.topTrainNum : 0;

    DialogParts::SetText(bag, resource_, "info_4", std::to_string(p ? *p.tryTrainNum : 0));
    if (eng::GameObject* z = DialogParts::Find(bag, resource_, "playerslider_z"))
        if (auto* s = z->GetComponent<eng::Slider>()) s->SetValueWithoutNotify(Percent(train));
    if (eng::GameObject* y = DialogParts::Find(bag, resource_, "playerslider_y"))
        if (auto* s = y->GetComponent<eng::Slider>()) {
            // This bar starts at the old top and slides to the current count, while the other
            // stands there from the start. With a maximum of 20, a top of 5 and a count of 10, it
            // runs from 25 to 50 in 1.5 seconds.
            s->SetValueWithoutNotify(Percent(top));
            eng::Tween::Float([s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, Percent(train), kProgressTween)
                .SetTarget(s)
                .SetEase(eng::Ease::Linear);
        }
    DialogParts::SetText(bag, resource_, "lifetext_1", std::to_string(train) + "/" + std::to_string(Global::MaxTrainNum));
    DialogParts::SetText(bag, resource_, "talkBgText", row ? LanguageUtil::get(row->info) : "");
    DialogParts::SetText(bag, resource_, "Text2", "试炼结束");
    DialogParts::SetText(bag, resource_, "textinfo_3", std::to_string(LockNum()) + "/" + std::to_string(MilestoneRows()));

    DialogParts::OnClick(bag, resource_, "Button3", std::move(onLeave));
    for (size_t i = 0; i < shown_.size(); ++i) {
        eng::GameObject* closed = UIHelper::Get(bag, ClosedBox(i));
        eng::GameObject* opened = UIHelper::Get(bag, OpenedBox(i));
        auto* closedButton = closed ? closed->GetComponent<eng::Button>() : nullptr;
        auto* openedButton = opened ? opened->GetComponent<eng::Button>() : nullptr;
        if (!closedButton || !openedButton) {
            // No box to open: the milestone counts as opened, so the leave button is not held up.
            tLog::LogError("UI resource " + resource_ + " has no box pair " + ClosedBox(i) + "/" + OpenedBox(i) + " for " +
                               shown_[i].id,
                           "");
            isSee[shown_[i].id] = true;
            continue;
        }
        // Both states are set explicitly, whatever the resource starts with: the closed box shows
        // and the opened one waits for OpenBox.
        closed->SetActive(true);
        opened->SetActive(false);
        closedButton->onClick.Add([onOpen, i] { onOpen(i); });
        openedButton->onClick.Add([onReopen, i] { onReopen(i); });
    }
    // Comes after the loop, since a milestone without boxes is marked as opened there.
    RefreshButtonState();
    // Done last, after everything that needs the old top. From now on these milestones are out of
    // range, so the next panel does not offer them again.
    if (p) *p.topTrainNum = *p.trainNum;
    return true;
}

void RunOverPanel::OpenBox(size_t i) {
    if (i >= shown_.size()) return;
    const RoguelikeunlockConf& u = shown_[i];
    // A box already opened only shows its window again; going on would add the same card and relic
    // to the unlock lists twice.
    if (isSee[u.id]) return ReopenBox(i);
    CardRunProgress p = cardrunmode::Progress(mode_);
    if (p) {
        p.lockCardIdList->push_back(u.card);
        p.lockSecretWeaponIdList->push_back(u.secretweapon);
    }
    // Marked before the refresh at the end, so opening the last box frees the leave button in the
    // same call.
    isSee[u.id] = true;
    if (eng::GameObject* g = UIHelper::Get(cardWindowsUIBag, ClosedBox(i))) g->SetActive(false);
    if (eng::GameObject* g = UIHelper::Get(cardWindowsUIBag, OpenedBox(i))) g->SetActive(true);
    LockUI::GetInstance()->Lock(u);
    RefreshButtonState();
}

// Shows the unlock window again and grants nothing; an index outside the list is ignored.
void RunOverPanel::ReopenBox(size_t i) {
    if (i >= shown_.size()) return;
    LockUI::GetInstance()->Lock(shown_[i]);
    RefreshButtonState();
}

// Looks up the enemy the run ended on: the scene's id first, then the last battle row if that id
// is unset or empty. The mode chooses the trial or the street table, and callers must handle an
// empty result.
std::optional<Roguelikecardbattleconf> RunOverPanel::EnemyRow() const {
    std::string id = RogueLikeCardSceneInitData::enemyId.value_or("");
    if (id.empty())
        if (const Roguelikecardbattleconf* fought = cardrunmode::LastBattleRow()) id = fought->id;
    return Roguelikecardbattleconf::ById(id, mode_ == CardRunMode::Trial);
}
