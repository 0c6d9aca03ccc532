/*
 * Converts statuses and battle states to and from their text names, sorts out the harmful
 * statuses, and draws numbers from a seeded generator. Both name tables are indexed by enum value,
 * so the enums, the tables and their sizes must change together. The two draw methods share one
 * generator and one remembered seed, so each draw moves the sequence on for the other.
 */
#include "cards/battle/NewCardTypes.h"

namespace {
// The position is the enum value, so a name inserted in the middle shifts all later ones. A
// missing entry would leave a null pointer at the end, which BuffByName must not compare with.
constexpr std::array<const char*, kNewCardBuffCount> kBuffNames = {
    "none",          "weakness",       "vulnerability",       "strengthshorttime",     "strengthlongtime",
    "agilityshorttime", "agilitylongtime", "cannotshowcard",   "thorns",                "parryeveryeound",
    "cannotparry",   "strengtheveryround", "poisoning",        "cannotattack",          "lesscard",
    "parryeveryeoundshorttime", "getenergyshorttime", "veneniferous", "strengthshorttimenextround", "hurt1",
    "def1",          "parryeveryenemycard", "nobadbuff",       "stiffness",             "lossstrength",
    "onlyonecardcanshow", "allcardcost0", "dontlossparry",     "shorttimedontlossparry",
};
constexpr std::array<const char*, 7> kStateNames = {"none", "begingame", "beginround", "cardselect", "playerFight", "enemyFight", "endgame"};
}  // namespace

const char* BuffName(NewCardBuff buff) {
    const int i = static_cast<int>(buff);
    return i >= 0 && i < kNewCardBuffCount ? kBuffNames[static_cast<size_t>(i)] : "none";
}

// The match is exact, including case. The text "none" finds NewCardBuff::none, which differs from
// the empty result for an unknown name.
std::optional<NewCardBuff> BuffByName(const std::string& name) {
    for (int i = 0; i < kNewCardBuffCount; ++i)
        if (name == kBuffNames[static_cast<size_t>(i)]) return static_cast<NewCardBuff>(i);
    return std::nullopt;
}

bool IsBadBuff(NewCardBuff buff) {
    switch (buff) {
        case NewCardBuff::weakness:
        case NewCardBuff::vulnerability:
        case NewCardBuff::cannotshowcard:
        case NewCardBuff::cannotparry:
        case NewCardBuff::poisoning:
        case NewCardBuff::cannotattack:
        case NewCardBuff::lesscard:
        case NewCardBuff::hurt1:
        case NewCardBuff::def1:
            return true;
        // Any status not listed above counts as not bad, so a new harmful one needs its own case.
        default:
            return false;
    }
}

const char* StateName(NewCardState state) {
    const int i = static_cast<int>(state);
    return i >= 0 && i < 7 ? kStateNames[static_cast<size_t>(i)] : "none";
}

std::optional<NewCardState> StateByName(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kStateNames[static_cast<size_t>(i)]) return static_cast<NewCardState>(i);
    return std::nullopt;
}

void NewCardBattleRandomUtil::InitSeedFixation(int seedRegular) {
    seedFixation = seedRegular;
    cardbattlerd.seed(static_cast<uint32_t>(seedRegular));
}

int NewCardBattleRandomUtil::GetIntRandomWithRegularSeed(int seedRegular, int min, int max) {
    // Reseeds only when the seed changes, so repeated calls with one seed continue its sequence
    // instead of returning the same number.
    if (seedRegular != seedFixation) InitSeedFixation(seedRegular);
    if (max <= min) return min;
    // max is exclusive: with min 3 and max 8 the remainder is 0 to 4 and the result 3 to 7. An
    // empty range has already returned min without a draw.
    return min + static_cast<int>(cardbattlerd() % static_cast<uint32_t>(max - min));
}

float NewCardBattleRandomUtil::GetFloatRandomWithRegularSeed(int seedRegular, float min, float max) {
    if (seedRegular != seedFixation) InitSeedFixation(seedRegular);
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so u stays below 1. For u =
    // 0.5, min 2 and max 6 give 4.
    const float u = static_cast<float>(cardbattlerd() >> 8) / static_cast<float>(1u << 24);
    return min + u * (max - min);
}
