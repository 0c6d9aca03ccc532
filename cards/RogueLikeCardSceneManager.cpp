/*
 * Takes a card battle from scene entry to win, loss or give-up. EnterBattle picks the run and the
 * battle row, fills the draw pile and sets the state machine going; nextMove then dispatches on
 * newCardState to BeginGame, BeginRound, CardSelect and the two fight phases. Most steps are
 * chained through After, so a method often returns long before its effects are finished, and
 * gameOver is what stops chains still pending when the battle ends. Cards travel as shared
 * pointers from draw pile to hand to played list or discard, and the run's bag gets the remaining
 * HP back at endgame.
 */
#include "cards/RogueLikeCardSceneManager.h"

#include <cstdio>
#include <functional>

#include "cards/TryTrainbag.h"
#include "cards/battle/FightCardUI.h"
#include "cards/battle/RlcardScreen.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(RogueLikeCardSceneManager);

namespace {
// The music picks the card run's battle track by the live manager's row.
const StandInInstall kMusic([] {
    // The type is looked up at call time, so the answer follows whichever manager Grid holds then;
    // with none it is an empty string.
    AudioUtil::cardRunBattleType = [] {
        RogueLikeCardSceneManager* manager = Grid::rogueLikeCardSceneManager.get();
        return manager ? manager->roguelikecardbattleconf.type : std::string();
    };
});

// Pads to three digits to match the card ids: 7 gives "007", so "monster_" + Three(7) is
// "monster_007".
std::string Three(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", i);
    return buf;
}
}  // namespace

// The icon manager goes on the same object as the scene manager because EnterBattle finds it with
// GetComponent on its own object.
void RogueLikeCardSceneManager::Register() {
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* go = eng::GameObject::Create(kObjectName);
        go->AddComponent<CardIconManager>()->SetAtlas("Sprites/Card/cardatlas");
        go->AddComponent<RogueLikeCardSceneManager>();
    });
}

// Constructor and destructor are defined here, where FightCardUI is a complete type; the header
// only forward-declares it, and the unique_ptr needs the full type to delete it. The board gets a
// reference to a manager still under construction.
RogueLikeCardSceneManager::RogueLikeCardSceneManager() : board_(std::make_unique<FightCardUI>(*this)) {}
RogueLikeCardSceneManager::~RogueLikeCardSceneManager() = default;

RlcardScreen& RogueLikeCardSceneManager::screen() const { return RlcardScreen::Current(); }

void RogueLikeCardSceneManager::After(float seconds, std::function<void()> callback) {
    StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(callback), seconds));
}

// insert().second is true just for the first use of a key, so later errors with the same key stay
// silent for the life of this manager, even if their text differs.
void RogueLikeCardSceneManager::ErrorOnce(const std::string& key, const std::string& line) {
    if (loggedOnce_.insert(key).second) tLog::LogError(line, "");
}

// ---------------------------------------------------------------- entry

void RogueLikeCardSceneManager::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    EnterBattle();
}

// An empty previous scene, or this scene itself, is replaced by "Port", since going back to this
// scene would meet the same bad hand-over again. Nothing is loaded when the target scene is not
// registered.
void RogueLikeCardSceneManager::ReturnFromBadHandOver(const std::string& why) {
    tLog::LogError("RogueLikeCard: " + why, "");
    std::string back = LoadingSceneInitData::preSceneName;
    if (back.empty() || back == kSceneName) back = "Port";
    if (eng::SceneManager::HasScene(back)) LoadingSceneManager::LoadingScene(back);
}

// Builds a street run to fight with when the scene is started without any player or trial state.
// Init fills the bag first; its deck is then cleared and replaced by the set that cardHoldSetting
// selects, with cardLvup passed on for each card.
void RogueLikeCardSceneManager::BuildTestData() {
    Grid::userData = std::make_shared<UserData>();
    auto bag = std::make_shared<RogueLikeCardBag>();
    bag->Init(false);
    RogueLikeCardSceneInitData::enemyId = enemyName;
    RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::Street;
    bag->AddSecretWeapon("secretweapon_14");
    bag->AddSecretWeapon("secretweapon_15");
    bag->agile = 1;
    bag->power = 1;
    bag->cardBag.clear();
    std::vector<std::string> ids;
    // Both ends of each range are included: cardHold27_34_Magic1_9 gives 8 monsters and 9 magic
    // cards, 17 in all, while the default gives monster_001 to monster_013.
    switch (cardHoldSetting) {
        case cardHold::cardHold14_26:
            for (int i = 14; i <= 26; ++i) ids.push_back("monster_" + Three(i));
            break;
        case cardHold::cardHold27_34_Magic1_9:
            for (int i = 27; i <= 34; ++i) ids.push_back("monster_" + Three(i));
            for (int i = 1; i <= 9; ++i) ids.push_back("magic_" + Three(i));
            break;
        case cardHold::test:
            for (int i = 0; i < 7; ++i) ids.push_back("monster_025");
            break;
        default:
            for (int i = 1; i <= 13; ++i) ids.push_back("monster_" + Three(i));
            break;
    }
    for (const std::string& id : ids) bag->GetNewCard(id, cardLvup);
    Grid::userData->rogueLikeCardBag = bag;
}

