#pragma once
// The duel offer: a pub sailor who asks for a duel before he joins, or a task's duel with the
// card it can win. The opponent, the player's duel record, the deck editor and the way in.
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class SideStory;

class PrepareCardSailorUI {
public:
    PrepareCardSailorUI() = delete;
    inline static const std::string PanelPath = "Port/Pub/RecruitCrew/PrepareCardSailor";
    using Data = std::map<std::string, std::string>;

    inline static eng::Ref<eng::GameObject> PrepareCardSailor;
    inline static eng::Ref<eng::GameObject> backPanel;
    inline static Data data;
    inline static DecendantsBag PrepareCardSailorBag;
    inline static std::shared_ptr<SideStory> sideStory;
    inline static bool isRrepareSailor = true;

    // A sailor's offer: `data` holds "iconId", "name" and "battleID".
    static void InitPrepareCardUI(const Data& data, bool isRrepareSailor);
    // A task's offer, the entry the task book calls: the deck "battleID" and the task it moves on.
    static void InitPrepareCardUI(const std::string& battleID, std::shared_ptr<SideStory> sideStory);
    static void RefreshPrepareCardSailorUI(const Data& data);
    // The sailor's duel and the task's duel: refused with the mate's line below a full deck.
    static void IntoCardBattle();
    static void InitTaskCardBattle();
    // The offer's back: a task offer's pending duel is dropped; then its own two panels close.
    static void Back();
    static void DestoryMarketCardUI();
};
