/*
 * Routes the battle's screen calls either to the game's side or to an installed recorder. The
 * panel calls build a name and an argument string and hand them to the virtual Play, so overriding
 * that one function redirects them. The game's Play opens the two result panels itself and reports
 * other names as not built. The recorder's Play stores the call and answers with a set duration.
 * The seconds returned are what the caller can use to time its next step, and After runs callbacks
 * on the battle's manager.
 */
#include "cards/battle/RlcardScreen.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/results/CardLoseUI.h"
#include "cards/results/CardWindowsUI.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/ui/UIManager.h"

namespace {
// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation.
std::shared_ptr<RlcardScreen>& Installed() {
    static std::shared_ptr<RlcardScreen> screen;
    return screen;
}
RlcardScreen& GameScreen() {
    static RlcardScreen screen;
    return screen;
}
}  // namespace

// A reference taken from here must not be kept across Use(), which can release the last owner of
// the installed screen.
RlcardScreen& RlcardScreen::Current() { return Installed() ? *Installed() : GameScreen(); }
void RlcardScreen::Use(std::shared_ptr<RlcardScreen> screen) { Installed() = std::move(screen); }
bool RlcardScreen::StandInInUse() { return Installed() != nullptr; }

float RlcardScreen::Play(const std::string& name, const std::string&) {
    // The result panels are built: the battle's end opens them.
    if (name == "CardWindowsUI::Win") return CardWindowsUI::Win(), 0.01f;
    // The comma operator opens the panel first and then returns the 0.01 s.
    if (name == "CardLoseUI::Lose") return CardLoseUI::GetInstance()->Lose(), 0.01f;
    // The battle panels are still to come: each says so once and takes no time.
    NotBuiltYet(name);
    return 0.01f;
}

float RlcardScreen::PopDetail() {
    UIManager::PopSpecifiedUI("cardbattleinfo");
    return 0.01f;
}

void RlcardScreen::After(float seconds, CallBack callback) {
    // Without a battle manager the callback is dropped, not run at once.
    if (RogueLikeCardSceneManager* manager = Grid::rogueLikeCardSceneManager.get()) manager->After(seconds, std::move(callback));
}

float RlcardScreen::PaintOurCard(const RogueLikeCard& card, int num) {
    return Play("NewcardbattleUI::RefreshOurCard", std::to_string(num) + " " + card.id + (card.lvup ? "+" : ""));
}
float RlcardScreen::RefreshEnemyCard(const RLcardenemyskillconf& intent, int num) {
    return Play("NewcardbattleUI::RefreshEnemyCard", std::to_string(num) + " " + intent.id);
}
float RlcardScreen::ClearOurCard(const RogueLikeCard& card, int num) {
    return Play("NewcardbattleUI::ClearOurCard(card)", std::to_string(num) + " " + card.id);
}
float RlcardScreen::PaintPlayCard(int slot, const RogueLikeCard& card, const NewBattleCardState* state) {
    std::string args = std::to_string(slot) + " " + card.id;
    // With a state the string grows from "2 id" to, say, "2 id atk 6 def 0", and the call goes out
    // under the refresh name instead of the show name.
    if (state) args += " atk " + std::to_string(state->practicalAtk) + " def " + std::to_string(state->practicalDef);
    return Play(state ? "FightCardUI::RefreshPlayCard" : "FightCardUI::ShowPlayCard", args);
}
float RlcardScreen::PaintEnemyCard(const RLcardenemyskillconf& intent) { return Play("FightCardUI::ShowEnemyCard", intent.id); }
float RlcardScreen::LifesliderUI_Init(int cur, int max, int enemyCur, int enemyMax) {
    return Play("LifesliderUI::Init", std::to_string(cur) + "/" + std::to_string(max) + " " + std::to_string(enemyCur) + "/" +
                                          std::to_string(enemyMax));
}
float RlcardScreen::StatusBUI_Init(bool isEnemy, CallBack callback) {
    const float d = Play("StatusBUI::Init", isEnemy ? "true" : "false");
    // The wait is whatever Play returned, so a recorder's duration for this name also decides when
    // the callback runs.
    if (callback) After(d, std::move(callback));
    return d;
}

size_t RecordingRlcardScreen::Count(const std::string& name) const {
    size_t n = 0;
    for (const Call& c : calls) n += c.name == name;
    return n;
}

std::vector<std::string> RecordingRlcardScreen::ArgsOf(const std::string& name) const {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.name == name) out.push_back(c.args);
    return out;
}

float RecordingRlcardScreen::Play(const std::string& name, const std::string& args) {
    calls.push_back({name, args});
    // find is used instead of the index operator, which would add a zero duration for an unknown
    // name and hide defaultDuration.
    auto it = durations.find(name);
    return it == durations.end() ? defaultDuration : it->second;
}