bool RogueLikeCardSceneManager::EnterBattle() {
    // A second call does nothing and reports true, whatever the first one returned. SkipEntry uses
    // the same flag to keep Start from building a battle.
    if (entered_) return true;
    entered_ = true;
    // These two are static and outlive the scene, so they are cleared here; Win sets them again
    // from this battle's result.
    RogueLikeCardSceneInitData::addHp = false;
    RogueLikeCardSceneInitData::recoveryHp = false;
    ourRLCardList.clear();
    ourRLCardDropList.clear();
    ourRoundCard.clear();
    ourBattleCard.clear();
    enemyskillList.clear();
    enemyskillCD.clear();
    ourBuff.clear();
    enemyBuff.clear();
    isFristInjure = true;
    Grid::rogueLikeCardSceneManager = this;
    cardIconManager = gameObject() ? gameObject()->GetComponent<CardIconManager>() : nullptr;
    if (!Grid::userData && !Grid::tryTrainbag) BuildTestData();

    // The hand-over must name a run and a battle row; otherwise nothing is touched.
    const bool trial = RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::RoadTrial;
    // The battle type decides which state owns the run: the trial bag for RoadTrial, the player's
    // bag for the rest. The same flag selects the table the battle row is read from.
    std::shared_ptr<RogueLikeCardBag> bag;
    if (trial) bag = Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag : nullptr;
    else bag = Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr;
    if (!bag) {
        ReturnFromBadHandOver(std::string("no ") + (trial ? "trial" : "street") + " run to fight with");
        newCardState = NewCardState::none;
        return false;
    }
    const std::string enemyId = RogueLikeCardSceneInitData::enemyId.value_or("");
    auto row = Roguelikecardbattleconf::ById(enemyId, trial);
    if (!row) {
        ReturnFromBadHandOver("no battle row \"" + enemyId + "\" in " +
                              (trial ? Roguelikecardbattleconf::kTrialTable : Roguelikecardbattleconf::kTable));
        newCardState = NewCardState::none;
        return false;
    }
    // The bag is kept as a shared pointer, which also keeps the vector behind the raw pointer
    // ourSecretWeaponList alive.
    rogueLikeCardBag = bag;
    ourSecretWeaponList = &bag->SecretWeaponList;
    roguelikecardbattleconf = *row;
    Grid::lastRoguelikecardbattleconf = std::make_shared<Roguelikecardbattleconf>(*row);
    enemySkillPool = roguelikecardbattleconf.skills;
    // A skill with both cd and cdstate non-zero starts on cooldown with cd - 1 rounds left, so cd
    // 3 is stored as 2; the others are available at once. CdKey needs enemySkillPool filled before
    // this loop, because the key is the skill's index there.
    for (const EnemySkillRef& skill : enemySkillPool) {
        if (!skill) continue;
        if (skill->cd != 0 && skill->cdstate != 0) enemyskillCD.emplace(CdKey(skill), skill->cd - 1);
        else enemyskillList.push_back(skill);
    }
    // Must follow the assignments of Grid::rogueLikeCardSceneManager and roguelikecardbattleconf,
    // as the music hook at the top reads the battle type through them.
    AudioUtil::PlayGameMusic(gameObject(), kSceneName);
    for (auto& weapon : *ourSecretWeaponList) weapon->Init();
    // The pile shares the card objects with the bag but has its own list, so drawing and
    // discarding leave the run's deck unchanged. A change to a card object itself would show in
    // both.
    for (const CardRef& card : bag->cardBag) ourRLCardList.push_back(card);
    cardStateTroupe = std::make_unique<CardStateTroupe>(*this);
    newCardState = NewCardState::begingame;
    nextMove();
    return true;
}

