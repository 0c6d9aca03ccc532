#pragma once
// Small steps the card-run event panels share: a named part (an error line naming the resource
// when it is missing, and only that part skipped), texts, one-shot button wiring, a card shown on
// a card object, the selected card's skill texts, the gain toast and the card-gain effect.
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class CardView;

namespace eventparts {

eng::GameObject* Part(const DecendantsBag& bag, const std::string& resource, const std::string& part);
void SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part, const std::string& text);
void SetActive(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on);
// Replaces every listener of the part's button with `handler`.
void OnClick(const DecendantsBag& bag, const std::string& resource, const std::string& part, Global::CallBack handler);
// Takes every listener off the part's button (a missing part is skipped quietly).
void Detach(const DecendantsBag& bag, const std::string& part);
// The card object's CardView (added when it has none); null when the part is missing.
CardView* ViewOf(const DecendantsBag& bag, const std::string& resource, const std::string& part);
void ShowCard(const DecendantsBag& bag, const std::string& resource, const std::string& part,
              const std::shared_ptr<RogueLikeCard>& card);
// The card's skill name and text into two parts ("" when the card has no skill).
void ShowSkill(const DecendantsBag& bag, const std::string& resource, const std::string& skillPart,
               const std::string& infoPart, const std::shared_ptr<RogueLikeCard>& card);
// "25" for a levelled row (its name holds "+"), else "23"; the card's id, 1.
void ToastCardGained(const std::shared_ptr<RogueLikeCard>& card);
// The length of the named clip of the object's animator; 0 (an error line) without one.
float ClipLength(eng::GameObject* go, const std::string& clip);
// Pushes "RLCard/CardObtainTX" with `card` on its "NewCard" and the sound "GetCard"; `done` runs
// after the clip "CardObtainTX" (at once when the resource is missing).
void PlayObtainEffect(const std::shared_ptr<RogueLikeCard>& card, Global::CallBack done);
// Takes the effect panel of that name off the stack, wherever it stands.
void RemoveEffect(const std::string& name);

}  // namespace eventparts
