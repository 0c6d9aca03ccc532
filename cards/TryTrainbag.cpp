/*
 * Runs a card trial from start to upload and decides which ports of the current area are on show.
 * UpdataCurrentArea opens an area: it empties the done list, takes the first ports from GetEvent
 * and deals out map places. PortRemoveEvent then closes a port and asks GetEvent for a successor.
 * GetEvent only reads the state, so its callers must record the result in curExecuteEvent, the
 * list of ports on show that both share.
 */
#include "cards/TryTrainbag.h"

#include <algorithm>

#include "cardrun/RoadTrialInitData.h"
#include "cards/TrialHooks.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/util/MathUtil.h"

namespace {

bool Contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

void AddOnce(std::vector<std::string>& v, const std::string& s) {
    if (!Contains(v, s)) v.push_back(s);
}

std::string FirstArea() { return std::to_string(Global::eventAreaList[0]); }

}  // namespace

bool TryTrainbag::startTryTrain() {
    // The bag is built aside and installed only after Init succeeds, so a failed start leaves the
    // previous run and area untouched.
    auto bag = std::make_shared<RogueLikeCardBag>();
    if (!bag->Init(true)) return false;
    rogueLikeCardBag = std::move(bag);
    // UpdataCurrentArea returns early for the area it is already in; without this clear, a restart
    // in the first area would reveal no ports.
    curAreaId.clear();
    UpdataCurrentArea(FirstArea());
    eng::Log::Info(kStartLog);
    return true;
}

CardMap<std::string> TryTrainbag::GetEnemy() const {
    CardMap<std::string> out;
    if (!rogueLikeCardBag) return out;
    auto table = JsonDataManager::getData(Roguelikecardbattleconf::kTable);
    for (const std::string& port : rogueLikeCardBag->GetPortByArea(curAreaId)) {
        if (rogueLikeCardBag->IsDone(port)) continue;
        const std::string* what = rogueLikeCardBag->eventDic.get(port);
        if (!what || RogueLikeCardBag::GetTypeByEvent(*what) != SticalType::battle) continue;
        // A missing row or column leaves the type empty and the port still listed; GetEvent then
        // treats it as an ordinary battle, since only "3" is held back.
        std::string type;
        if (table && table->is_object())
            if (auto it = table->find(*what); it != table->end() && it->is_object())
                if (auto t = it->find("type"); t != it->end() && t->is_string()) type = t->get<std::string>();
        out[port] = type;
    }
    return out;
}

CardMap<std::string> TryTrainbag::GetUnFinishedEvent() const {
    CardMap<std::string> out;
    if (!rogueLikeCardBag) return out;
    for (const std::string& port : rogueLikeCardBag->GetPortByArea(curAreaId)) {
        if (rogueLikeCardBag->IsDone(port)) continue;
        const std::string* what = rogueLikeCardBag->eventDic.get(port);
        if (what && RogueLikeCardBag::GetTypeByEvent(*what) == SticalType::randEvent) out[port] = *what;
    }
    return out;
}

std::vector<std::string> TryTrainbag::GetEvent() const {
    std::vector<std::string> out;
    if (!rogueLikeCardBag) return out;
    const CardMap<std::string> e = GetEnemy();
    const CardMap<std::string> v = GetUnFinishedEvent();
    const size_t done = rogueLikeCardBag->RemoveEventPortList.size();
    auto shown = [&](const std::string& p) { return Contains(curExecuteEvent, p); };
    if (e.empty() && v.empty()) return out;
    // The last two open ports (a boss among them) come out together.
    if (e.size() + v.size() == 2) {
        for (const auto& [port, what] : v)
            if (!shown(port)) out.push_back(port);
        for (const auto& [port, type] : e)
            if (!shown(port)) out.push_back(port);
        return out;
    }
    // One kind of event is held back as a reserve: event_10 while one is open, otherwise event_11.
    // It joins the candidates only when the others are too few.
    bool hasTen = false;
    for (const auto& [port, what] : v) hasTen = hasTen || what == "event_10";
    const std::string held = hasTen ? "event_10" : "event_11";
    std::vector<std::string> k;
    auto add = [&](const std::string& p) {
        if (!shown(p) && !Contains(k, p)) k.push_back(p);
    };
    for (const auto& [port, type] : e)
        if (type != "3") add(port);
    // At the start of an area battles are preferred, and events join only if at most one battle
    // can be picked. After the first port done they compete equally.
    if (done > 0 || k.size() <= 1)
        for (const auto& [port, what] : v)
            if (what != held) add(port);
    // Two ports open an area and one follows later. With too few candidates nothing is returned,
    // not a partial pick: one candidate at the start gives an empty list.
    const size_t wanted = done == 0 ? 2 : 1;
    if (k.size() < wanted)
        for (const auto& [port, what] : v)
            if (what == held) add(port);
    if (k.size() < wanted) return out;
    for (size_t i = 0; i < wanted; ++i) {
        // The draw is used directly as an index, so the upper bound has to be exclusive; erasing
        // the pick keeps the two ports different.
        const int at = MathUtil::GetIntRandom(0, static_cast<int>(k.size()), true);
        out.push_back(k[at]);
        k.erase(k.begin() + at);
    }
    // In the first area, the first port done brings out the free relic's ports instead.
    if (curAreaId == FirstArea() && done == 1) {
        out.clear();
        for (const auto& [port, what] : v)
            if (what == "event_5") out.push_back(port);
    }
    return out;
}