// Compares by object, not by content, so two skills with equal data keep separate keys as long as
// they are separate objects. "?" means the skill is not in the pool.
std::string RogueLikeCardSceneManager::CdKey(const EnemySkillRef& skill) const {
    for (size_t i = 0; i < enemySkillPool.size(); ++i)
        if (enemySkillPool[i] == skill) return std::to_string(i);
    return "?";
}

// The key has to be a decimal index as CdKey makes it, since std::stoul throws on text such as
// "?". An index past the pool gives none.
EnemySkillRef RogueLikeCardSceneManager::CdSkill(const std::string& key) const {
    const size_t i = static_cast<size_t>(std::stoul(key));
    return i < enemySkillPool.size() ? enemySkillPool[i] : nullptr;
}

// ---------------------------------------------------------------- states

void RogueLikeCardSceneManager::SetState(NewCardState state) {
    newCardState = state;
    nextMove();
}

// Runs the step for the current state without changing the state itself, so calling it twice
// repeats the step. BeginRound relies on this split: it sets cardselect early and lets
// RoundStartChain call nextMove later.
void RogueLikeCardSceneManager::nextMove() {
    switch (newCardState) {
        case NewCardState::begingame:
            BeginGame();
            break;
        case NewCardState::beginround:
            BeginRound();
            break;
        case NewCardState::cardselect:
            CardSelect();
            break;
        case NewCardState::playerFight:
            PlayerFight(1);
            break;
        case NewCardState::enemyFight:
            DealWithBuff(0, false);
            break;
        case NewCardState::endgame:
            // The battle works on its own copy of the HP; this is where the remaining amount goes
            // back to the run. The maximum is not written back.
            if (rogueLikeCardBag) rogueLikeCardBag->curhp = curourHp;
            break;
        case NewCardState::none:
            break;
    }
}

void RogueLikeCardSceneManager::BeginGame() {
    RlcardScreen& s = screen();
    s.EnemyBGUI_Init();
    s.NewcardbattleUI_Init();
    s.CardBuffUI_Init();
    s.MagicWeaponUI_Init();
    s.EnergUI_Init();
    s.CardWarehouseUI_Init();
    // The run's attributes enter the battle as long-lasting statuses: power 2 becomes
    // strengthlongtime 2. A value of zero or less adds no status.
    if (rogueLikeCardBag->power > 0) ChangeBuff(NewCardBuff::strengthlongtime, rogueLikeCardBag->power, false);
    if (rogueLikeCardBag->agile > 0) ChangeBuff(NewCardBuff::agilitylongtime, rogueLikeCardBag->agile, false);
    curourHp = rogueLikeCardBag->curhp;
    ourHp = rogueLikeCardBag->hp;
    ourArmor = enemyArmor = 0;
    curenemyHp = enemyHp = roguelikecardbattleconf.hp;
    s.LifesliderUI_Init(curourHp, ourHp, curenemyHp, enemyHp);
    s.AttackPoisonUI_Init();
    const float d = s.StatusAUI_Init();
    s.CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), static_cast<int>(ourRLCardDropList.size()));
    After(d, [this] {
        // SetState runs BeginRound to its end before returning, so by the time weapon step 4 is
        // calculated the first card is drawn and the enemy's skill is chosen.
        SetState(NewCardState::beginround);
        CalculatePlayerSecretWeapon(4);
    });
}

// Resets what belongs to one round, then deals the first card, picks the enemy's skill and starts
// the timed chain. The gameOver check comes before the digest and the draw, so a finished battle
// gets no further round.
void RogueLikeCardSceneManager::BeginRound() {
    screen().ClearSelect();
    ourRoundCard.clear();
    ourBattleCard.clear();
    handSlots_.clear();
    rLcardenemyskillconf.reset();
    powerRefilled_ = false;
    if (gameOver) return;
    // Taken before the deal and the energy refill, so the hashed hand is empty and remainPower is
    // what the last round left.
    digests_.push_back("round " + std::to_string(roundNum) + " " + StateHash());
    screen().RefreshRound(roundNum);
    if (CardRef first = GetOurRoundCard()) PlaceInHand(first, 1);
    rLcardenemyskillconf = GetEnemySkill();
    if (rLcardenemyskillconf) {
        // Integer division sets the threshold: with enemyHp 25 the half is 12, so 13 HP uses
        // EnemyBGUI_FP and 12 uses EnemyBGUI_FPb. The pointer is tested again inside the delay
        // because it is a member that may have been reset by then.
        const float x = curenemyHp > enemyHp / 2 ? screen().EnemyBGUI_FP() : screen().EnemyBGUI_FPb();
        After(x * 0.5f, [this] {
            // The intent slot plays its call as it shows.
            if (rLcardenemyskillconf) screen().RefreshEnemyCard(*rLcardenemyskillconf, 1);
        });
    }
    cardStateTroupe->Init();
    // Assigned without SetState on purpose of order: CardSelect must wait until the banner and the
    // armour expiry in RoundStartChain are over.
    newCardState = NewCardState::cardselect;
    RoundStartChain();
}

