#pragma once
// What every panel of the card-run battle screen does the same way: push its resource and build its
// bag, reach a part by name (a missing one is an error line naming resource and part, and that part is
// skipped), read a clip's length (a missing clip is an error and 0 s, and the rules go on), paint a
// sprite from the card atlas, play a sound and wait on the battle's scene manager.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class RogueLikeCardSceneManager;
namespace eng {
class Animator;
class Text;
}  // namespace eng

class BattleUi {
public:
    BattleUi() = delete;

    // The live battle, or null.
    static RogueLikeCardSceneManager* Battle();
    // Pushes "RLCard/" + resource and builds its bag (text ids replaced); null when it is missing.
    static eng::GameObject* Push(const std::string& resource, DecendantsBag& bag, Global::CallBack onDestroy);
    static eng::GameObject* Part(const DecendantsBag& bag, const std::string& resource, const std::string& part);
    static eng::Text* TextOf(const DecendantsBag& bag, const std::string& resource, const std::string& part);
    static bool SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part, const std::string& text);
    static void Show(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on);
    static eng::Animator* AnimatorOf(eng::GameObject* go, const std::string& resource);
    // The length of `clip` on the animator of `go`; 0 and an error line when there is none.
    static float ClipLength(eng::GameObject* go, const std::string& resource, const std::string& clip);
    // Plays `state` from its start; the length of `clip` (0 when missing).
    static float PlayState(eng::GameObject* go, const std::string& resource, const std::string& state, const std::string& clip);
    static float Trigger(eng::GameObject* go, const std::string& resource, const std::string& trigger, const std::string& clip);
    static void SetBool(eng::GameObject* go, const std::string& name, bool value);
    // Every tap action of the button replaced by `action`.
    static void OnTap(eng::GameObject* go, const std::string& resource, std::function<void()> action);
    static void ClearTaps(eng::GameObject* go);
    // The image's sprite from the card atlas; a name the atlas lacks shows the labelled box.
    static void SetSprite(eng::GameObject* go, const std::string& name);
    static void Sound(const std::string& name);
    // `callback` after `seconds` of game time on the battle's manager; dropped without a battle.
    static void After(float seconds, std::function<void()> callback);
    // The colour tween of every image named `part` below `go`.
    static void TweenColour(eng::GameObject* go, float r, float g, float b, float a, float seconds);
};
