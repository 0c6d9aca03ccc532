#pragma once
// Every screen call the card-run battle's rules make, under the names of the panels that answer
// them, each returning the seconds its animation takes. Two sides: the game's (the battle panels,
// each a placeholder until it is built) and a recording stand-in for tests, the benchmark and the
// runner. Every call funnels into Play(name, args), so a stand-in overrides one function and a
// panel that is built overrides its own calls.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RogueLikeCard;
class RLcardenemyskillconf;
struct NewBattleCardState;

class RlcardScreen {
public:
    using CallBack = std::function<void()>;
    virtual ~RlcardScreen() = default;

    // The one screen the battle talks to: the recording stand-in while `rlcard-stub on` (or a test)
    // installed one, else the game's.
    static RlcardScreen& Current();
    // None puts the game's side back.
    static void Use(std::shared_ptr<RlcardScreen> screen);
    static bool StandInInUse();

    // ---- enemy figure ----
    virtual float EnemyBGUI_Init() { return Play("EnemyBGUI::Init", ""); }
    virtual float EnemyBGUI_FP() { return Play("EnemyBGUI::FP", ""); }
    virtual float EnemyBGUI_FPb() { return Play("EnemyBGUI::FPb", ""); }
    virtual float EnemyBGUI_SJ() { return Play("EnemyBGUI::SJ", ""); }
    virtual float EnemyBGUI_GJ() { return Play("EnemyBGUI::GJ", ""); }

    // ---- main panel ----
    virtual float NewcardbattleUI_Init() { return Play("NewcardbattleUI::Init", ""); }
    virtual float RefreshRound(int num) { return Play("NewcardbattleUI::RefreshRound", std::to_string(num)); }
    // Paints hand slot `num` with the card; the length of its clip "playercardselectnew_1".
    virtual float PaintOurCard(const RogueLikeCard& card, int num);
    // Shows the intent in its slot (the figure's FP/FPb is played by the rules before it).
    virtual float RefreshEnemyCard(const RLcardenemyskillconf& intent, int num);
    virtual float ClearSelect() { return Play("NewcardbattleUI::ClearSelect", ""); }
    virtual float ClearOurCardSlot(int num) { return Play("NewcardbattleUI::ClearOurCard", std::to_string(num)); }
    // A hand card cleared unplayed; clip "playercardselectnew" plus "playercardselectnew_2".
    virtual float ClearOurCard(const RogueLikeCard& card, int num);
    virtual float ClearEnemyCard(int num) { return Play("NewcardbattleUI::ClearEnemyCard", std::to_string(num)); }
    virtual float CanClick(bool show) { return Play("NewcardbattleUI::CanClick", show ? "true" : "false"); }
    virtual float CanNotClick(bool show) { return Play("NewcardbattleUI::CanNotClick", show ? "true" : "false"); }
    // Takes the card detail ("cardbattleinfo") off the panel stack.
    virtual float PopDetail();

    // ---- board ----
    virtual float FightCardUI_Init() { return Play("FightCardUI::Init", ""); }
    virtual float FightCardUI_Close() { return Play("FightCardUI::Close", ""); }
    virtual float PaintPlayCard(int slot, const RogueLikeCard& card, const NewBattleCardState* state);
    virtual float PaintEnemyCard(const RLcardenemyskillconf& intent);
    // A board slot ("playercard_K" or "enemycard_1") gets a trigger; the length of the clip waited for.
    virtual float BoardTrigger(const std::string& slot, const std::string& trigger, const std::string& clip) {
        return Play("FightCardUI::" + trigger, slot + " " + clip);
    }
    virtual float MoveToOutfight(int slot) { return Play("FightCardUI::outfight", std::to_string(slot)); }
    virtual float HideBoardSlot(int slot) { return Play("FightCardUI::hide", std::to_string(slot)); }

    // ---- overlays ----
    virtual float AttackPlayerUI_Init() { return Play("AttackPlayerUI::Init", ""); }
    virtual float AttackEnemyUI_Init(int times) { return Play("AttackEnemyUI::Init", std::to_string(times)); }
    virtual float AttackbuffUI_Init(bool isAttackEnemy) { return Play("AttackbuffUI::Init", isAttackEnemy ? "true" : "false"); }