// Deals form a chain: each card's paint time delays the next DealNext, which calls back here. The
// hand vector and the slot map must be updated together, as later code finds cards through either
// one.
void RogueLikeCardSceneManager::PlaceInHand(const CardRef& card, int num) {
    ourRoundCard.push_back(card);
    handSlots_[num] = card;
    // The slot plays the dealing sound as it is painted.
    const float clip = screen().PaintOurCard(*card, num);
    After(clip, [this, num] { DealNext(num + 1); });
}

void RogueLikeCardSceneManager::DealNext(int num) {
    if (num > 5) return;
    // Both piles empty: the deal stops with the cards it has.
    if (CardRef next = GetOurRoundCard()) PlaceInHand(next, num);
}

// After 1.35 s two timers start side by side: the energy refill at 1.0 s, and the banner followed
// by the armour expiry. With a banner of 0.6 s and an expiry of 0.01 s, card selection opens
// before the refill; PowerRefilled tells the two cases apart.
void RogueLikeCardSceneManager::RoundStartChain() {
    After(1.35f, [this] {
        const float b = screen().StatusBUI_Init(false, nullptr);
        After(1.0f, [this] { RefreshPower(); });
        After(b, [this] {
            const float t = ArmorExpire(false);
            After(t, [this] {
                CalculatePlayerSecretWeapon(2);
                nextMove();
            });
        });
    });
}

// playPoisoning is cleared before DealWithBuff and read straight after it, so it tells whether
// this very call set it. If so, input opens after the poison animation, otherwise after 0.01 s.
void RogueLikeCardSceneManager::CardSelect() {
    board_->Init();
    playPoisoning = false;
    DealWithBuff(1, false);
    const bool poisoned = playPoisoning;
    if (poisoned) screen().CanNotClick(false);
    After(poisoned ? screen().AttackPoisonUI_GetAttackTime() : 0.01f, [this] {
        canClick_ = true;
        screen().CanClick(true);
    });
}

void RogueLikeCardSceneManager::EndRound() { SetState(NewCardState::playerFight); }

// A result of -1 from weapon step 1, or a battle that is over, ends the turn here before any card
// is fought out. The argument is not used.
void RogueLikeCardSceneManager::PlayerFight(int) {
    if (CalculatePlayerSecretWeapon(1) == -1 || gameOver) return;
    board_->FightPlayCard(1);
}

// The enemy's turn, as nested delays: banner, talk, armour expiry, statuses, then the attack.
// roundNum goes up at the start, so GetTalk and the rest of this turn already see the next round's
// number. gameOver is checked again before the attack, since the battle may end during the waits.
void RogueLikeCardSceneManager::EnemyFightCallBack() {
    if (gameOver) return;
    After(0.01f, [this] {
        roundNum += 1;
        screen().StatusBUI_Init(true, [this] {
            const float talk = screen().EnemyDialogueUI_Init(GetTalk());
            After(talk, [this] {
                const float t = ArmorExpire(true);
                After(t, [this] {
                    playPoisoning = false;
                    DealWithBuff(1, true);
                    const bool poisoned = playPoisoning;
                    After(poisoned ? screen().AttackPoisonUI_GetAttackTime() : 0.01f, [this] {
                        if (gameOver) return;
                        board_->FightEnemyCard(1, Buff(NewCardBuff::cannotshowcard, true) > 0);
                    });
                });
            });
        });
    });
}

// An empty draw pile takes over the discard pile in its existing order; no shuffle is needed
// because each draw picks a random position. With 3 cards the range is 0 to 30000, and 25000 gives
// index 2. The upper bound has to be exclusive, as 30000 would index past the end.
CardRef RogueLikeCardSceneManager::GetOurRoundCard() {
    if (ourRLCardList.empty()) {
        if (ourRLCardDropList.empty()) return nullptr;
        for (const CardRef& c : ourRLCardDropList) ourRLCardList.push_back(c);
        screen().CardWarehouseUI_ShowAnim();
        ourRLCardDropList.clear();
    }
    const int r = MathUtil::GetIntRandom(0, 10000 * static_cast<int>(ourRLCardList.size()), true);
    const size_t at = static_cast<size_t>(r / 10000);
    CardRef card = ourRLCardList[at];
    ourRLCardList.erase(ourRLCardList.begin() + static_cast<std::ptrdiff_t>(at));
    screen().CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), static_cast<int>(ourRLCardDropList.size()));
    return card;
}

