/*
 * Puts the enemy introduction on screen and passes control on when it ends. Show makes the panel
 * and adds the component; Start then times the end from the animation and fills in text and
 * picture from BattleSceneInitData, which therefore has to be set before Start runs. The end is
 * scheduled first, so a missing label or image costs only that part and the battle still moves on.
 */
#include "battle/ui/PreBattleAnim.h"

#include "data/rows/npc/Npcfleet.h"
#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/MessageCenter.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "battle/BattleSceneManager.h"

REGISTER_COMPONENT(PreBattleAnim);

std::string PreBattleAnim::IconName(NpcTypeName_TypeId kind) {
    using T = NpcTypeName_TypeId;
    // There is no default: a value outside the listed kinds leaves the switch and becomes its
    // number as text, so 42 would give "42".
    switch (kind) {
        case T::royalFleet:
        case T::portFleet:
        case T::hfleet:
        case T::warFleet:
        case T::pirateFleet: return "pirateFleet";
        case T::merchantFleet:
        case T::treasurement: return "merchantFleet";
        case T::none: return "none";
        case T::monster: return "monster";
        case T::gift: return "gift";
        case T::attackPortFleet: return "attackPortFleet";
        case T::bFleet: return "bFleet";
    }
    return std::to_string(static_cast<int>(kind));
}

void PreBattleAnim::Show(const std::string&) {
    eng::GameObject* panel = eng::Resources::Instantiate(kPrefab);
    if (!panel) {
        // The opening must not stall on a missing picture: straight on to the talk.
        tLog::LogError(std::string("PreBattleAnim: no \"") + kPrefab + "\"; the talk opens at once", "");
        // Runs on the manager because without a panel there is no component here to carry a
        // coroutine.
        if (BattleSceneManager* m = Grid::battleSceneManager.get()) m->StartCoroutine(m->PreBattleOverNextFrame());
        return;
    }
    panel->AddComponent<PreBattleAnim>();
}

void PreBattleAnim::Start() {
    float length = 0;
    // Only the first clip counts: one of 2 s ends the panel after 0.98 * 2 = 1.96 s. Without a
    // clip the length stays 0 and Over waits for nothing.
    if (const auto* a = GetComponent<eng::Animator>(); a && !a->clips().empty()) length = a->clips().front()->length;
    else tLog::LogError(std::string("PreBattleAnim: \"") + kPrefab + "\" has no animation clip; it goes at once", "");
    StartCoroutine(Over(0.98f * length));

    const auto& fleet = BattleSceneInitData::npcFleet;
    eng::GameObject* label = gameObject()->FindChild("TextBG/TextLabel");
    if (eng::Text* text = label ? label->GetComponent<eng::Text>() : nullptr) {
        // With no fleet the label is emptied, so the prefab's own text does not show.
        text->SetText(fleet ? LanguageUtil::get(fleet->desc) : std::string());
    } else {
        tLog::LogError(std::string("PreBattleAnim: \"") + kPrefab + "\" has no text \"TextBG/TextLabel\"", "");
    }
    eng::GameObject* picture = gameObject()->FindDeep("MSMonster_Image");
    eng::Image* image = picture ? picture->GetComponent<eng::Image>() : nullptr;
    if (!image) {
        tLog::LogError(std::string("PreBattleAnim: \"") + kPrefab + "\" has no image \"MSMonster_Image\"", "");
        return;
    }
    // A kind without its picture keeps the panel's own.
    if (auto sprite = SpritesDataManager::getSprite("Battle/icons/" + IconName(BattleSceneInitData::enemyShipType)))
        image->SetSprite(sprite);
}

eng::Coroutine PreBattleAnim::Over(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // Sent before the destroy, while the sender and its object are still whole for the receivers.
    Brenmoor::MessageCenter::Dispatch(this, "OnPreBattleOver");
    eng::Object::Destroy(gameObject());
}
