#pragma once
// The game calendar. It moves only at sea: the sea scene steps it once per frame while game time
// runs, and every frameCounterMax + 1 steps a day ends and its effects run in a fixed order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Timer {
public:
    // ---- saved, in this order ----
    int64_t frameCounter = 0;  // frames counted in the current day
    int64_t year = 0;
    int64_t month = 0;  // 1..12
    int64_t day = 0;    // from 1
    int32_t seadays = 0;  // days since the fleet last left a port
    int32_t upExp = 1;
    int32_t ration = 1;

    // ---- not saved: rebuilt by the constructor ----
    int32_t exp = 0;         // sailor experience gathered since the last payout
    bool eventFlag = false;  // a calendar event started in the current frame
    float frameCounterMax = 0;  // frames per day; 0 while "gameCfg" is unusable
    double sailorStarvedLossRatePerDay = 0;
    double sailorThirstLossRatePerDay = 0;
    std::vector<int32_t> IAndFmonthAR{1, 4, 7, 10};
    std::vector<int32_t> IAndFdayAR{23, 23, 23, 23};
    std::vector<int32_t> LmonthAR{6};
    std::vector<int32_t> LdayAR{23};

    // The start date and the "gameCfg" values. A bad table value is logged once and leaves the
    // calendar standing still (no day ever ends) rather than ticking at a guessed speed.
    Timer();

    // True when a day ended in this step.
    bool updateFrameCounter();
    void updateDay();
    void updateMonth();
    void updateYear();
    static void inPort();
    void StartExporle();
    bool IsInDate(const std::vector<int32_t>& monthAR, const std::vector<int32_t>& dayAR) const;
    std::string ToString() const;
    int64_t DaysFromStart() const;
    int32_t GetExp() const { return exp; }
    void SetZeroExp() { exp = 0; }
    // A date the calendar can move on from: month 1..12, day within the month, nothing negative.
    bool IsValidDate() const;
    // "Y-M-D" without leading zeros: the key of dated events.
    std::string DateKey() const;
    // False while "gameCfg" gave no usable frames per day.
    bool IsRunning() const;

    // ---- war-event starters ----
    void StartBattleEvent();
    void OverTime();
    void TestEvent(const std::string& id);
    void AnnualTaskConsume();

    // ---- day-end steps ----
    void RankTaskConsume();
    void SideTaskConsume();
    void RefreshQuarterlyReport();
    static void OneMonthRefreshGoods();
    static void RefreshPriceRadio();
    void CheckNpcChat();
    void StartHistoryEvent();
    void StartSailEvent();
    void Amnesty();
    void GirlEmail();
    void RefreshNPCState();
    void ShowDaysTip();
    void SendOneGirlMail(std::vector<std::string> allmes, size_t num);

    static constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("frameCounter", self.frameCounter);
        v("year", self.year);
        v("month", self.month);
        v("day", self.day);
        v("seadays", self.seadays);
        v("upExp", self.upExp);
        v("ration", self.ration);
    }
};
