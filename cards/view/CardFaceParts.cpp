/*
 * Looks up and paints the parts of a card face, and lists the parts that the shared card panels
 * are expected to have. Part returns null for a missing part and the setters accept null, so a
 * caller can nest the two and lose only that one element of the face. MainCardAtlas supplies an
 * atlas for SetSprite to read. The part lists at the end repeat the names the painters ask for, so
 * a part renamed in one place has to be renamed in the other.
 */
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
    // An entry whose object is gone counts as missing too.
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
    // A face object may be repainted with another card, so an outline from the last one is reused
    // or taken off to match the new one.
    auto* outline = part->GetComponent<eng::Outline>();
    if (levelled) {
        if (!outline) outline = part->AddComponent<eng::Outline>();
        outline->effectColor = kBlack;
        outline->effectDistance = {2, -2};
    } else if (outline) {
        eng::Object::DestroyImmediate(outline);
    }
}

// Matches the whole string, case included: "S" gives yellow_box and yellow_back, "Z" gives
// ourcardBG and enemyBG. On false neither output is written.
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
        // An atlas added here stays on the camera, so the next call finds it and does not set it
        // again.
        if (!atlas) {
            atlas = cam->gameObject()->AddComponent<CardIconManager>();
            atlas->SetAtlas("Sprites/Card/cardatlas");
        }
        return atlas;
    }
    // The result is null when there is no battle either; SetSprite then leaves images as they are.
    RogueLikeCardSceneManager* battle = Grid::rogueLikeCardSceneManager.get();
    return battle ? battle->cardIconManager : nullptr;
}

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;
// Each path is `at` plus the name: "frame/card_1" with "Energ/Energ_text" gives
// "frame/card_1/Energ/Energ_text". An empty `at` adds no slash.
Parts Below(const std::string& at, std::initializer_list<const char*> texts, std::initializer_list<const char*> objects) {
    Parts p;
    const std::string prefix = at.empty() ? "" : at + "/";
    for (const char* t : texts) p.push_back({prefix + t, K::Text});
    for (const char* o : objects) p.push_back({prefix + o, K::Object});
    return p;
}
}  // namespace

Parts BattleFaceParts(const std::string& at) {
    return Below(at, {"name", "Energ/Energ_text", "pow_text", "atk_text", "cardtext"}, {"cardnpc", "cardbox", "cardback", "Star", "Energ"});
}

Parts ViewFaceParts(const std::string& at) {
    return Below(at, {"name", "def_text", "cost/cost_text", "cardtext", "atk_text"}, {"Star", "cardbox", "cardback", "job", "cardnpc", "light"});
}

const std::set<std::string>& SharedNames() {
    // The last path segments of both face lists, plus "cost", the parent of cost_text. A part
    // added to either face belongs here too.
    static const std::set<std::string> names = {"name", "Energ_text", "pow_text", "atk_text", "cardtext", "cardnpc", "cardbox",
                                                "cardback", "Star", "Energ", "def_text", "cost_text", "job", "light", "cost"};
    return names;
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, Parts>> parts = [] {
        std::vector<std::pair<std::string, Parts>> all;
        Parts info{{"frame/Textinformation2", K::Text}, {"frame/Textinformation3", K::Text}, {"frame/Textinformation4", K::Text},
                   {"frame/Button1", K::Button},        {"frame/Button2", K::Button},        {"frame/Button3", K::Button}};
        // The panel's 6 parts and the battle face's 10 make 16.
        for (auto& p : BattleFaceParts("frame/card_1")) info.push_back(p);
        all.emplace_back("RLCard/Battle/cardbattleinfo", info);
        Parts bag{{"leftBtn", K::Button}, {"rightBtn", K::Button}, {"ExplainText3", K::Text}, {"Button_1", K::Button}};
        // The 20 matches CardBagUI's pageNum, whose PageView asks for playercard_1 to
        // playercard_20. Each cell brings its button and 11 face parts, so the list ends at 4 + 20
        // × 12 = 244.
        for (int n = 1; n <= 20; ++n) {
            const std::string cell = "playercard_" + std::to_string(n);
            bag.push_back({cell, K::Button});
            for (auto& p : ViewFaceParts(cell)) bag.push_back(p);
        }
        all.emplace_back("RLCard/cardbag", bag);
        return all;
    }();
    return parts;
}

}  // namespace cardface
