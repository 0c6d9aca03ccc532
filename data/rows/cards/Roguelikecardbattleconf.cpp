/*
 * Reads a card-run battle with its enemy's skills, and draws the cards offered as its reward. The
 * short GetDropCard collects the bag, unlock list, port and place from the game's global state;
 * the long one does the draw from its arguments. The draw goes in order: ranks from the drop row,
 * one distinct card per rank, then a chance for some of them to be levelled. It can return fewer
 * cards than asked, or none.
 */
#include "data/rows/cards/Roguelikecardbattleconf.h"

#include <algorithm>

#include "cards/RogueLikeCard.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "world/Map.h"

void Roguelikecardbattleconf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    // Read like a text id; "1" to "3" are no ids and stay as written.
    if (r.Text("type", type)) type = LanguageUtil::get(type);
    r.Int("hp", hp);
    r.Int("strength", strength);
    r.Int("agility", agility);
    r.Text("area", area);
    r.Int("money", money);
    std::string skillCell;
    // Skills are appended below, so without this a second read into the same object would keep the
    // old ones.
    skills.clear();
    if (r.Text("skill", skillCell) && !skillCell.empty() && skillCell != "0") {
        for (const std::string& sid : rows::SplitComma(skillCell)) {
            auto s = RLcardenemyskillconf::ById(sid);
            if (!s) {
                r.FailQuiet();
                // One unreadable skill already fails the row, so the rest are not read.
                break;
            }
            skills.push_back(std::move(s));
        }
    }
    r.Text("battlebefore", battlebefore);
    r.Text("battlewin", battlewin);
    r.Text("battlelose", battlelose);
    r.Text("battlegiveup", battlegiveup);
    r.Text("recoverlife", recoverlife);
    r.Text("share", share);
}

bool Roguelikecardbattleconf::Init(const rows::Json& row, bool isTryTrain) {
    return rows::FillFromRow(*this, isTryTrain ? kTrialTable : kTable, row);
}

std::optional<Roguelikecardbattleconf> Roguelikecardbattleconf::ById(const std::string& rowId, bool isTryTrain) {
    Roguelikecardbattleconf b;
    if (!rows::FillFromId(b, isTryTrain ? kTrialTable : kTable, rowId)) return std::nullopt;
    return b;
}

int Roguelikecardbattleconf::DropType() const {
    // The numbers cross over: type "2" gives 2 but "3" gives 1, and any other type gives 0.
    if (type == "2") return 2;
    if (type == "3") return 1;
    return 0;
}

std::vector<RogueLikeCardConf> Roguelikecardbattleconf::GetDropCard(int num) const {
    const std::string scene = eng::SceneManager::GetActiveScene() ? eng::SceneManager::GetActiveScene()->name : "";
    // The stored battle type is only the default; the scenes "Port" and "TryTrainScene" override
    // it when the bag is chosen.
    RogueLikeCardBattleType mode = RogueLikeCardSceneInitData::cardBattleType;
    if (scene == "Port") mode = RogueLikeCardBattleType::Street;
    else if (scene == "TryTrainScene") mode = RogueLikeCardBattleType::RoadTrial;

    // Used when no run is active. They are static, so the pointers below have something valid to
    // point at on every path.
    static const RogueLikeCardBag kNoRun;
    static const std::vector<std::string> kNoUnlocks;
    const RogueLikeCardBag* bag = &kNoRun;
    const std::vector<std::string>* unlocks = &kNoUnlocks;
    std::string portId;
    if (mode == RogueLikeCardBattleType::Street && Grid::userData && Grid::userData->rogueLikeCardBag) {
        bag = Grid::userData->rogueLikeCardBag.get();
        unlocks = &Grid::userData->lockCardIdList;
        portId = PortSceneInitData::portTypeId.value_or("");
    } else if (mode == RogueLikeCardBattleType::RoadTrial && Grid::tryTrainbag && Grid::tryTrainbag->rogueLikeCardBag) {
        bag = Grid::tryTrainbag->rogueLikeCardBag.get();
        unlocks = &Grid::tryTrainbag->lockCardIdList;
        portId = PortSceneInitData::portTypeId.value_or("");
    }
    std::string place;
    // The place follows the stored battle type, without the scene override used for the bag above.
    // With no map or trial bag it stays empty.
    if (RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::Street) {
        if (Grid::map) place = Grid::map->mapConf.area;
    } else if (RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::RoadTrial) {
        if (Grid::tryTrainbag) place = Grid::tryTrainbag->curAreaId;
    }
    return GetDropCard(num, *bag, *unlocks, portId, PortSceneInitData::portTypeId, place);
}