    // ---- gauges, badges, bars ----
    virtual float LifesliderUI_Init(int cur, int max, int enemyCur, int enemyMax);
    virtual float PlayerHpChange(int change) { return Play("LifesliderUI::PlayerHpChange", std::to_string(change)); }
    virtual float EnemyHpChange(int change) { return Play("LifesliderUI::EnemyHpChange", std::to_string(change)); }
    virtual float LifesliderUI_GetEndTime() { return Play("LifesliderUI::GetEndTime", ""); }
    // The player's armour badge (its class is named after the other side).
    virtual float EnemyShieldUI_ChangeNum(int change) { return Play("EnemyShieldUI::ChangeNum", std::to_string(change)); }
    // The enemy's armour badge.
    virtual float PlayerShieldUI_ChangeNum(int change) { return Play("PlayerShieldUI::ChangeNum", std::to_string(change)); }
    virtual float EnergUI_Init() { return Play("EnergUI::Init", ""); }
    virtual float EnergUI_ChangeNum(int remain, int base) { return Play("EnergUI::ChangeNum", std::to_string(remain) + " " + std::to_string(base)); }
    virtual float CardWarehouseUI_Init() { return Play("CardWarehouseUI::Init", ""); }
    virtual float CardWarehouseUI_ChangeNum(int draw, int discard) {
        return Play("CardWarehouseUI::ChangeNum", std::to_string(draw) + " " + std::to_string(discard));
    }
    virtual float CardWarehouseUI_ShowAnim() { return Play("CardWarehouseUI::ShowAnim", ""); }
    virtual float CardBuffUI_Init() { return Play("CardBuffUI::Init", ""); }
    virtual float CardBuffUI_Refresh(const std::string& buff, bool isEnemy) { return Play("CardBuffUI::Refresh", buff + (isEnemy ? " enemy" : " player")); }
    virtual float MagicWeaponUI_Init() { return Play("MagicWeaponUI::Init", ""); }
    virtual float MagicWeaponUI_Refresh(int place, const std::string& weapon, bool flash) {
        return Play("MagicWeaponUI::Refresh", std::to_string(place) + " " + weapon + (flash ? " flash" : ""));
    }

    // ---- banners, speech, poison, results ----
    virtual float StatusAUI_Init() { return Play("StatusAUI::Init", ""); }
    // The turn banner; `callback` runs once it has closed (after the returned time).
    virtual float StatusBUI_Init(bool isEnemy, CallBack callback);
    virtual float EnemyDialogueUI_Init(const std::string& line) { return line.empty() ? 0.0f : Play("EnemyDialogueUI::Init", line); }
    virtual float AttackPoisonUI_Init() { return Play("AttackPoisonUI::Init", ""); }
    virtual float AttackPoisonUI_AttackPlayer() { return Play("AttackPoisonUI::AttackPlayer", ""); }
    virtual float AttackPoisonUI_AttackEnemy() { return Play("AttackPoisonUI::AttackEnemy", ""); }
    virtual float AttackPoisonUI_GetAttackTime() { return Play("AttackPoisonUI::GetAttackTime", ""); }
    virtual float CardWindowsUI_Win() { return Play("CardWindowsUI::Win", ""); }
    virtual float CardLoseUI_Lose() { return Play("CardLoseUI::Lose", ""); }

protected:
    // The call under its panel's name: the seconds it takes. The game's side forwards to the panel
    // (a placeholder: it says so once and takes 0.01 s).
    virtual float Play(const std::string& name, const std::string& args);
    // Runs `callback` after `seconds` on the battle's scene manager.
    static void After(float seconds, CallBack callback);
};

// The stand-in: records every call with its arguments and answers with a duration set per name
// (0.01 s unless told otherwise).
class RecordingRlcardScreen : public RlcardScreen {
public:
    struct Call {
        std::string name;
        std::string args;
    };
    std::vector<Call> calls;
    std::map<std::string, float> durations;
    float defaultDuration = 0.01f;

    size_t Count(const std::string& name) const;
    // The calls of `name`, their arguments in order.
    std::vector<std::string> ArgsOf(const std::string& name) const;

    float PopDetail() override { return Play("UIManager::PopSpecifiedUI", "cardbattleinfo"); }

protected:
    float Play(const std::string& name, const std::string& args) override;
};
