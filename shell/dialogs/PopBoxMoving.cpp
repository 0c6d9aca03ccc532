/*
 * Waits, shows and lifts one toast, then removes it. Start works out the end point, the speed
 * scale and the wait; from there startUP, startMove, SmoothMovement, RiseOver and Vanish each lead
 * to the next. The component sits on the moving child, so the end mark, its counter and the final
 * removal are reached through the parent. PopBox's count is lowered in RiseOver, while the toast
 * is still on the screen.
 */
#include "shell/dialogs/PopBoxMoving.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Global.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(PopBoxMoving);

namespace {
float SqrDistance(eng::Vec3 a, eng::Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
void MissingPart(const char* part) {
    tLog::LogError("UI resource " + PopBox::PanelPath + " has no part \"" + part + "\"", "");
}
}  // namespace

// Invoke takes its step by name, so renaming one of these methods means changing the entry here
// and the string at the Invoke call together.
PopBoxMoving::PopBoxMoving() {
    ENG_METHOD(PopBoxMoving, startUP);
    ENG_METHOD(PopBoxMoving, startMove);
    ENG_METHOD(PopBoxMoving, Vanish);
}

void PopBoxMoving::Start() {
    eng::GameObject* toast = gameObject()->parent();
    eng::GameObject* endMark = toast ? toast->FindChild("EndObject") : nullptr;
    // Without an end mark the rise ends where it starts.
    end = endMark ? endMark->transform()->position() : transform()->position();
    // UI units are virtual-screen pixels, so the view is the virtual screen.
    eng::Vec2 screen = eng::RectTransform::rootSize();
    max = eng::Vec3{screen.x, screen.y, 0};
    ratio = max.y / static_cast<float>(Global::ScreenHeight);

    count = 1;
    if (!endMark) {
        MissingPart("EndObject");
    } else {
        eng::GameObject* counter = endMark->FindDeep("counter");
        auto* text = counter ? counter->GetComponent<eng::Text>() : nullptr;
        if (!text) MissingPart("counter");
        else {
            const std::string& s = text->text();
            int n = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            // The whole text must be a number: "3" is taken, while "3 " or an empty text leaves
            // count at 1, a wait of 0 s.
            if (ec == std::errc() && p == s.data() + s.size()) count = n;
        }
        endMark->SetActive(false);
    }
    // A moveTime of 0.0125 gives 80 units a second before ratio is applied; with ratio 1 and a
    // frame of 0.02 s the part climbs 1.6 units.
    inverseMoveTime = 1.0f / moveTime;

    if (eng::GameObject* bg = gameObject()->FindDeep("Image_bg")) bg->SetActive(false);
    else MissingPart("Image_bg");
    Invoke("startUP", static_cast<float>(count - 1));
}

void PopBoxMoving::startUP() {
    if (eng::GameObject* bg = gameObject()->FindDeep("Image_bg")) bg->SetActive(true);
    Invoke("startMove", 0.5f);
}

void PopBoxMoving::startMove() { StartCoroutine(SmoothMovement()); }

eng::Coroutine PopBoxMoving::SmoothMovement() {
    eng::Transform* t = transform();
    sqrRemainingDistance = SqrDistance(t->position(), end);
    // A step seldom lands exactly on the end point, so the height test inside is what normally
    // stops the rise. This test skips the loop when the part is already there.
    while (sqrRemainingDistance > std::numeric_limits<float>::denorm_min()) {
        t->SetPosition(t->position() + t->up() * (inverseMoveTime * eng::Time::deltaTime() * ratio));
        sqrRemainingDistance = SqrDistance(t->position(), end);
        if (t->position().y >= end.y) break;
        co_await eng::NextFrame{};
    }
    // Also when the part started at the end mark: the toast must still free its place and go.
    RiseOver();
}

void PopBoxMoving::RiseOver() {
    if (over_) return;
    over_ = true;
    auto box = PopBox::GetInstance();
    // Testing first keeps count from going below 0, which a later toast would read as too early a
    // place in line.
    if (box->count > 0) --box->count;
    Invoke("Vanish", 0.5f);
}

void PopBoxMoving::Vanish() {
    eng::GameObject* toast = gameObject()->parent();
    eng::Object::Destroy(toast ? toast : gameObject());
}
