#include "story/Girl.h"

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

Girl::Girl(const std::string& id) : id(id), talkEvents(7, false) { GetConf(); }

const GirlConf* Girl::GetConf() const {
    if (!confTried) {
        confTried = true;
        if (std::optional<GirlConf> row = GirlConf::ById(id)) conf = std::make_shared<const GirlConf>(std::move(*row));
    }
    return conf.get();
}

Relation Girl::GetRelation() const {
    const int32_t k = friendly[0], g = friendly[1], e = friendly[2];
    if (k >= 100 && g >= 100 && e >= 70) return Relation::Infatuation;
    if (k >= 60 && g >= 60 && e >= 20) return Relation::Love;
    if (k >= 30 && g >= 30) return Relation::Favorable;
    return Relation::Dislike;
}

bool Girl::BeyondQuarter(int32_t n) const {
    if (contactTime.empty() || !Grid::userData) return false;
    std::optional<int32_t> last = rows::ReadInt(contactTime);
    if (!last) {
        tLog::LogError("girl \"" + id + "\": contactTime \"" + rows::CutCell(contactTime) + "\" is not a day number", "");
        return false;
    }
    return int64_t{Grid::userData->alldays} - *last >= int64_t{90} * n;
}

void Girl::ClearFlag() {
    isKnowledge = false;
    isSendGift = false;
}
