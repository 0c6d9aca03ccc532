#pragma once
// The tool object kept for the whole process ("Prefabs/share/Tools"): one instance, made the
// first time the title opens.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class DontDestroyTools : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(DontDestroyTools)
public:
    inline static eng::Ref<DontDestroyTools> Instance;
    void Awake() override;
};