std::vector<RogueLikeCardConf> Roguelikecardbattleconf::GetDropCard(int num, const RogueLikeCardBag& bag,
                                                                    const std::vector<std::string>& lockCardIdList,
                                                                    const std::string& portId,
                                                                    const std::optional<std::string>& seedPort,
                                                                    const std::string& place) const {
    std::vector<RogueLikeCardConf> out;
    if (num <= 0) return out;
    if (!bag.SeedOf(portId)) return out;  // SeedOf has said why
    auto drop = RoguelikecarddropConf::GetEnemyDrop(DropType(), place);
    if (!drop) return out;

    std::vector<std::string> ranks;
    // All ranks are drawn before the first card, so running out of cards later does not change how
    // many ranks are drawn.
    for (int k = 0; k < num; ++k) ranks.push_back(*drop->GetRandomRank(portId, bag));

    std::vector<std::string> chosen;
    for (const std::string& rank : ranks) {
        // A rank with no card left to give would be drawn again for ever: the reward stops here.
        if (bag.PickableByRank(rank, lockCardIdList, chosen) == 0) {
            eng::Log::Error("card reward of \"", id, "\": rank \"", rank, "\" has no further card to offer at port \"",
                            portId, "\"");
            // Ends the whole draw, not just this rank. With ranks A, S, A and a single A card to
            // give, two cards are picked and any ranks after the third are not tried.
            break;
        }
        std::string pick;
        do {
            // GetCardByRank is not told what was chosen, so it may repeat a card and is asked
            // again until the id is new. The count checked above must use the same rank and unlock
            // list, or this loop might not end.
            pick = bag.GetCardByRank(rank, lockCardIdList, portId);
        } while (std::find(chosen.begin(), chosen.end(), pick) != chosen.end());
        chosen.push_back(pick);
    }

    int seed = 1000;
    // Levelling takes its seed from `seedPort`, not `portId`. If that port is absent, empty or
    // unknown to the bag, the seed stays 1000.
    if (seedPort && !seedPort->empty() && bag.randomSeed.contains(*seedPort)) {
        seed = *bag.randomSeed.get(*seedPort);
    } else {
        eng::Log::Debug(kNoPortLog);
    }
    // The most cards that may be levelled, counted down to zero. A negative value would never
    // reach zero, leaving only the `num` attempts as the limit.
    int levelled = drop->carddrop_4;
    for (int attempt = 0; attempt < num && levelled != 0 && !chosen.empty(); ++attempt) {
        // Drawing over 10000 per card and dividing gives an index: with three cards, a draw of
        // 17250 gives 1.
        const int i = MathUtil::GetIntRandomWithRegularSeed(seed, 0, 10000 * static_cast<int>(chosen.size())) / 10000;
        const int chance = MathUtil::GetIntRandomWithRegularSeed(seed, 0, 10000);
        // A draw of 2999 levels the card and 3000 does not. A miss still uses up one attempt.
        if (chance >= 3000) continue;
        RogueLikeCard card(chosen[i], true);
        out.push_back(card.GetConf());
        // Removing the card keeps it from being levelled twice or given again as a base card
        // below.
        chosen.erase(chosen.begin() + i);
        --levelled;
    }
    // What was not levelled follows in the order picked, so levelled cards come first in the
    // result.
    for (const std::string& cid : chosen) {
        RogueLikeCard card(cid, false);
        out.push_back(card.GetConf());
    }
    return out;
}
