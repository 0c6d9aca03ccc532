#pragma once
// The captain's backpack: the gems carried and one record per secret treasure.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/SecretTreasure.h"

class Backpack {
public:
    // ---- saved, in this order ----
    // One per row of table "treasure": entry i is "treasure_" + (i + 1).
    std::vector<::SecretTreasure> allSecretTreasures;
    std::vector<std::string> treasureBag;  // gem ids held, one entry per gem

    Backpack() = default;

    void InitTreasure();
    // The treasure list, completed first with the rows added since it was saved.
    std::vector<::SecretTreasure>& GetAllSecretTreasures();
    void AddTreasure(const std::string& gemId);
    void DeleteTreasure(const std::string& gemId);
    void ChangDebris(const std::string& id, int32_t num);
    static std::string ConvertId(const std::string& id);
    std::string IsSearchTreasure(X_Y xy);
    bool HasLicence(const std::string& id);
    bool HasAntWarshipDrawing();
    bool HasAniEnergyMatrix();
    bool HasEnergyCore();
    // The treasure when it is owned, else none.
    ::SecretTreasure* GetSecretTreasure(const std::string& id);
    // Marks the treasure owned.
    void SecretTreasure(const std::string& id);
    void AddCharge(int32_t num, bool noshow);

    // Refills of the owned use treasures: "treasure_4" at each new year, "treasure_8" each quarter.
    void RefillYearTreasures();
    void RefillQuarterTreasures();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("allSecretTreasures", self.allSecretTreasures);
        v("treasureBag", self.treasureBag);
    }
};
