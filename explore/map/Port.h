#pragma once
// The marker on a port, supply port or village view: which one it is and how touching it lands.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/Map.h"

class Port : public eng::Behaviour {
    ENG_COMPONENT(Port)
public:
    std::string portTypeId;  // "port" row, village id, or "0" for a supply port without a row
    ::PortGroupTypeName_TypeId PortGroupTypeName_TypeId = ::PortGroupTypeName_TypeId::normal;
};
