#pragma once
// A random sea event (a row of table "sailevent") and what it does to the fleet: its effect text
// parsed into type -> rate, a preview of the amounts and the change itself. Never saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/events/SailEventConf.h"
#include "world/events/Event.h"

class Ship;

class SailEvent : public Event {
public:
    SailEventConf conf;
    rows::Dict<float> dropList;  // effect type -> rate, in first-occurrence order

    SailEvent() = default;
    // The row and its parsed effect; a row that does not read leaves the event without effect.
    explicit SailEvent(const std::string& rowId);
    explicit SailEvent(SailEventConf row);
    // The event of a row, or null (one error line naming the row) when its effect does not parse.
    static std::shared_ptr<SailEvent> Make(const SailEventConf& row);

    // Parses `effect`: entries "type,number" joined by ";"; a repeated type keeps its first
    // number. False (one error line naming the row) for an entry without "," or a number that is
    // not decimal; the list is then empty.
    bool SetDropList();
    const SailEventConf& GetConf();

    // The preview, one amount per type of `dropList`.
    std::vector<int32_t> GetEffectNumber() const;
    int32_t CalData(const std::string& type, float num) const;
    int32_t CalSailor(float rate) const;
    int32_t CalTeamHp(float rate) const;
    int32_t CalWater(float rate) const;
    int32_t CalFood(float rate) const;
    static int32_t GetInt(float num, float rate) { return RoundedChange(num, rate); }

    // Applies every entry of `dropList` in order.
    void ChangeDrop();
    void Affect(const std::string& type, float num);
    // Crew never below 0; a gain stops at the ship's room for sailors.
    void ChangeSailor(float rate);
    // Hull never below 1, so the fleet refresh finds no ship without hull points.
    void ChangeHp(float rate);
    void ChangeWater(float rate);
    void ChangeFood(float rate);

    // The change of amount `a` (single precision) at `rate`: with a 0, 1 when the rate is above
    // 0, else 0; otherwise the whole part of |a| plus one, with a's sign.
    static int32_t RoundedChange(float a, float rate);

private:
    // The rounded change of one maximum of every ship, summed.
    static int32_t SumOverShips(int64_t Ship::*max, float rate);
};
