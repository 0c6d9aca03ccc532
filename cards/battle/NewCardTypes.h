#pragma once
// The card-run battle's own small types: its states, the test-deck setting, the 29 statuses, the
// state of one played card and the unused fixed-seed generator of the battle module.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

enum class NewCardState : int32_t { none = 0, begingame = 1, beginround = 2, cardselect = 3, playerFight = 4, enemyFight = 5, endgame = 6 };

enum class cardHold : int32_t { cardHold1_13 = 0, cardHold14_26 = 1, cardHold27_34_Magic1_9 = 2, test = 3, normal = 4 };

enum class NewCardBuff : int32_t {
    none = 0,
    weakness,
    vulnerability,
    strengthshorttime,
    strengthlongtime,
    agilityshorttime,
    agilitylongtime,
    cannotshowcard,
    thorns,
    parryeveryeound,
    cannotparry,
    strengtheveryround,
    poisoning,
    cannotattack,
    lesscard,
    parryeveryeoundshorttime,
    getenergyshorttime,
    veneniferous,
    strengthshorttimenextround,
    hurt1,
    def1,
    parryeveryenemycard,
    nobadbuff,
    stiffness,
    lossstrength,
    onlyonecardcanshow,
    allcardcost0,
    dontlossparry,
    shorttimedontlossparry,
};
inline constexpr int kNewCardBuffCount = 29;

const char* BuffName(NewCardBuff buff);
std::optional<NewCardBuff> BuffByName(const std::string& name);
bool IsBadBuff(NewCardBuff buff);

const char* StateName(NewCardState state);
std::optional<NewCardState> StateByName(const std::string& name);

// One played card this round.
struct NewBattleCardState {
    int32_t playtime = 1;
    int32_t addFight = 0;
    int32_t addDef = 0;
    bool suckblood = false;
    int32_t practicalAtk = 0;
    int32_t practicalDef = 0;
    int32_t doubleatkown = 1;
    int32_t doubledefown = 1;
};

// The battle module's own fixed-seed draw. Nothing in the battle draws from it: every battle draw
// takes the clock source, as the rest of the game's fights do.
class NewCardBattleRandomUtil {
public:
    NewCardBattleRandomUtil() = delete;
    inline static int seedFixation = -1;
    static void InitSeedFixation(int seedRegular);
    static int GetIntRandomWithRegularSeed(int seedRegular, int min, int max);
    static float GetFloatRandomWithRegularSeed(int seedRegular, float min, float max);

private:
    inline static std::mt19937 cardbattlerd;
};