void TryTrainbag::UpdataCurrentArea(const std::string& area) {
    if (area == curAreaId) return;
    curAreaId = area;
    // Must come before GetEvent, which takes an empty done list to mean a fresh area and then
    // picks two ports.
    if (rogueLikeCardBag) rogueLikeCardBag->RemoveEventPortList.clear();
    curExecuteEvent = GetEvent();
    for (const std::string& port : curExecuteEvent) TrialHooks::AddItemToshow(port);
    SetEventPos();
}

void TryTrainbag::PortRemoveEvent(const std::string& portId) {
    if (!rogueLikeCardBag) return;
    if (!rogueLikeCardBag->IsDone(portId)) rogueLikeCardBag->PortRemoveEvent(portId);
    // The finished port is queued too, so the map can redraw it, before its successors are.
    TrialHooks::AddItemToshow(portId);
    curExecuteEvent.erase(std::remove(curExecuteEvent.begin(), curExecuteEvent.end(), portId), curExecuteEvent.end());
    // New ports come out when at most one is left on show: with two shown, finishing one asks for
    // a replacement, while with three it would not.
    if (curExecuteEvent.size() > 1) return;
    for (const std::string& port : GetEvent()) {
        TrialHooks::AddItemToshow(port);
        AddOnce(curExecuteEvent, port);
    }
}

void TryTrainbag::SetEventPos() {
    eventPosDic.clear();
    if (!rogueLikeCardBag) return;
    std::vector<eventPos> cells;
    // A 5 by 5 grid with steps of 20, even columns shifted by 10: column 0 has y from 10 to 90,
    // column 1 from 0 to 80. A used cell is erased, so two ports cannot share a place.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            cells.push_back({20.0f * i, 20.0f * j + (i % 2 == 0 ? 10.0f : 0.0f)});
    for (const std::string& port : rogueLikeCardBag->GetPortByArea(curAreaId)) {
        if (cells.empty()) {
            eng::Log::Error("trial map: area \"", curAreaId, "\" has more than ", kCells, " ports; port \"", port,
                            "\" gets no place");
            continue;
        }
        const int at = MathUtil::GetIntRandom(0, static_cast<int>(cells.size()), true);
        eventPosDic[port] = cells[at];
        cells.erase(cells.begin() + at);
    }
}

// Adds one per call whatever the argument; the 64-bit sum cannot overflow before the cap is
// applied.
void TryTrainbag::AddTrainNum(int) { trainNum = static_cast<int32_t>(std::min<int64_t>(int64_t(trainNum) + 1, Global::MaxTrainNum)); }

void TryTrainbag::AddTryTrainNum(int num) {
    tryTrainNum = static_cast<int32_t>(std::clamp<int64_t>(int64_t(tryTrainNum) + num, INT32_MIN, Global::MaxTryTrainNum));
}

void TryTrainbag::RefreshEventList() {
    // Two different kinds out of these four, since a drawn kind leaves the pool.
    std::vector<SticalPersonEventType> pool{SticalPersonEventType::addMaxHp, SticalPersonEventType::addCardByHp,
                                            SticalPersonEventType::BeginGiveConstipationByHp, SticalPersonEventType::addCard};
    startEventList.clear();
    for (int k = 0; k < 2; ++k) {
        const int at = MathUtil::GetIntRandom(0, static_cast<int>(pool.size()), true);
        startEventList.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
}

void TryTrainbag::EndGame() {
    CardMiniSave mini;
    mini.inherit = false;
    mini.area = std::string();
    // The run is dropped before the upload, so that the state written for the slot no longer
    // contains it.
    rogueLikeCardBag.reset();
    RoadTrialInitData::RoadTrialId = ::RoadTrialId::main;
    if (TrialHooks::uploadTrial) TrialHooks::uploadTrial(mini);
    else eng::Log::Error("trial: nothing to send slot \"6\" with; the state stays in memory");
}
