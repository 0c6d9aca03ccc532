#include "data/player/CharacterSkill.h"

#include <algorithm>

#include "data/fleet/FleetHooks.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/log/tLog.h"

CharacterSkill::CharacterSkill() {
    auto table = JsonDataManager::getData(CharacterSkillConf::kTable);
    if (!table || !table->is_object()) return;
    for (const auto& [key, row] : table->items()) {
        CharacterSkillConf conf;
        if (conf.InitCharacterSkillConf(row)) characterSkills.push_back(std::move(conf));
    }
    std::stable_sort(characterSkills.begin(), characterSkills.end(),
                     [](const CharacterSkillConf& a, const CharacterSkillConf& b) { return a.id < b.id; });
}

bool CharacterSkill::GetLearnSkillState(int32_t id) const {
    return std::find(characterSkillsLearned.begin(), characterSkillsLearned.end(), id) != characterSkillsLearned.end();
}

int32_t CharacterSkill::GetMaxTeamShipNum() const {
    if (FleetHooks::BattleTestMode() || GetLearnSkillState(11)) return 9;
    static constexpr std::pair<int32_t, int32_t> ladder[] = {{9, 8}, {7, 7}, {5, 6}, {4, 5}, {2, 4}, {1, 3}};
    for (auto [skill, ships] : ladder)
        if (GetLearnSkillState(skill)) return ships;
    return 2;
}
