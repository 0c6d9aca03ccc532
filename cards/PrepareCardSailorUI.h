#pragma once
// The duel a pub sailor offers: his deck against the player's, no stake, and back to the pub
// after. A least form until the classic duel has its own screens.
#include <map>
#include <string>

#include "engine/core/GameObject.h"

class PrepareCardSailorUI {
public:
    PrepareCardSailorUI() = delete;
    inline static const std::string PanelPath = "Port/Pub/RecruitCrew/PrepareCardSailor";
    using Data = std::map<std::string, std::string>;

    inline static eng::Ref<eng::GameObject> panel;
    inline static eng::Ref<eng::GameObject> backPanel;
    inline static Data data;

    // `data`: "iconId", "name", "battleID" of the challenger; a task duel ("battleID" and
    // "sideStory", the step's id) goes to StartTaskDuel.
    static void InitPrepareCardUI(const Data& data, bool isRrepareSailor);
    // The side story's duel, least form: no preparation panel, straight into "Card" against the
    // deck, the step kept for the port screen's result; the mate's line below a full deck.
    static void StartTaskDuel(const Data& data);
    static void Back();
    // Refused with the mate's line below a full deck; otherwise into "Card".
    static void Start();
};
