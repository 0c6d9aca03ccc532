/*
 * Finds animation clips, gives a clip its end event, and swaps a room panel's placeholder for a
 * live figure. The figure comes from two hooks installed elsewhere, and the caller's bag is
 * updated to point at it.
 */
#include "shell/cache/AnimUtil.h"

#include "data/fleet/Room.h"
#include "data/fleet/Sailor.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

std::shared_ptr<eng::AnimationClip> AnimUtil::GetAnimationClip(const eng::Animator* animator, const std::string& name) {
    return animator ? animator->FindClip(name) : nullptr;
}

void AnimUtil::AddEndEventOnce(eng::AnimationClip& clip, const std::string& functionName) {
    // Having any event counts as done, so a clip that already carries a different one is left as
    // it is.
    if (!clip.events.empty()) return;
    eng::AnimationEvent end;
    end.time = clip.length;
    end.functionName = functionName;
    clip.AddEvent(end);
}

void AnimUtil::ReplaceRoomAnim(DecendantsBag& bag, const Room& room) {
    eng::GameObject* background = UIHelper::Get(bag, "background_1");
    eng::GameObject* anim = UIHelper::Get(bag, "anim");
    const bool warehouse = room.roomTypeId == RoomTypeId::warehouse;
    // A warehouse goes on without a sailor id, as its figure is a random hand.
    if (room.sailorId.empty() && !warehouse) {
        if (background) background->SetActive(true);
        if (anim) anim->SetActive(false);
        return;
    }
    if (!anim) return;
    // Until both hooks are installed the panel keeps its present look.
    if (!createRoomFigure || !randomSailorAnim) return;
    std::string animation;
    if (warehouse) {
        animation = randomSailorAnim();
    } else {
        auto sailor = Grid::userData ? Grid::userData->GetSailorByUUID(room.sailorId) : nullptr;
        if (!sailor) {
            tLog::LogError("AnimUtil: room names sailor " + room.sailorId + ", who is not aboard", "");
            if (background) background->SetActive(true);
            anim->SetActive(false);
            return;
        }
        animation = sailor->sailorConf.anime;
    }
    eng::GameObject* figure = createRoomFigure(anim, animation, room);
    if (!figure) return;
    // The placeholder goes only after the figure exists: the hook needs it to build beside, and a
    // failed build leaves it in place. The bag entry must then be replaced, or later lookups would
    // reach the destroyed object.
    eng::Object::Destroy(anim);
    bag["anim"] = figure;
    figure->SetActive(true);
    if (background) background->SetActive(false);
}
