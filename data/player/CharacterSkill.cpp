/*
 * Answers what the captain can learn and what the learned skills allow. The constructor loads the
 * skill tree from its table; the learned ids are a separate list, and the limits on ships, ports,
 * building level, formation and trade are worked out from it on each call, not stored. The limit
 * getters go from skill to number, and the lock getters go back from a number to the skill still
 * missing for it.
 */
#include "data/player/CharacterSkill.h"

#include <algorithm>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"

CharacterSkill::CharacterSkill() {
    auto table = JsonDataManager::getData(CharacterSkillConf::kTable);
    if (!table || !table->is_object()) return;
    for (const auto& [key, row] : table->items()) {
        CharacterSkillConf conf;
        if (conf.InitCharacterSkillConf(row)) characterSkills.push_back(std::move(conf));
    }
    // Sorts by numeric id, whatever order the keys come in. Rows with equal ids keep their table
    // order, and the lookup by id returns the first.
    std::stable_sort(characterSkills.begin(), characterSkills.end(),
                     [](const CharacterSkillConf& a, const CharacterSkillConf& b) { return a.id < b.id; });
}

std::optional<CharacterSkillConf> CharacterSkill::GetCharacterSkillInformation(int32_t id) const {
    for (const CharacterSkillConf& conf : characterSkills)
        if (conf.id == id) return conf;
    return std::nullopt;
}

// The order of the tests decides the answer: learned comes first, then the front skill, then the
// cost. A skill whose front skill is missing therefore reports canNotBeLearn even when the
// materials are short too.
CharacterSkillStatus CharacterSkill::GetcharacterSkillStatus(int32_t id) const {
    if (GetLearnSkillState(id)) return CharacterSkillStatus::haveLearned;
    int32_t front = GetFrontSkill(id);
    // 0 means no front skill. An unknown id also gives 0, so it passes here and is caught by the
    // row lookup below.
    if (front != 0 && !GetLearnSkillState(front)) return CharacterSkillStatus::canNotBeLearn;
    auto conf = GetCharacterSkillInformation(id);
    if (!conf) {
        rows::ReportError(rows::ErrorLine(CharacterSkillConf::kTable, std::to_string(id), "",
                                          "no such skill in the tree: it cannot be learned"));
        return CharacterSkillStatus::canNotBeLearn;
    }
    const UserData* user = Grid::userData.get();
    // Without user data both stocks count as 0, so only a skill that costs nothing can still be
    // learned.
    int32_t culture = user ? user->GetMaterialNum(CultureId) : 0;
    int32_t science = user ? user->GetMaterialNum(ScienceId) : 0;
    if (culture < conf->culturecost || science < conf->sciencecost) return CharacterSkillStatus::lackOfMaterials;
    return CharacterSkillStatus::canBeLearn;
}

bool CharacterSkill::HasSkillLeanrd() const {
    return std::any_of(characterSkills.begin(), characterSkills.end(), [&](const CharacterSkillConf& conf) {
        return GetcharacterSkillStatus(conf.id) == CharacterSkillStatus::canBeLearn;
    });
}

int32_t CharacterSkill::GetFrontSkill(int32_t id) {
    auto conf = CharacterSkillConf::ById(std::to_string(id));
    return conf ? conf->pre_id : 0;
}

// Only records the id; the front skill and the cost are tested in GetcharacterSkillStatus, and
// nothing is spent here.
void CharacterSkill::LearnCharacterSkill(int32_t id) { characterSkillsLearned.push_back(id); }

bool CharacterSkill::GetLearnSkillState(int32_t id) const {
    return std::find(characterSkillsLearned.begin(), characterSkillsLearned.end(), id) != characterSkillsLearned.end();
}

float CharacterSkill::GetLearnTradeState() const {
    // The higher skill is tested first, so with both learned the result is 1.3, not 1.15 and not
    // their product.
    if (GetLearnSkillState(24)) return 1.3f;
    if (GetLearnSkillState(20)) return 1.15f;
    return 1.0f;
}

bool CharacterSkill::GetFormationState(Formation formation) const {
    switch (formation) {
        case Formation::tortoise: return GetLearnSkillState(3);
        case Formation::dragon: return GetLearnSkillState(6);
        case Formation::rosefinch: return GetLearnSkillState(10);
        // Formations not listed need no skill, among them tiger, which a Team starts with.
        default: return true;
    }
}

int32_t CharacterSkill::GetMaxTeamShipNum() const {
    if (BattleSceneInitData::testFlag || GetLearnSkillState(11)) return 9;
    // Pairs of skill and fleet size, largest first, because the first learned one is returned:
    // with skills 1, 2 and 4 learned the limit is 5. The skills need not be learned in sequence
    // for this to work.
    static constexpr std::pair<int32_t, int32_t> ladder[] = {{9, 8}, {7, 7}, {5, 6}, {4, 5}, {2, 4}, {1, 3}};
    for (auto [skill, ships] : ladder)
        if (GetLearnSkillState(skill)) return ships;
    return 2;
}

// Empty when the skill is already learned, so the lock getters below name a skill only while it is
// missing.
std::optional<CharacterSkillConf> CharacterSkill::StillToLearn(int32_t skill) const {
    if (GetLearnSkillState(skill)) return std::nullopt;
    return CharacterSkillConf::ById(std::to_string(skill));
}

std::optional<CharacterSkillConf> CharacterSkill::GetSkillByShipNum(int32_t num) const {
    // The ladder of GetMaxTeamShipNum in reverse, and the two must be changed together. A fleet of
    // 6 reads index 3, skill 5, which the ladder maps back to 6.
    static constexpr int32_t skillFor[] = {1, 2, 4, 5, 7, 9, 11};  // fleets of 3 to 9
    if (num < 3 || num > 9) return std::nullopt;
    return StillToLearn(skillFor[num - 3]);
}

int32_t CharacterSkill::GetMaxBuildNum() const {
    static constexpr std::pair<int32_t, int32_t> ladder[] = {{22, 6}, {19, 5}, {17, 4}, {16, 3}, {14, 2}};
    for (auto [skill, ports] : ladder)
        if (GetLearnSkillState(skill)) return ports;
    return 1;
}

std::optional<CharacterSkillConf> CharacterSkill::GetSkillByManagerNum(int32_t num) const {
    // Must match the ladder of GetMaxBuildNum: 4 ports reads index 2, skill 17.
    static constexpr int32_t skillFor[] = {14, 16, 17, 19, 22};  // 2 to 6 ports
    if (num < 2 || num > 6) return std::nullopt;
    return StillToLearn(skillFor[num - 2]);
}

int32_t CharacterSkill::GetMaxBuildLevel() const {
    if (GetLearnSkillState(23)) return 4;
    if (GetLearnSkillState(18)) return 3;
    if (GetLearnSkillState(15)) return 2;
    return 1;
}

std::optional<CharacterSkillConf> CharacterSkill::GetBuildLockLevelSkill(int32_t level) const {
    // Must match the tests in GetMaxBuildLevel: level 3 reads index 1, skill 18. Level 1 needs no
    // skill and is turned away by the range test.
    static constexpr int32_t skillFor[] = {15, 18, 23};  // levels 2 to 4
    if (level < 2 || level > 4) return std::nullopt;
    return StillToLearn(skillFor[level - 2]);
}
