/*
 * Shows a number that rises from a point in the world and then removes itself. Show creates the
 * prefab, places it and hands over the amount; Start writes the text and times the removal by the
 * label's clip. LateUpdate then moves the label each frame, projecting the world point onto the
 * screen and adding the rise so far.
 */
#include "battle/ui/HurtNumber.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(HurtNumber);

namespace {
constexpr float kRisePerSecond = 70;  // screen pixels
}

std::string HurtNumber::Label(float count, bool isDamage) {
    char buf[32];
    // Gives the shortest text that reads back as the same float: 12 becomes "12", where
    // std::to_string would give "12.000000". That longer form is only the fallback.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, count);
    const std::string number = ec == std::errc() ? std::string(buf, end) : std::to_string(count);
    return (isDamage ? "-" : " +") + number;
}

eng::GameObject* HurtNumber::Show(float count, eng::Vec3 position, bool isDamage) {
    const char* path = isDamage ? kDamagePrefab : kGainPrefab;
    std::shared_ptr<eng::Prefab> prefab = PrefabDataManager::getPrefab(path);
    eng::GameObject* go = prefab ? prefab->Instantiate(nullptr) : nullptr;
    if (!go) {
        tLog::LogError(std::string("HurtNumber: no \"Prefabs/") + path + "\"; the number is not shown", "");
        return nullptr;
    }
    // Shifts the number left by up to 0.2 units, so numbers from several hits on one spot do not
    // all cover each other.
    const float r = MathUtil::GetFloatRandom(-0.2f, 0, true);
    go->transform()->SetPosition({position.x + r, position.y + 0.1f, position.z});
    auto* number = go->AddComponent<HurtNumber>();
    // Start reads both fields to build the label, so they have to be set before it runs.
    number->isDamage = isDamage;
    number->count = count;
    return go;
}

void HurtNumber::Start() {
    eng::GameObject* label = gameObject()->FindDeep("Image1");
    if (!label || !label->GetComponent<eng::Text>()) {
        tLog::LogError("HurtNumber: \"" + gameObject()->name + "\" has no \"Canvas/Image1\" with a text", "");
    } else {
        label_ = label;
        label->transform()->SetLocalScale({1.5f, 1.5f, 1});
        label->GetComponent<eng::Text>()->SetText(Label(count, isDamage));
    }
    float length = 0;
    if (const eng::Animator* a = label ? label->GetComponent<eng::Animator>() : nullptr; a && !a->clips().empty())
        length = a->clips().front()->length;
    else
        tLog::LogError("HurtNumber: \"" + gameObject()->name + "\" has no animation clip; it goes at once", "");
    // Places the label at once, so it is not left at the prefab's position until the next
    // LateUpdate.
    LateUpdate();
    // A clip of 1 second gives 0.95 seconds, so the object goes just before the clip ends; with no
    // clip the wait is 0.
    StartCoroutine(DestroyAfter(0.95f * length));
}

void HurtNumber::LateUpdate() {
    eng::GameObject* label = label_.get();
    const eng::Camera* cam = eng::Camera::main();
    if (!label || !cam) return;
    auto* rect = label->rectTransform();
    if (!rect) return;
    age_ += eng::Time::deltaTime();
    const eng::Vec3 s = cam->WorldToScreenPoint(transform()->position());
    const eng::Vec2 screen = eng::RectTransform::rootSize();
    // The canvas sits at the number's own world point, which the UI reads as pixels: taken off.
    const eng::Vec3 at = transform()->position();
    // Moves the origin from the screen's corner to its centre. On a 1920 by 1080 root, screen
    // point (960, 540), world point (3, 2) and age 0.5 give x = -3 and y = 35 - 2 = 33.
    rect->anchoredPosition = {s.x - screen.x / 2 - at.x, s.y - screen.y / 2 + kRisePerSecond * age_ - at.y};
}

eng::Coroutine HurtNumber::DestroyAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    eng::Object::Destroy(gameObject());
}
