#pragma once
// What a pub sailor says and the changes a treat and a recruitment make.
#include <optional>
#include <string>

#include "data/rows/fleet/SailorConf.h"

class RecruitCrewManager {
public:
    std::optional<std::string> chatId;       // the "barsailor" talk drawn last
    std::optional<std::string> messageDesc;  // the line shown last
    SailorConf sailor;                       // the sailor being talked to

    inline static constexpr int kDrinkCost = 100;

    // Pays for the drink, then a sailor not yet won over may be won over (one in four). False, with
    // nothing changed, when the money cannot pay.
    bool Treat();
    // The chosen sailor becomes an officer and leaves the pub's lists.
    void RecruitSuc();
    // A line of the sailor for that action; "" (an error line) when the tables give none.
    std::string GetNpcChat(const SailorConf& sailor, int acttype, int friendly, int poptype);
    static std::string getMaxSpec(const SailorConf& sailor);
    static std::string getJob(const SailorConf& sailor);
};
