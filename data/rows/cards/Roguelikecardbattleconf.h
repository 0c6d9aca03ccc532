#pragma once
// One enemy of the card run and its battle, a row of "roguelikecardbattleconf" (street runs) or
// "newcardbattle" (trial runs). The row also owns the seeded draw of the reward after a won battle.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/RogueLikeCardConf.h"

class RogueLikeCardBag;

class Roguelikecardbattleconf {
public:
    inline static const std::string kTable = "roguelikecardbattleconf";
    inline static const std::string kTrialTable = "newcardbattle";
    inline static const std::string kNoPortLog = "这是一条测试日志,如果在正常游戏时看到说明随机掉落逻辑不正确!";

    std::string id;
    std::string name;
    std::string type;  // "1", "2" or "3" (the area's boss)
    int32_t hp = 0;
    int32_t strength = 0;
    int32_t agility = 0;
    std::string area;
    int32_t money = 0;
    // One record per id written, a repeated id giving its own record (its own cooldown).
    std::vector<std::shared_ptr<RLcardenemyskillconf>> skills;
    std::string battlebefore;
    std::string battlewin;
    std::string battlelose;
    std::string battlegiveup;
    std::string recoverlife;
    std::string share;

    Roguelikecardbattleconf() = default;
    static std::optional<Roguelikecardbattleconf> ById(const std::string& id, bool isTryTrain);
    bool Init(const rows::Json& row, bool isTryTrain = false);
    void Read(rows::RowReader& r);

    // The `cdtype` of the reward band after this enemy.
    int DropType() const;
    // The `num` card rows offered after a win here, drawn for the run, unlocks and port of the active
    // scene; the levelled ones first. Fewer when the rows run short (an error line says why).
    std::vector<RogueLikeCardConf> GetDropCard(int num) const;
    // The same draw for a given run, unlock list and port (the levelled draw's seed follows
    // `seedPort`, the port the street view last made current).
    std::vector<RogueLikeCardConf> GetDropCard(int num, const RogueLikeCardBag& bag, const std::vector<std::string>& lockCardIdList,
                                               const std::string& portId, const std::optional<std::string>& seedPort,
                                               const std::string& place) const;
};
