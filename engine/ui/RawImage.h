#pragma once
// A picture shown whole from a texture resource (a PNG of its own, not a sprite of an atlas). It
// draws, lays out and takes the pointer as an image does.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Image {
    ENG_COMPONENT(RawImage)
public:
    // "Texture/NAME"; an empty path or a missing resource shows nothing (an error line for the latter).
    void SetTexture(const std::string& path);
    const std::string& texturePath() const { return texturePath_; }
    void ReadProperties(PropertyReader& r) override;

private:
    std::string texturePath_;
};

}  // namespace eng
