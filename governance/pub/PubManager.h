#pragma once
// One pub visit: who waits to be talked to, who has been won over by a drink, and the house's
// stakes. The lists are static and rebuilt each time a PubManager is added to a panel, so a treat
// lasts only while the player stays in the pub.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/story/Wager.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "port/BasePortWelcome.h"

class PortConf;

class PubManager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(PubManager)
public:
    std::unique_ptr<BasePortWelcome> baseInfo;  // the bartender

    inline static std::vector<std::string> sailorsFree;
    inline static std::vector<int> prestige;  // 1 once won over by a treat
    inline static std::vector<Wager> wagerList;  // ascending by stake
    inline static int cardWagerChoose = 0;
    inline static int sailorChoose = 0;

    inline static const std::string kCommonSailor = "1170";  // as PubSailors::kCommonSailor
    // The pub a special sailor waits in; the sample world has one for each.
    static const std::map<std::string, std::string>& SpecialSailorPorts();
    // Offers per pub: the panels have four sailor slots.
    static constexpr size_t kMaxOffers = 4;

    // The creation: the bartender, then the visit state.
    void Awake() override;
    void InitData();
    void GetPrice();
    void InitsailorsFree();

    // The port being visited; none (an error line) when neither the scene nor the tables know it.
    static std::optional<PortConf> CurrentPort();
    // The ids offered at `port` for the player now, in offer order (at most four).
    static std::vector<std::string> FreeSailorsAt(const PortConf& port);
    static void CommonSailorRecruit();
    // False (an error line) when there is no chosen stake or its deck does not read.
    static bool InitPubCards();
    static std::string GetBossTalk();
    static void ChooseSailorToTalk();
};
