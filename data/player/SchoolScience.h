#pragma once
// Research learned at the school. Each research row carries one typed effect; the effects of all
// learned rows sum into multipliers that ship stats, storage, prices, supply use and crew size read.
#include <cstdint>
#include <string>
#include <vector>

// The number is the first part of a research row's "effect".
enum class TechEffectType : int32_t {
    maxStorage = 1,
    buyPrice = 2,
    cannonAtk = 3,
    fightAtk = 4,
    amor = 5,
    hp = 6,
    villageFriend = 7,
    lossPer = 8,
    maxSeaMan = 9,
    fightDown = 10,
    cannonDown = 11,
    fightUp = 12,
};

// The first entry of a research row's "unlock": what the row lets the yards build.
enum class BuildType : int32_t {
    equip = 1,
    ship = 2,
};

class SchoolScience {
public:
    // Saved: ids of the learned research (keys of table "science"), in learning order, each once.
    std::vector<std::string> scienceBag;

    // Adds `id` unless it is learned already; the fleet is refreshed either way.
    void LearnScienceSkill(const std::string& id);
    // Every fleet ship's stats again, the fleet totals, then the fleet and ship panels.
    static void RefreshTeamInfo();

    // 1 plus the values of every learned row of that kind, summed in single precision, over the
    // research of Grid.userData; 1.0 with nothing learned. A row that cannot be read is skipped
    // after its error line.
    static float GetTechEffect(TechEffectType type);
    float GetStorageFloat() const { return GetTechEffect(TechEffectType::maxStorage); }
    float GetVillageFriend() const { return GetTechEffect(TechEffectType::villageFriend); }
    float GetKitchenEffect() const { return GetTechEffect(TechEffectType::lossPer); }

    // "null" (no prerequisite) or learned.
    bool GetLearnSkillState(const std::string& id) const;
    // Whether the ship or item of row `id` may be built: the first research row (table order)
    // unlocking it decides; nothing unlocks it, it is free.
    bool GetLockState(BuildType type, const std::string& id) const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("scienceBag", self.scienceBag); }
};
