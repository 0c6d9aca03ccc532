#include "story/Girl.h"

#include <algorithm>
#include <climits>

#include "data/player/Discovry.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/items/GemConf.h"
#include "engine/core/Log.h"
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

namespace {
constexpr int32_t kCap = 100;
constexpr size_t kEvents = 7;
constexpr int32_t kEventThreshold[kEvents] = {10, 20, 30, 50, 60, 80, 100};

int32_t Capped(int32_t value, int32_t num) {
    const int64_t sum = int64_t{value} + num;
    return sum > kCap ? kCap : static_cast<int32_t>(std::max<int64_t>(sum, INT32_MIN));
}
}  // namespace

std::vector<bool>& Girl::GetTalkEvents() {
    if (talkEvents.empty()) {
        talkEvents.assign(kEvents, false);
    } else if (talkEvents.size() != kEvents) {
        eng::Log::Warning("girl \"", id, "\": ", talkEvents.size(), " event flags saved, kept as seven");
        talkEvents.resize(kEvents, false);
    }
    return talkEvents;
}

void Girl::AddKnowledgeFriendly(int32_t num) {
    friendly[0] = Capped(friendly[0], num);
    tLog::Log("增加见闻好感度:" + std::to_string(num) + "当前女主见闻好感度为:" + std::to_string(friendly[0]), "", 1);
}

void Girl::AddGiftFriendly(int32_t num) {
    friendly[1] = Capped(friendly[1], num);
    tLog::Log("增加礼物好感度:" + std::to_string(num) + "当前女主礼物好感度为:" + std::to_string(friendly[1]), "", 1);
}

void Girl::AddEventFriendly(int32_t num, int32_t index) {
    friendly[2] = Capped(friendly[2], num);
    std::vector<bool>& flags = GetTalkEvents();
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = true;
    tLog::Log("增加事件好感度:" + std::to_string(num) + "当前女主事件好感度为:" + std::to_string(friendly[2]), "", 1);
}

void Girl::AddEventFriendly(int32_t num) { friendly[2] = Capped(friendly[2], num); }

int32_t Girl::AddGiftFriendly(const GemConf& gem) {
    const GirlConf* c = GetConf();
    int32_t gain = gem.love;
    if (c && gem.type != GiftLike::None && gem.type == c->giftLike) gain *= 2;
    AddGiftFriendly(gain);
    return gain;
}

int32_t Girl::AddKnowledgeFriendly(const Discovry& dis) {
    const GirlConf* c = GetConf();
    int32_t gain = dis.GetFriendly();
    const SailKnowledge kind = dis.GetSailKnowledge();
    if (c && kind != SailKnowledge::None && kind == c->sailKnowledge) gain *= 2;
    AddKnowledgeFriendly(gain);
    return gain;
}

std::optional<GirlEvent> Girl::CheckTalkEvent() {
    const std::vector<bool>& flags = GetTalkEvents();
    size_t i = 0;
    while (i < flags.size() && flags[i]) ++i;
    if (i >= flags.size()) return std::nullopt;
    const int32_t k = friendly[0], g = friendly[1], t = kEventThreshold[i];
    const bool due = i == 0 ? k >= t : i == 1 ? g >= t : k >= t && g >= t;
    if (!due) return std::nullopt;
    return GirlEvent::Create(id, static_cast<int>(i));
}

void Girl::RecordLastTime() {
    contactTime = std::to_string(Grid::userData ? Grid::userData->alldays : 0);
    mailCount = 0;
}
