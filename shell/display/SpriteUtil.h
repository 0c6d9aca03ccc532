#pragma once
// The sea map's ship frames: a ship's sprite by its logo and facing.
#include <string>

namespace eng {
class SpriteRenderer;
}

class SpriteUtil {
public:
    SpriteUtil() = delete;
    // With both logoid and frame given: the sprite "Ships/" + logoid + "/" + frame, and the
    // object's rotation back to none. A sprite the cache cannot find is an error line; the
    // renderer keeps its sprite and rotation then.
    static void ChangeShipSpriteRendererSprite(eng::SpriteRenderer* spriteRenderer, const std::string& logoid,
                                               const std::string& frame);
};
