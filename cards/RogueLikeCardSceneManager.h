#pragma once
// The card-run battle: the scene manager of "RogueLikeCard" and the battle's rules engine. It holds
// the whole battle state, runs the state machine, deals and discards, and times every step by the
// screen's animation lengths (delays on this manager, so they die with the scene). Every screen
// call goes through RlcardScreen, so tests and scripts drive whole battles headless.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardMap.h"
#include "cards/RogueLikeCard.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SecretWeapon.h"
#include "cards/battle/CardStateTroupe.h"
#include "cards/battle/NewCardTypes.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

class CardIconManager;
class FightCardUI;
class RlcardScreen;

using CardRef = std::shared_ptr<RogueLikeCard>;
using EnemySkillRef = std::shared_ptr<RLcardenemyskillconf>;

class RogueLikeCardSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(RogueLikeCardSceneManager)
public:
    static constexpr const char* kObjectName = "RogueLikeCardSceneManager";
    static constexpr const char* kSceneName = "RogueLikeCard";
    static void Register();
    RogueLikeCardSceneManager();
    ~RogueLikeCardSceneManager() override;

    NewCardState newCardState = NewCardState::begingame;
    std::vector<CardRef> ourRLCardList;      // draw pile
    std::vector<CardRef> ourRLCardDropList;  // discard pile
    std::vector<CardRef> ourRoundCard;       // the hand
    std::vector<CardRef> ourBattleCard;      // played this round, in order
    Roguelikecardbattleconf roguelikecardbattleconf;
    std::vector<EnemySkillRef> enemyskillList;
    // Skills on cooldown → rounds left, keyed by the skill object (its place in enemySkillPool).
    CardMap<int32_t> enemyskillCD;
    EnemySkillRef rLcardenemyskillconf;
    int32_t roundNum = 1;
    std::string enemyName = "enemy_1";
    bool isFristInjure = true;
    int32_t remainPower = 0;
    int32_t basePower = 3;
    int32_t curourHp = 0, ourHp = 0;
    int32_t curenemyHp = 0, enemyHp = 0;
    int32_t ourArmor = 0, enemyArmor = 0;
    CardMap<int32_t> ourBuff;    // status name → amount
    CardMap<int32_t> enemyBuff;
    std::vector<std::shared_ptr<SecretWeapon>>* ourSecretWeaponList = nullptr;
    CardIconManager* cardIconManager = nullptr;
    bool gameOver = false;
    cardHold cardHoldSetting = cardHold::normal;  // scene setting
    std::unique_ptr<CardStateTroupe> cardStateTroupe;
    bool cardLvup = false;  // scene setting
    bool playPoisoning = false;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    // ---- the scene entry and the rounds ----
    void Start() override;
    // The entry without the common scene entry: tests build a battle on a bare object with it.
    // False (and the way back taken) when the hand-over cannot be served.
    bool EnterBattle();
    // A manager whose battle the caller fills in itself (rule tests): its scene entry does nothing.
    void SkipEntry() { entered_ = true; }
    void nextMove();
    void SetState(NewCardState state);  // the write followed by nextMove()
    void BeginGame();
    void BeginRound();
    void CardSelect();
    void EndRound();
    void PlayerFight(int num);
    void EnemyFightCallBack();
    // None when both piles are empty.
    CardRef GetOurRoundCard();
    void AddOurBattleCard(const CardRef& card);
    void MovePlayerCardToDropList(const CardRef& card, bool dontuse);
    void MoveAllPlayerCardToDropList();
    NewBattleCardState* GetCardState(const CardRef& card);
    int GetNewBattleCardIndex(const CardRef& card) const;
    bool JudgeGameEnd();
    void Win();
    void Lose();

    // ---- damage, armour, healing ----
    int GetHurtNum(int num, bool isEnemy);
    int GetArmorNum(int num, bool isEnemy);
    void AddplayerArmor(int num);
    void AddenemyArmor(int num);
    bool playerGetHurt(int num, bool penetrate, bool nomalFight);
    bool enemyGetHurt(int num, bool penetrate, bool nomalFight);
    void PlayerAddHp(int num);
    void EnemyAddHp(int num);
    // The armour expiry at the start of a side's turn; the badge's time (0.01 when nothing changed).
    float ArmorExpire(bool isEnemy);

    // ---- player skills ----
    float CalculatePlayerSkill(int step, const std::shared_ptr<RLcardskillconf>& skill, const CardRef& card);
    bool CanCardBeShowOut(const CardRef& card);

    // ---- enemy skills ----
    EnemySkillRef GetEnemySkill();
    void CalculateEnemySkill(int step, const EnemySkillRef& skill);
    std::string GetTalk();

    // ---- statuses ----
    float ChangeBuff(NewCardBuff buff, int num, bool isEnemy);
    void DealWithBuff(int step, bool isEnemy);
    float DealWithBuffHelp(std::vector<NewCardBuff> buffkeys, int i, bool isEnemy, int step);
    void RemoveAllBadBuff();
    void PlayerCardShowTrigger();
    int Buff(NewCardBuff buff, bool isEnemy) const;
    bool Holds(NewCardBuff buff, bool isEnemy) const { return Buff(buff, isEnemy) >= 1; }

    // ---- secret weapons ----
    int CalculatePlayerSecretWeapon(int step);
    void RefreshPower();

    // ---- the three button actions ----
    // "Button1" of a hand card's detail: plays hand card `num` (1 to 5). False when it cannot be played.
    bool PlayCardFromDetail(int num);
    // "ButtonR".
    void EndTurnByButton();
    // The give-up box's "yes".
    void GiveUpBattle();
    // The input gate of the main panel: open during the player's turn.
    bool IsCanClick() const { return canClick_; }
    // This round's energy refill has run (it comes 1 s into the turn banner, which may be shorter).
    bool PowerRefilled() const { return powerRefilled_; }

    // ---- timing ----
    // `callback` after `seconds` of game time on this manager.
    void After(float seconds, std::function<void()> callback);
    RlcardScreen& screen() const;
    FightCardUI& board() { return *board_; }

    // The hand's card in slot `num` (1 to 5) while dealt and not played; none otherwise.
    CardRef HandSlot(int num) const;
    // A line of the battle's state per round start, hashed ("round N hash").
    const std::vector<std::string>& digests() const { return digests_; }
    std::string StateHash() const;

    // The pool of the enemy's skill objects, for the cooldown map's keys.
    std::vector<EnemySkillRef> enemySkillPool;
    std::string CdKey(const EnemySkillRef& skill) const;
    EnemySkillRef CdSkill(const std::string& key) const;

    // A number column of an enemy skill ("attacknum", "defense"): 0 with one error line when it is
    // not a whole number.
    int SkillNumber(const RLcardenemyskillconf& skill, const std::string& column, const std::string& text);
    // The skill row of a card; none (one error line a battle) when the card has none.
    std::shared_ptr<RLcardskillconf> SkillOf(const CardRef& card);
    static bool Exhausts(const std::shared_ptr<RLcardskillconf>& skill) { return skill && skill->remove == "1"; }

private:
    void DealNext(int num);
    void PlaceInHand(const CardRef& card, int num);
    void RoundStartChain();
    void ClearHandNext();
    void BuildTestData();
    void ReturnFromBadHandOver(const std::string& why);
    CardMap<int32_t>& BuffMap(bool isEnemy) { return isEnemy ? enemyBuff : ourBuff; }
    const CardMap<int32_t>& BuffMap(bool isEnemy) const { return isEnemy ? enemyBuff : ourBuff; }
    void SetBuff(NewCardBuff buff, int amount, bool isEnemy);
    void CurseCards(const std::string& id, int count);
    void PoisonStrike(bool isEnemy);

    std::unique_ptr<FightCardUI> board_;
    // Hand slot → card dealt there this round.
    std::map<int, CardRef> handSlots_;
    bool canClick_ = false;
    bool powerRefilled_ = false;
    bool entered_ = false;
    std::vector<std::string> digests_;
    std::set<std::string> loggedOnce_;
    void ErrorOnce(const std::string& key, const std::string& line);
    bool noIntentLogged_ = false;
};
