/*
 * Shows one message box at a time and stops game time while it is open. Init makes the box, has
 * InitData fill in its texts and button, and then stops time. The button closes the box through
 * KillSelf before it runs the caller's callback.
 */
#include "shell/age/AddictionMsgBox.h"

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"

namespace {

// Rides on the box: whatever destroys it (its button, a scene change) lets game time run again.
class AddictionMsgBoxTime : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(AddictionMsgBoxTime)
public:
    void OnDestroy() override { eng::Time::SetTimeScale(1); }
};

}  // namespace

REGISTER_COMPONENT(AddictionMsgBoxTime);

void AddictionMsgBox::Init(const std::string& str, const std::string& strBtn, Global::CallBack callback) {
    // The second request is dropped whole, so its callback never runs.
    if (MessageBox) {
        tLog::Log("同时创建了两个AddictionMsgBox " + str, "", 1);
        return;
    }
    eng::GameObject* box = eng::Resources::Instantiate(ResourcePath);
    if (!box) {
        tLog::LogError("AddictionMsgBox: no UI resource " + ResourcePath, "");
        return;
    }
    MessageBox = box;
    if (auto* canvas = box->GetComponent<eng::Canvas>()) canvas->sortingOrder = kSortingOrder;
    box->AddComponent<AddictionMsgBoxTime>();
    InitData(str, strBtn, std::move(callback));
    // Comes after the early returns, so a missing resource cannot leave the game frozen with no
    // button to press.
    eng::Time::SetTimeScale(0);
}

void AddictionMsgBox::InitData(const std::string& str, const std::string& strBtn, Global::CallBack callback) {
    eng::GameObject* box = MessageBox.get();
    if (!box) return;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(box, nullptr, true);
    DialogParts::SetText(bag, ResourcePath, "reminder_box_title", "请注意");
    DialogParts::SetText(bag, ResourcePath, "reminder_box_text", LanguageUtil::get(str));
    DialogParts::SetText(bag, ResourcePath, "Text", strBtn.empty() ? std::string("确认") : LanguageUtil::get(strBtn));
    // The handler shares ownership, so this object lives as long as the button may call it.
    std::shared_ptr<AddictionMsgBox> self = shared_from_this();
    DialogParts::OnClick(bag, ResourcePath, "reminder_button_yes", [self, callback] {
        // Copied first because closing the box may destroy this handler and its captures. The box
        // closes before the callback runs, so the callback can open another one, which Init would
        // refuse while MessageBox is set.
        Global::CallBack then = callback;
        self->KillSelf();
        if (then) then();
    });
}

void AddictionMsgBox::KillSelf() {
    eng::Time::SetTimeScale(1);
    if (eng::GameObject* box = MessageBox.get()) eng::Object::Destroy(box);
    MessageBox.reset();
}
