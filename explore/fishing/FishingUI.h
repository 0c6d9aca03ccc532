#pragma once
// Opens and closes the two fishing panels: the pictures ("Explore/FishingAnimUI") and, above
// them, the fishing panel ("Explore/FishingUI") with its game. One per sea scene.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class FishingManager;
class FishingAnimManager;

class FishingUI : public SingletonBase<FishingUI> {
public:
    inline static const std::string CommonFish = "fish_1";

    eng::Ref<eng::GameObject> fishingAnimUI;
    eng::Ref<eng::GameObject> fishingUI;
    eng::Ref<FishingManager> fishingManager;  // empty once the panel is gone
    eng::Ref<FishingAnimManager> fishingAnimManager;

    void Init(int fishingRank, const std::vector<std::string>& fishid);
    static void Exit();
    // Whether the fishing panel is open (the map and ship-interior buttons wait for it).
    static bool IsOpen();
};