void RogueLikeCardSceneManager::AddOurBattleCard(const CardRef& card) { ourBattleCard.push_back(card); }

// dontuse marks a card leaving the hand unplayed, which goes to the discard pile regardless of its
// skill. A played card whose skill has remove "1" goes to no pile, so it cannot be drawn again in
// this battle.
void RogueLikeCardSceneManager::MovePlayerCardToDropList(const CardRef& card, bool dontuse) {
    if (!dontuse && Exhausts(SkillOf(card))) return;
    ourRLCardDropList.push_back(card);
    screen().CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), static_cast<int>(ourRLCardDropList.size()));
}

void RogueLikeCardSceneManager::MoveAllPlayerCardToDropList() {
    if (!ourRoundCard.empty()) {
        ClearHandNext();
        return;
    }
    DealWithBuff(0, true);
}

// Discards the front card, waits, and calls itself until the hand is empty, then moves on to
// DealWithBuff(0, true). The next card starts 0.1666 s before the current animation ends: 0.5 s
// gives a wait of 0.3334 s. The front is compared again after the wait because the hand may have
// changed meanwhile.
void RogueLikeCardSceneManager::ClearHandNext() {
    if (ourRoundCard.empty()) {
        DealWithBuff(0, true);
        return;
    }
    CardRef card = ourRoundCard.front();
    int slot = 0;
    for (const auto& [k, c] : handSlots_)
        if (c == card) slot = k;
    const float x = screen().ClearOurCard(*card, slot);
    After(x > 0.1666f ? x - 0.1666f : 0.01f, [this, card, slot] {
        MovePlayerCardToDropList(card, true);
        if (!ourRoundCard.empty() && ourRoundCard.front() == card) ourRoundCard.erase(ourRoundCard.begin());
        handSlots_.erase(slot);
        ClearHandNext();
    });
}

// The result points into the map held by cardStateTroupe and lasts no longer than its entry there,
// so look it up again instead of storing it.
NewBattleCardState* RogueLikeCardSceneManager::GetCardState(const CardRef& card) {
    if (!cardStateTroupe || !card) return nullptr;
    auto it = cardStateTroupe->ourBattleCardStates.find(card.get());
    return it == cardStateTroupe->ourBattleCardStates.end() ? nullptr : &it->second;
}

// Positions count from 1 in playing order; 0 means the card was not played this round.
int RogueLikeCardSceneManager::GetNewBattleCardIndex(const CardRef& card) const {
    for (size_t i = 0; i < ourBattleCard.size(); ++i)
        if (ourBattleCard[i] == card) return static_cast<int>(i) + 1;
    return 0;
}

CardRef RogueLikeCardSceneManager::HandSlot(int num) const {
    auto it = handSlots_.find(num);
    return it == handSlots_.end() ? nullptr : it->second;
}

// Reports that the battle is decided but does not end it; the caller still has to go to Win or
// Lose. The player is tested first, so when both sides are at or below zero just the player's HP
// is clamped.
bool RogueLikeCardSceneManager::JudgeGameEnd() {
    if (curourHp <= 0) {
        curourHp = 0;
        return true;
    }
    if (curenemyHp <= 0) {
        curenemyHp = 0;
        return true;
    }
    return false;
}

// Win and Lose hand over to each other by the HP, and the player's death takes precedence: both
// sides at 0 is a loss. Lose redirects only with the player above 0, so the two cannot call each
// other endlessly.
void RogueLikeCardSceneManager::Win() {
    if (curourHp <= 0) return Lose();
    if (gameOver) return;
    static const char* kSounds[] = {"c_Enemy failure sound_1", "c_Enemy failure sound_2", "c_Enemy failure sound_3"};
    AudioUtil::PlaySound(kSounds[MathUtil::GetIntRandom(0, 3, true)]);
    gameOver = true;
    canClick_ = false;
    SetState(NewCardState::endgame);
    // Both conditions must hold: recoverlife "5" with share "0" sets the flag, while any other
    // share value leaves it off.
    RogueLikeCardSceneInitData::addHp = roguelikecardbattleconf.recoverlife != "0" && roguelikecardbattleconf.share == "0";
    RogueLikeCardSceneInitData::recoveryHp = rogueLikeCardBag && rogueLikeCardBag->CheckSecretWeapon("secretweapon_21");
    After(screen().LifesliderUI_GetEndTime(), [this] { screen().CardWindowsUI_Win(); });
}

