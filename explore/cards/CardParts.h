#pragma once
// What the find and catch cards share: a picture from the icon atlas the card's resource carries,
// and the close of a card by its own object (a newer panel may stand above it).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Sprite;
}

namespace cards {

// `Atlas`'s sprite `name` from the panel's atlas component; without one, or without that name,
// the sprite "Sprites/icon/" + `folder` + "/" + name (a labelled box when it is missing too).
template <class Atlas>
std::shared_ptr<eng::Sprite> Picture(eng::GameObject* panel, const std::string& folder, const std::string& name);

// Sets the image of part `part`; an error line when the part or its image is missing.
void SetImage(const DecendantsBag& bag, const std::string& resource, const std::string& part,
              std::shared_ptr<eng::Sprite> sprite);

// Takes the card off the stack wherever it stands; false when it has gone already.
bool CloseOwn(const eng::Ref<eng::GameObject>& panel);

}  // namespace cards
