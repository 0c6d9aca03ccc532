#include "cards/view/CardFaceParts.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace cardface {

eng::GameObject* Part(const DecendantsBag& bag, const std::string& name, const eng::GameObject* face) {
    auto it = bag.find(name);
    if (it != bag.end() && it->second.get()) return it->second.get();
    tLog::LogError("card face \"" + (face ? face->path() : std::string("?")) + "\" has no part \"" + name + "\"", "");
    return nullptr;
}

void SetText(eng::GameObject* part, const std::string& text) {
    if (!part) return;
    if (auto* t = part->GetComponent<eng::Text>()) t->SetText(text);
}

void SetTextColor(eng::GameObject* part, const eng::Color& color) {
    if (!part) return;
    if (auto* t = part->GetComponent<eng::Text>()) t->color = color;
}

void SetSprite(eng::GameObject* part, CardIconManager* atlas, const std::string& sprite) {
    if (!part || !atlas) return;
    auto* image = part->GetComponent<eng::Image>();
    if (!image) return;
    if (auto s = atlas->Get(sprite)) image->SetSprite(s);
}

void PaintName(eng::GameObject* part, const std::string& text, bool levelled) {
    if (!part) return;
    SetText(part, text);
    SetTextColor(part, levelled ? kLevelledName : kBlack);
    auto* outline = part->GetComponent<eng::Outline>();
    if (levelled) {
        if (!outline) outline = part->AddComponent<eng::Outline>();
        outline->effectColor = kBlack;
        outline->effectDistance = {2, -2};
    } else if (outline) {
        eng::Object::DestroyImmediate(outline);
    }
}

bool FrameFor(const std::string& rare, std::string& box, std::string& back) {
    if (rare == "SS" || rare == "S") box = "yellow_box", back = "yellow_back";
    else if (rare == "A" || rare == "B" || rare == "C") box = "ABCcardBG", back = "blue_back";
    else if (rare == "Z") box = "ourcardBG", back = "enemyBG";
    else return false;
    return true;
}

CardIconManager* MainCardAtlas() {
    if (eng::Camera* cam = eng::Camera::main()) {
        auto* atlas = cam->GetComponent<CardIconManager>();
        if (!atlas) {
            atlas = cam->gameObject()->AddComponent<CardIconManager>();
            atlas->SetAtlas("Sprites/Card/cardatlas");
        }
        return atlas;
    }
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    return battle ? battle->cardIconManager : nullptr;
}

}  // namespace cardface
