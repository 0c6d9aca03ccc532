#pragma once
// The equipment a port's yard offers: its sea area's items up to its industry, never engines.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class Equip;

class BuildEquip : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BuildEquip)
public:
    inline static const std::string kEngineType = "2604";

    std::vector<std::shared_ptr<Equip>> dataArray;

    std::vector<std::shared_ptr<Equip>> GetData();
    // None, after an error line, when the port's row or its grade is bad.
    static std::optional<int> GetPortQuality();
    // A stat as the panel shows it; the key's form or the plain number.
    static std::string EquipTxTShow(const std::string& param, float value);
};
