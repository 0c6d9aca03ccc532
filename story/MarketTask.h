#pragma once
// A market task of a port's street, made from a row of table "marketTask". So far what the
// street's market-task NPC asks of it; its counting comes with the task book, which also saves it.
#include <cstdint>
#include <string>

#include "data/rows/story/MarketTaskConf.h"

class MarketTask {
public:
    MarketTaskConf conf;
    std::string receiverLocality;  // the port of the row
    int64_t num = 0;       // the target
    int64_t progress = 0;

    MarketTask() = default;
    explicit MarketTask(MarketTaskConf row);

    // The target is above 0 and the progress has reached it.
    bool Completed() const { return num > 0 && progress >= num; }
    // Becomes the player's market task.
    void GetTask();
    // A goods task hands its goods in from the cargo; the award is paid; the player's market task
    // is cleared.
    void FinishTask();
};
