#pragma once
// The school panel: the teacher's welcome and the way to the teaching.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "port/BasePortWelcome.h"

class SchoolUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SchoolUI)
public:
    eng::Ref<eng::GameObject> SeilShipBtn, npcChatTxt, npcNameTxt, portNpc;
    std::unique_ptr<BasePortWelcome> baseInfo;
    void Start() override;
};
