// What the skills ask of the battle HUD and camera: the close-up of the slow motion, the speed it
// returns to, and the banner a cast shows.
#include <set>

#include "battle/BattleSceneManager.h"
#include "battle/camera/BattleCameraFlow.h"
#include "battle/skills/SkillController.h"
#include "battle/ui/SkillBanner.h"
#include "battle/ui/ZoomingUI.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
BattleCameraFlow* Camera() {
    BattleSceneManager* m = Grid::battleSceneManager.get();
    return m ? m->battleCameraFlow.get() : nullptr;
}
}  // namespace

void SkillController::ObserveUser(BattleShipController* user) {
    if (BattleCameraFlow* cam = Camera(); cam && user) cam->ObserveShip(user->gameObject());
}

void SkillController::RecoverCamera() {
    if (BattleCameraFlow* cam = Camera()) cam->Recover();
}

float SkillController::NormalBattleSpeed() {
    return ZoomingUI::HasInstance() && ZoomingUI::GetInstance()->isTimeScale ? 2.0f : 1.0f;
}

void SkillController::BannerFor(const std::string& skillId, Global::CallBack callback) {
    eng::GameObject* banner = UIManager::PushUI(SkillBanner::kPanel);
    if (!banner) {
        // The use goes on without its banner: the callback gives its pause level back next frame.
        After(0, std::move(callback));
        return;
    }
    // The ribbon of the skill behind its name.
    static std::set<std::string> told;
    if (eng::GameObject* band = banner->FindDeep("band"))
        if (auto* img = band->GetComponent<eng::Image>()) {
            if (auto sprite = SpritesDataManager::getSprite("Battle/skillBanner/" + skillId)) {
                img->SetSprite(sprite);
                img->color = eng::Color::white();
            } else if (told.insert(skillId).second) {
                tLog::LogError("SkillController: no banner picture \"Battle/skillBanner/" + skillId + "\"", "");
            }
        }
    if (eng::GameObject* name = banner->FindDeep("skillname")) {
        if (auto* img = name->GetComponent<eng::Image>()) {
            if (auto sprite = SpritesDataManager::getSprite("Battle/skillBanner/" + skillId)) img->SetSprite(sprite);
        } else if (auto* text = name->GetComponent<eng::Text>()) {
            std::optional<Skill> skill = Skill::ById(skillId);
            text->SetText(skill ? skill->name : std::string());
        }
    }
    SkillBanner* b = banner->GetComponent<SkillBanner>();
    if (!b) b = banner->AddComponent<SkillBanner>();
    b->callback = std::move(callback);
}
