/*
 * Runs two independent animations on an object that survives scene changes. The lower one
 * schedules its own next pass by method name and redraws its two pictures each time; the upper one
 * answers taps, counted in clickNum. Awake settles which instance stays and registers the method
 * names, then Start finds the parts and sets both going.
 */
#include "shell/login/UIMaskTool.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(UIMaskTool);

namespace {
const std::string kResource = "Prefabs/uiMask";

template <class C> C* Part(eng::GameObject* root, const std::string& path) {
    eng::GameObject* go = root->FindChild(path);
    C* c = go ? go->GetComponent<C>() : nullptr;
    if (!c) tLog::LogError("UI resource " + kResource + " has no part \"" + path + "\"", "");
    return c;
}

// A missing clip gives 0, so a caller that uses the length as a delay goes on without waiting.
float ClipLength(eng::Animator* animator, const std::string& clip) {
    std::shared_ptr<eng::AnimationClip> c = animator ? AnimUtil::GetAnimationClip(animator, clip) : nullptr;
    if (!c) {
        tLog::LogError("UI resource " + kResource + " has no clip \"" + clip + "\"", "");
        return 0;
    }
    return c->length;
}

eng::Button* UpButton(eng::Animator* up) { return up ? up->gameObject()->GetComponent<eng::Button>() : nullptr; }
}  // namespace

void UIMaskTool::Awake() {
    // A second copy removes itself and leaves Instance pointing at the first.
    if (Instance && Instance.get() != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    eng::Object::DontDestroyOnLoad(gameObject());
    // Invoke refers to methods by these strings, so renaming one means changing it both here and
    // at the Invoke call.
    RegisterMethod("EnddownAnimator", &UIMaskTool::EnddownAnimator);
    RegisterMethod("AddUpListener", &UIMaskTool::AddUpListener);
    RegisterMethod("ClickHead", &UIMaskTool::ClickHead);
}

void UIMaskTool::Start() {
    // A duplicate may still get here before its destruction takes effect; it must not begin a
    // second loop.
    if (Instance.get() != this) return;
    eng::GameObject* root = gameObject();
    downAnimator = Part<eng::Animator>(root, "down");
    upAnimator = Part<eng::Animator>(root, "up");
    if (eng::Animator* down = downAnimator.get()) {
        uiMask_downClip = AnimUtil::GetAnimationClip(down, "uiMask_down");
        if (!uiMask_downClip) tLog::LogError("UI resource " + kResource + " has no clip \"uiMask_down\"", "");
    }
    thingsImage = Part<eng::Image>(root, "down/things");
    thingsImage_1 = Part<eng::Image>(root, "down/things_1");
    if (upAnimator && !UpButton(upAnimator.get()))
        tLog::LogError("UI resource " + kResource + ": part \"up\" has no Button", "");
    EnddownAnimator();
    AddUpListener();
}

void UIMaskTool::DrawThing(eng::Image* image) {
    // Integer division turns the draw into a picture number: 34567 / 10000 is 3, plus 1 selects
    // 5_4.
    const int n = MathUtil::GetIntRandom(0, 70000, true) / 10000 + 1;
    const std::string path = "screen/screen_down/5_" + std::to_string(n);
    if (!image) return;
    std::shared_ptr<eng::Sprite> sprite = SpritesDataManager::getSprite(path, std::nullopt, true);
    if (!sprite) {
        tLog::LogError("UIMaskTool: no sprite " + path, "");
        return;
    }
    image->SetSprite(std::move(sprite));
}

void UIMaskTool::EnddownAnimator() {
    DrawThing(thingsImage.get());
    DrawThing(thingsImage_1.get());
    eng::Animator* down = downAnimator.get();
    // Without the clip nothing plays and nothing is scheduled again: a loop of length 0 would
    // run every frame.
    if (!down || !uiMask_downClip || uiMask_downClip->length <= 0) return;
    down->Play("uiMask_down", 0);
    Invoke("EnddownAnimator", uiMask_downClip->length);
}

void UIMaskTool::AddUpListener() {
    eng::Button* button = UpButton(upAnimator.get());
    if (!button) return;
    // The listener holds a Ref rather than a bare pointer, so a click after this component is gone
    // does nothing.
    eng::Ref<UIMaskTool> me(this);
    button->onClick.Add([me] {
        if (UIMaskTool* m = me.get()) m->ClickHead();
    });
}

void UIMaskTool::ClickHead() {
    eng::Animator* up = upAnimator.get();
    if (!up) return;
    // clickNum counts the short bobs: the first ten taps see 0 to 9 and raise it, the eleventh
    // sees 10 and comes here. The listener is taken off for the length of the long clip, and the
    // scheduled AddUpListener puts a single one back.
    if (clickNum > 9) {
        if (eng::Button* button = UpButton(up)) button->onClick.Clear();
        clickNum = 0;
        up->Play("uiMask_up2", 0);
        Invoke("AddUpListener", ClipLength(up, "uiMask_up2"));
        return;
    }
    up->Play("uiMask_up1", 0);
    ++clickNum;
}
