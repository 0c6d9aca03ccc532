#pragma once
// A market task of a port's street, made from a row of table "marketTask". The task keeps its row
// whole in the save, so a later change of the table leaves a held task as it was given.
#include <cstdint>
#include <string>

#include "data/rows/story/MarketTaskConf.h"
#include "story/BaseTask.h"

class MarketTask : public BaseTask {
public:
    // ---- saved, after the base members ----
    MarketTaskConf marketTaskConf;
    std::string discovryID;
    std::string monsterIconId;

    MarketTask(const MarketTask&) = default;
    MarketTask(MarketTask&&) = default;
    MarketTask& operator=(MarketTask&&) = default;
    MarketTask& operator=(const MarketTask& other) {
        if (this != &other) *this = MarketTask(other);
        return *this;
    }
    MarketTask() : BaseTask(TaskType::markettask) {}
    explicit MarketTask(MarketTaskConf row);

    // Becomes the player's market task.
    void GetTask() override;
    // A goods task hands its goods in from the cargo; the award is paid; the player's market task
    // is cleared.
    void FinishTask() override;
    void FailTask() override {}
    // Dropped without reward or loss.
    void GiveUpTask() override;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        SaveBaseMembers(self, v);
        v("marketTaskConf", self.marketTaskConf);
        v("discovryID", self.discovryID);
        v("monsterIconId", self.monsterIconId);
    }
};
