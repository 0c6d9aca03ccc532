#pragma once
// The battle's skill gauge and skill casting. Stands in until the skills are built.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class SkillController : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SkillController)
public:
    void Start() override;
};
