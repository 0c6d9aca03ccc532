#pragma once
// The small steps every card face of the card run is painted with: a named part looked up with an
// error when the face lacks it, texts, colours, atlas sprites, the levelled name's outline and the
// frame by rarity.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIHelper.h"

class CardIconManager;

namespace cardface {

// The bag's part `name`, or null with an error line naming the face and the part.
eng::GameObject* Part(const DecendantsBag& bag, const std::string& name, const eng::GameObject* face);
void SetText(eng::GameObject* part, const std::string& text);
void SetTextColor(eng::GameObject* part, const eng::Color& color);
// Leaves the image as it was when the atlas has no such sprite.
void SetSprite(eng::GameObject* part, CardIconManager* atlas, const std::string& sprite);
// A levelled card's name: green with a black outline; otherwise black and no outline.
void PaintName(eng::GameObject* part, const std::string& text, bool levelled);
// The frame sprites of a rarity: false for a rarity that has none (the frame stays as it was).
bool FrameFor(const std::string& rare, std::string& box, std::string& back);

inline const eng::Color kBlack{0, 0, 0, 1};
inline const eng::Color kLevelledName{0, 1, 0.07058f, 1};
inline const eng::Color kAbovePrinted{0.3176f, 1, 0.3647f, 1};
inline const eng::Color kBelowPrinted{0.7922f, 0.6235f, 1, 1};

// The card atlas on the main camera; a camera without one is given the card atlas. With no main
// camera (the battle scene has none), the battle's own atlas.
CardIconManager* MainCardAtlas();

// The parts the card run's shared card panels are looked up by (paths below Prefabs/UI/), for the
// data checks; the faces' part names repeat once per card.
const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
const std::set<std::string>& SharedNames();
// The parts of the battle face and of the CardView object, below `at`.
std::vector<DialogParts::Part> BattleFaceParts(const std::string& at);
std::vector<DialogParts::Part> ViewFaceParts(const std::string& at);

}  // namespace cardface
