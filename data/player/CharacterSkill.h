#pragma once
// The captain's skills: learned for culture and science points, each tested by a fixed id.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/rows/Enums.h"
#include "data/rows/research/CharacterSkillConf.h"

enum class CharacterSkillStatus : int32_t {
    haveLearned = 0,
    canBeLearn = 1,
    canNotBeLearn = 2,  // its front skill is not learned
    lackOfMaterials = 3,
};

class CharacterSkill {
public:
    // Culture and science points, the materials that pay for a skill.
    inline static const std::string CultureId = "6803";
    inline static const std::string ScienceId = "6804";

    // Saved: ids of the learned skills, in learning order.
    std::vector<int32_t> characterSkillsLearned;
    // Not saved: every row of table "CharacterSkill", by id ascending.
    std::vector<CharacterSkillConf> characterSkills;

    // Builds the skill tree from the table.
    CharacterSkill();

    // The tree's row of that id.
    std::optional<CharacterSkillConf> GetCharacterSkillInformation(int32_t id) const;
    // Learned, front skill missing, points short (of Grid.userData), or learnable. An id the tree
    // lacks cannot be learned (one error line).
    CharacterSkillStatus GetcharacterSkillStatus(int32_t id) const;
    // Some skill of the tree can be learned now.
    bool HasSkillLeanrd() const;
    // pre_id of the table's row; 0 when it has none or the table lacks the id.
    static int32_t GetFrontSkill(int32_t id);
    // No test and no payment: the captain's panel learns first and pays after, so that the mark
    // each payment redraws already sees the skill learnt.
    void LearnCharacterSkill(int32_t id);

    bool GetLearnSkillState(int32_t id) const;
    bool GetLearnBattleResearch() const { return GetLearnSkillState(12); }
    // 1.3 with skill 24, else 1.15 with skill 20, else 1.
    float GetLearnTradeState() const;
    // tortoise, dragon and rosefinch need skills 3, 6 and 10; anything else is always allowed.
    bool GetFormationState(Formation formation) const;

    // Fleet size limit: 9 in the battle test mode or with skill 11, then 8, 7, 6, 5, 4, 3 with
    // skills 9, 7, 5, 4, 2, 1, else 2.
    int32_t GetMaxTeamShipNum() const;
    // The skill still to learn for a fleet of num (3 to 9) ships; none when learned or num is outside.
    std::optional<CharacterSkillConf> GetSkillByShipNum(int32_t num) const;
    // Ports the player may manage: 1 to 6 by skills 14, 16, 17, 19, 22.
    int32_t GetMaxBuildNum() const;
    std::optional<CharacterSkillConf> GetSkillByManagerNum(int32_t num) const;
    // Highest street-building level: 1 to 4 by skills 15, 18, 23.
    int32_t GetMaxBuildLevel() const;
    std::optional<CharacterSkillConf> GetBuildLockLevelSkill(int32_t level) const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("characterSkillsLearned", self.characterSkillsLearned);
    }

private:
    // The skill `skill` as the table holds it, when it is not learned yet.
    std::optional<CharacterSkillConf> StillToLearn(int32_t skill) const;
};
