/*
 * Turns a texture path into the sprite that the base image holds, either from code or from the
 * "texture" property.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"

namespace eng {

REGISTER_COMPONENT(RawImage);

void RawImage::SetTexture(const std::string& path) {
    texturePath_ = path;
    sprite = path.empty() ? nullptr : Resources::LoadSprite(path);
    if (!path.empty() && !sprite) Log::Error("RawImage: no texture \"", path, "\"");
}

void RawImage::ReadProperties(PropertyReader& r) {
    Image::ReadProperties(r);
    std::string path;
    if (r.Read("texture", path) && !path.empty()) {
        std::string why;
        // A malformed path is reported against the property. Without a node behind the reader the
        // path is checked but nothing is loaded.
        if (!Resources::ValidPath(path, &why)) r.Error("texture", why);
        else if (r.node()) SetTexture(path);
    }
}

}  // namespace eng
