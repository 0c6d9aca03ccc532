#include "data/SchoolScience.h"

#include "data/UserData.h"
#include "data/rows/research/ScienceConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

float SchoolScience::GetTechEffect(TechEffectType type) {
    float r = 1.0f;
    if (!Grid::userData) return r;
    const std::string kind = std::to_string(static_cast<int32_t>(type));
    for (const std::string& id : Grid::userData->schoolScience.scienceBag) {
        if (id.empty()) {
            tLog::LogError("获取技能效果值时,出现scienceBag中的id有空对象", "");
            continue;
        }
        // Ship refreshes ask several times per ship; the table comes from the scene's cache.
        auto found = rows::FindRow(ScienceConf::kTable, id);
        if (!found) continue;
        // Only the effect cell is read: building whole rows here would cost more than the refresh.
        rows::RowReader reader(ScienceConf::kTable, *found->row, id);
        std::string effect;
        if (!reader.Text("effect", effect) || effect == "0") continue;
        auto parts = rows::SplitComma(effect);
        if (parts.size() < 2 || parts[0] != kind) continue;
        auto value = rows::ReadFloat(parts[1]);
        if (!value) {
            reader.FailCell("effect", effect, "the value is not a float");
            continue;
        }
        r = r + *value;
    }
    return r;
}
