/*
 * Gives a ship the sprite for its logo and frame and then clears its rotation, in that order, so a
 * failed lookup changes neither.
 */
#include "shell/display/SpriteUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/log/tLog.h"

void SpriteUtil::ChangeShipSpriteRendererSprite(eng::SpriteRenderer* spriteRenderer, const std::string& logoid,
                                                const std::string& frame) {
    if (!spriteRenderer || logoid.empty() || frame.empty()) return;
    // Logo "3" and frame "left" give "Ships/3/left"; spritesPath is put in front only for the log
    // line.
    const std::string path = "Ships/" + logoid + "/" + frame;
    auto sprite = SpritesDataManager::getSprite(path);
    if (!sprite) {
        tLog::LogError("SpriteUtil: no sprite " + SpritesDataManager::spritesPath + path, "");
        return;
    }
    spriteRenderer->SetSprite(std::move(sprite));
    if (auto* go = spriteRenderer->gameObject()) go->transform()->SetRotation(0);
}
