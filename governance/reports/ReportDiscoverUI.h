#pragma once
// Reporting discoveries at an authority building: the list of pending or all finds, ten a page;
// the detail of one find with its rewards; and the summary that reports every pending find at once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/player/Discovry.h"
#include "engine/core/GameObject.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class ReportDiscoverUI : public SingletonBase<ReportDiscoverUI> {
public:
    inline static const std::string PanelPath = "Port/govt/reportDiscover";
    static constexpr int kPageSize = 10;

    eng::Ref<eng::GameObject> discoverPanel;
    DecendantsBag ReportPanelBag;
    std::vector<Discovry> discoveryList;
    PagedList<Discovry> pageList{{}, 0, kPageSize};
    eng::Ref<eng::GameObject> BackBtn;
    bool isAllReport = true;
    int currentPage = 0;
    PortBuildId building = PortBuildId::govt;

    static void Init(PortBuildId building);
    // Copies of the finds not reported yet, in bag order.
    static std::vector<Discovry> GetNotData();
    static std::vector<Discovry> GetAllData();
    // The list again from its first page: all finds after the summary was opened, else the pending.
    static void Refresh();
    void InitButtonScipt();
    void Back();
    void PartlyReport();
    void AllReport();
    void AutoReport();
    void PageView();
    void onCellSelected(int row);
};

class MonsterReportUI : public SingletonBase<MonsterReportUI> {
public:
    inline static const std::string PanelPath = "Port/govt/monsterReportUI";
    static constexpr int kSlots = 3;

    Discovry discovry;
    std::vector<std::pair<std::string, int32_t>> dropList;
    eng::Ref<eng::GameObject> monsterReport;
    DecendantsBag monsterReportBag;

    static void SetData(const Discovry& discovry);
    void InitData();
    void Report();
    void Close();
    static void ShowDiag();
};

class AutomaticReportUI : public SingletonBase<AutomaticReportUI> {
public:
    inline static const std::string PanelPath = "Port/govt/automaticReport";
    static constexpr int kSlots = 3;

    eng::Ref<eng::GameObject> automaticReport;
    DecendantsBag automaticReportBag;
    std::vector<Discovry> discoveryList;
    std::vector<std::pair<std::string, int64_t>> dataArray;
    int32_t nationContribution = 0;

    static void Init();
    void InitData();
    void Report();
    void Close();
    // The refusal in a port not of the player's nation.
    static void ShowDiag();
};

// The drop entries of a find's grade (item id, count); none without a row.
std::vector<std::pair<std::string, int32_t>> DiscoveryDrops(const Discovry& d);
