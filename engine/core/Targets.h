#pragma once
// Small interfaces that let tweens and animator tracks drive widgets and renderers without
// knowing their modules: a UI image, a text and a sprite renderer all have a colour; images and
// sprite renderers show a sprite.
#include <memory>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float a) = 0;
};

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual std::shared_ptr<Sprite> GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> s) = 0;
};

}  // namespace eng
