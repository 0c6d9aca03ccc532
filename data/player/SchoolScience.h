#pragma once
// Research learned at the school. Each research row carries one typed effect; the effects of all
// learned rows sum into multipliers that ship stats, storage, prices, supply use and crew size read.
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

class SchoolScience {
public:
    // Saved: ids of the learned research (keys of table "science"), in learning order, each once.
    std::vector<std::string> scienceBag;

    // 1 plus the values of every learned row of that kind, summed in single precision, over the
    // research of Grid.userData; 1.0 with nothing learned. A row that cannot be read is skipped
    // after its error line.
    static float GetTechEffect(TechEffectType type);
    float GetStorageFloat() const { return GetTechEffect(TechEffectType::maxStorage); }
    float GetKitchenEffect() const { return GetTechEffect(TechEffectType::lossPer); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("scienceBag", self.scienceBag); }
};
