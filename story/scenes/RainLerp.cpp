#include "story/scenes/RainLerp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(RainLerp);
REGISTER_COMPONENT(RainMaskLerp);

namespace {
// Positions are the rain canvas's own: in the prologue it stands at the origin, and at sea, where
// the canvas rides on the ship, the rain keeps falling around the ship instead of off the map.
eng::Vec3 At(eng::GameObject* go) { return go->transform()->localPosition(); }
void Put(eng::GameObject* go, eng::Vec3 p) { go->transform()->SetLocalPosition(p); }
void Drift(eng::GameObject* go, eng::Vec3 by) {
    if (go) Put(go, At(go) + by);
}
}  // namespace

void RainLerp::Awake() {
    auto find = [this](const char* name) {
        eng::GameObject* go = gameObject()->FindDeep(name);
        if (!go) tLog::LogError(std::string("RainLerp: no \"") + name + "\" in " + gameObject()->name, "");
        return eng::Ref<eng::GameObject>(go);
    };
    Rain1 = find("Rain1");
    Rain2 = find("Rain2");
    Rain3 = find("Rain3");
    RainMask = find("RainMask");
    RainMask1 = find("RainMask1");
    if (Rain1) StartPos = At(Rain1.get());
    if (Rain2) StartPos2 = At(Rain2.get());
    if (Rain3) StartPos3 = At(Rain3.get());
    EndPos = {-1.17f, -6.23f, 2.4f};
}

void RainLerp::Start() {
    if (Rain1) moveTo = EndPos - At(Rain1.get());
}

void RainLerp::Update() {
    const eng::Vec3 by = moveTo * (MoveSpeed * eng::Time::deltaTime());
    Drift(Rain1.get(), by);
    Drift(Rain2.get(), by);
    Drift(Rain3.get(), by);
    // Every layer comes back to the first layer's start, as the drawn rain was laid out for.
    if (Rain1 && At(Rain1.get()).y <= -8) Put(Rain1.get(), StartPos);
    if (Rain2 && At(Rain2.get()).y <= -8) Put(Rain2.get(), StartPos);
    if (Rain3 && At(Rain3.get()).y <= -5) {
        Put(Rain3.get(), StartPos);
        if (RainMask) RainMask->SetActive(false);
        if (RainMask1) RainMask1->SetActive(false);
    }
}

void RainMaskLerp::Start() {
    StartPos = At(gameObject());
    MoveTo = {-1.1f, -8.2f, -10};
    MoveSpeed = 0.5f;
}

void RainMaskLerp::Update() {
    Drift(gameObject(), MoveTo * (MoveSpeed * eng::Time::deltaTime()));
    if (At(gameObject()).y <= -3) Put(gameObject(), StartPos);
}
