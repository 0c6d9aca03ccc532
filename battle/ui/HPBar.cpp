/*
 * Keeps a ship's bars in step with its record by polling it every frame. Start looks up the bars
 * by name, and Update turns the record's numbers into percentages that SetValue draws by scaling
 * and shifting the fill. A bar that was not found stays null and is skipped from then on.
 */
#include "battle/ui/HPBar.h"

#include <algorithm>

#include "battle/ship/BattleShipController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(HPBar);

namespace {
eng::GameObject* Part(eng::GameObject* bars, const char* name) {
    eng::GameObject* part = bars->FindDeep(name);
    if (!part) tLog::LogError(std::string("HPBar: the ship's bars have no \"") + name + "\"; that bar is left out", "");
    return part;
}

// Width of the fill's sprite in its own units: the fill shrinks towards its left end.
float FillWidth(const eng::GameObject* fill) {
    const auto* r = fill->GetComponent<eng::SpriteRenderer>();
    const eng::Sprite* s = r ? r->GetSprite().get() : nullptr;
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide. Without a usable sprite the
    // width is 0, and the fill then shrinks towards its middle.
    return s && s->pixelsPerUnit > 0 ? s->rect.width / s->pixelsPerUnit : 0.0f;
}
}  // namespace

float HPBar::Percent(int64_t current, int64_t maximum) {
    if (maximum == 0) return 0;
    return static_cast<float>(current) / static_cast<float>(maximum) * 100.0f;
}

void HPBar::SetValue(eng::GameObject* slider, float value) {
    eng::GameObject* fill = slider ? slider->FindChild("Fill") : nullptr;
    if (!fill) return;
    const float share = std::clamp(value, 0.0f, 100.0f) / 100.0f;
    eng::Transform* t = fill->transform();
    const eng::Vec3 s = t->localScale();
    t->SetLocalScale({share, s.y, s.z});
    const eng::Vec3 p = t->localPosition();
    // Scaling works around the centre, so the fill is moved left by half the width it lost. For
    // value 25 and width 2 the share is 0.25 and x is -0.75; the fill spans -1 to -0.5, with its
    // left end where the full bar has it.
    t->SetLocalPosition({-(1 - share) * FillWidth(fill) / 2, p.y, p.z});
}

float HPBar::Value(const eng::GameObject* slider) {
    const eng::GameObject* fill = slider ? slider->FindChild("Fill") : nullptr;
    // Read from the fill's scale, so it is the clamped value: a bar set to 130 reads back 100.
    return fill ? fill->transform()->localScale().x * 100.0f : 0.0f;
}

void HPBar::Start() {
    eng::GameObject* bars = gameObject();
    armorSlider = armorSliderView = Part(bars, "armor_slider");
    sailorSlider = Part(bars, "sailor_slider");
    shieldSlider = shieldSliderView = Part(bars, "Shield_slider");
    hpSlider = Part(bars, "hp_slider");
    UpdateArmourAndShield();
}

void HPBar::UpdateArmourAndShield() {
    const BattleShipController* c = controller.get();
    if (!c) return;
    if (eng::GameObject* view = armorSliderView.get()) {
        // At 0 the bar is hidden and its fill is not touched; it is set again once the amount is
        // above 0.
        view->SetActive(c->m_armorNum > 0);
        if (c->m_armorNum > 0) SetValue(armorSlider.get(), Percent(c->m_armorNum, c->m_maxArmorNum));
    }
    if (eng::GameObject* view = shieldSliderView.get()) {
        view->SetActive(c->m_shieldNum > 0);
        if (c->m_shieldNum > 0) SetValue(shieldSlider.get(), Percent(c->m_shieldNum, c->m_maxShieldNum));
    }
}

void HPBar::Update() {
    const BattleShipController* c = controller.get();
    if (!c) return;
    SetValue(sailorSlider.get(), Percent(c->m_sailorNum, c->m_maxSailorNum));
    SetValue(hpSlider.get(), Percent(c->m_hp, c->m_maxHp));
    UpdateArmourAndShield();
}