void RogueLikeCardSceneManager::Lose() {
    if (curourHp > 0 && curenemyHp <= 0) return Win();
    if (gameOver) return;
    gameOver = true;
    canClick_ = false;
    SetState(NewCardState::endgame);
    PortSceneInitData::portLocationType = PortBuildId::square;
    After(screen().LifesliderUI_GetEndTime(), [this] { screen().CardLoseUI_Lose(); });
}

// ---------------------------------------------------------------- buttons

bool RogueLikeCardSceneManager::PlayCardFromDetail(int num) {
    // Nothing changes until all checks have passed. The card then leaves both the slot map and the
    // hand, and its skill and the card states are worked out before the cost is paid.
    CardRef card = HandSlot(num);
    if (!canClick_ || !card || newCardState != NewCardState::cardselect || gameOver) return false;
    if (!CanCardBeShowOut(card)) return false;
    board_->ShowPlayCard(card);
    screen().ClearOurCardSlot(num);
    screen().PopDetail();
    handSlots_.erase(num);
    for (auto it = ourRoundCard.begin(); it != ourRoundCard.end(); ++it)
        if (*it == card) {
            ourRoundCard.erase(it);
            break;
        }
    if (CalculatePlayerSecretWeapon(5) == 9) cardStateTroupe->doubleatkownCard = card;
    PlayerCardShowTrigger();
    if (auto skill = SkillOf(card)) CalculatePlayerSkill(1, skill, card);
    cardStateTroupe->Deal();
    for (const CardRef& played : ourBattleCard) board_->RefreshPlayCard(played);
    // Tested after the skill has run, so an allcardcost0 status standing by then makes this card
    // free too. Otherwise the cost is deducted: 3 energy and cost 2 leave 1.
    if (!Holds(NewCardBuff::allcardcost0, false)) {
        const int cost = card->GetConf().cost;
        remainPower -= cost;
        if (cost != 0) screen().EnergUI_ChangeNum(remainPower, basePower);
    }
    return true;
}

// The state stays cardselect until the delayed EndRound, so closing canClick_ first is what keeps
// a second press from ending the turn twice.
void RogueLikeCardSceneManager::EndTurnByButton() {
    if (!canClick_ || gameOver || newCardState != NewCardState::cardselect) return;
    canClick_ = false;
    screen().CanNotClick(true);
    screen().ClearSelect();
    CalculatePlayerSecretWeapon(6);
    screen().PopDetail();
    After(0.01f, [this] { EndRound(); });
}

// Shows the loss at once, without going through Lose, which would turn into a win if the enemy
// were already at 0. The endgame state still saves the current HP to the run.
void RogueLikeCardSceneManager::GiveUpBattle() {
    if (gameOver) return;
    PortSceneInitData::portLocationType = PortBuildId::square;
    gameOver = true;
    canClick_ = false;
    SetState(NewCardState::endgame);
    screen().CardLoseUI_Lose();
}

// Joins the state into one text line and hashes it. Pile order counts, and a levelled card is
// marked with "+", as in "monster_025+,". The played cards and the enemy's cooldowns are not part
// of it. Any change to the format changes the digests, so recorded ones would no longer match.
std::string RogueLikeCardSceneManager::StateHash() const {
    std::string s = std::to_string(roundNum) + "|" + std::to_string(curourHp) + "/" + std::to_string(ourHp) + "|" +
                    std::to_string(curenemyHp) + "/" + std::to_string(enemyHp) + "|" + std::to_string(ourArmor) + "|" +
                    std::to_string(enemyArmor) + "|" + std::to_string(remainPower) + "/" + std::to_string(basePower) + "|";
    for (const auto& pile : {&ourRLCardList, &ourRLCardDropList, &ourRoundCard}) {
        for (const CardRef& c : *pile) s += c->id + (c->lvup ? "+" : "") + ",";
        s += "|";
    }
    for (const auto* buffs : {&ourBuff, &enemyBuff}) {
        for (const auto& [k, v] : *buffs) s += k + "=" + std::to_string(v) + ",";
        s += "|";
    }
    // FNV-1a: a short, stable fingerprint of the line.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}
