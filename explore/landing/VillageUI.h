#pragma once
// A native village's screen "Explore/VillageUI": a feast for the natives' friendship, exploring
// for the village's discovery once they are friendly enough, a search for its treasure piece and
// gem at full friendship, and one plunder, which sets the friendship back to 0. The village's
// state (CityInfo) is saved with the section.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CityInfo;

class VillageUI : public SingletonBase<VillageUI> {
public:
    inline static const std::string PanelPath = "Explore/VillageUI";
    static constexpr int kFeastFood = 20;
    static constexpr size_t kTreasureBagMax = 24;

    std::shared_ptr<CityInfo> cityInfo;
    eng::Ref<eng::GameObject> villageUI;
    DecendantsBag VillageUIDecendantsBag;
    const std::vector<std::string> villageTxt{"chatId_11", "chatId_12", "chatId_13", "chatId_14"};
    const std::vector<std::string> natives{"chatId_4", "chatId_403", "chatId_404"};
    const std::vector<std::string> we{"chatId_5", "chatId_6", "chatId_405"};
    const std::vector<std::string> plunderList_natives{"chatId_8", "chatId_406", "chatId_406"};

    // False (after an error line) when the village's row or the screen is missing.
    bool InitVillageUI(const std::string& villageId);
    void InitVillageUIData();
    void Refresh();
    void RefreshSearchDebris();

    void Explore();
    void Fete();
    void FeteCallBack();
    void Prey();
    void PreyCallBack();
    void Leave();
    void SearchDebris();
    void AcuqireDebris();
    void AcuqireTreasure();

    // The friendship exploring needs for a discovery of grade `rare`.
    static int32_t FriendNeed(const std::string& rare);
    // A feast's gain: the research effect (1 + the bonus, in tenths) times 10, rounded.
    static int32_t FeastGain(float villageFriend);

private:
    // The two-line chat of a feast or a plunder: the natives, then the mate.
    static void TwoLines(const std::string& natives, const std::string& mate);
};
