#pragma once
// A regional war (a row of table "battleevent"): the sections it broke out in and its date. Held in
// Rank.battleEvent while it runs; the row itself is not saved and is read again on first use.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/events/BattleEventConf.h"
#include "world/events/Event.h"

class BattleEvent : public Event {
public:
    std::optional<BattleEventConf> conf;  // not saved
    std::vector<std::string> area;        // sections drawn from the row's trigger areas
    std::string triggerTime;              // "Y-M-D" the war broke out

    BattleEvent() = default;
    // The row and one draw of its trigger areas; a row that does not read leaves the event empty
    // (one error line).
    explicit BattleEvent(const std::string& rowId);
    explicit BattleEvent(BattleEventConf row);

    // The row, read from `id` when absent; null (one error line) when it cannot be read.
    const BattleEventConf* GetConf();

    void ShowStartDiag(Global::CallBack callback);
    void ShowEndDiag(Global::CallBack callback);
    void ShowBattleStartDiag(Global::CallBack callback);
    void ShowBattleEndDiag(Global::CallBack callback);

    // Whether the war's months have run out by today's date. A date that does not read, or a row
    // that cannot be read, is an error line and counts as over: a broken record closes as a
    // defeat instead of holding its ports for ever.
    bool OverTime();
    // Hands the war's fleet to the battle scene and loads it; false (one error line, no scene
    // change) when the fleet, its NPC type or its battle row cannot be read.
    bool StartBattle();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("area", self.area);
        v("triggerTime", self.triggerTime);
    }

private:
    void Show(std::string BattleEventConf::*diag, Global::CallBack callback);
};
