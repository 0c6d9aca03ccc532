#pragma once
// The action menu "Explore/ExploreUnfold" that the ship button folds and unfolds: the area map,
// observe, and search, with the salvage of a secret treasure found by the search. Whether it is
// unfolded is saved (UserData::exploreUnfoldUIExpand).
#include <array>
#include <optional>
#include <string>

#include "data/player/SecretTreasure.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class ExploreUnfoldUI : public SingletonBase<ExploreUnfoldUI> {
public:
    inline static const std::string PanelPath = "Explore/ExploreUnfold";
    inline static const std::string IconPanelPath = "Explore/FishingHarvesticon";
    // While any of these is open the menu stays folded.
    static const std::array<const char*, 9>& BlockingPanels();

    eng::Ref<eng::GameObject> exploreUnfoldUI;
    DecendantsBag ExploreUnfoldUIDecendantsBag;
    // The salvage in progress.
    std::string treasureID;
    std::optional<SecretTreasure> treasure;

    // The ship button: with `changeSave` the saved flag flips first.
    static void RefreshExploreUnfoldUI(bool changeSave);
    void Build();
    void Disable();
    bool IsOpen() const { return static_cast<bool>(exploreUnfoldUI); }

    // Salvage: the search finds the treasure of the fleet's tile, the crew's line, the acquire
    // animation, the treasure card, then the toast and the story hook.
    void SearchTreasure();
    void Salvage();
    void ShowTreasureDetail();
    void PopMesAndCheckTask();

private:
    // The acquire animation's panel and the "treasure_2" box, each closed by its own object.
    eng::Ref<eng::GameObject> iconPanel_;
};
