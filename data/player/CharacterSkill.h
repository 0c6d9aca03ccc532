#pragma once
// The captain's skills: learned for culture and science points, each tested by a fixed id.
#include <cstdint>
#include <vector>

#include "data/rows/research/CharacterSkillConf.h"

class CharacterSkill {
public:
    // Saved: ids of the learned skills, in learning order.
    std::vector<int32_t> characterSkillsLearned;
    // Not saved: every row of table "CharacterSkill", by id ascending.
    std::vector<CharacterSkillConf> characterSkills;

    // Builds the skill tree from the table.
    CharacterSkill();

    bool GetLearnSkillState(int32_t id) const;
    // Fleet size limit: 9 in the battle test mode or with skill 11, then 8, 7, 6, 5, 4, 3 with
    // skills 9, 7, 5, 4, 2, 1, else 2.
    int32_t GetMaxTeamShipNum() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("characterSkillsLearned", self.characterSkillsLearned);
    }
};
