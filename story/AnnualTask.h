#pragma once
// The yearly assessment task: the fields the sea HUD shows, the saved record, and the calendar's
// daily check. Its texts are rebuilt from table "assesstask" after a load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/Enums.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/util/StandInHook.h"

class AnnualTask {
public:
    std::string id;
    std::string rank;  // noble-rank name number, as text
    int64_t num = 0;   // the target
    std::string type;  // not saved
    std::string info;  // not saved
    std::string desc;  // not saved
    std::string goods;
    bool conquerPort = false;
    CountryType country = CountryType::Country_None;
    int32_t result = 0;  // not saved
    int64_t progress = 0;
    int32_t timeLeft = 360;  // days
    bool accepted = false;
    std::string fleetType;  // not saved

    // The target is above 0 and the progress has reached it.
    bool Completed() const { return num > 0 && progress >= num; }

    using Row = JsonDataManager::Json;

    AnnualTask() = default;
    // A new task of row `row`: its number and goods drawn from the row's lists, 360 days; a row
    // whose number or nation does not read leaves `num` 0 (after an error line).
    explicit AnnualTask(const Row& row);
    // The texts and numbers not saved, from the row; false (after an error line) without one: the
    // task book then drops its yearly task.
    bool Init(const Row* row);
    // After a load: Init with the first row of the task's rank (it must be the task's own row).
    bool Init();
    // The player's noble rank's task, or none (Earl, Viscount, a rank without a row, a bad row).
    static std::shared_ptr<AnnualTask> CreateNew();
    // The first "assesstask" row, in table order, of noble-rank name number `rank`; none if none.
    static const Row* GetData(int32_t rank);
    // A nation by enumerator name ("Country_Ice") or by number; none for anything else.
    static std::optional<CountryType> ReadCountry(const std::string& text);

    // The day's countdown: a task fails at 0 days or on 7 January; on 12 January the nation hands
    // out a new one. A test may install `checkProgress`.
    static void CheckProgress();
    inline static StandInHook<void()> checkProgress;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("rank", self.rank);
        v("num", self.num);
        v("goods", self.goods);
        v("conquerPort", self.conquerPort);
        v("country", self.country);
        v("progress", self.progress);
        v("timeLeft", self.timeLeft);
        v("accepted", self.accepted);
    }
};
