/*
 * Checks a player's name and ID number, stores the age that follows from the number and closes the
 * panel. VerifyID tests the input locally and sends it, NetVerifyCallBack judges the reply, and
 * VerifyID_Handle stores the age from CheckOutAge. IDStr carries the number from the request to
 * the reply, so the birthday does not come from whatever the input field holds by then.
 */
#include "shell/age/ChinaIDSystem.h"

#include <nlohmann/json.hpp>

#include "common/IdRules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/age/AddictionMsgBox.h"
#include "shell/age/AgeClock.h"
#include "shell/age/DetecAddiction.h"
#include "shell/age/IDValidation.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/log/tLog.h"
#include "shell/net/NetProtocol.h"
#include "shell/ui/UIHelper.h"

REGISTER_COMPONENT(ChinaIDSystem);

namespace {
// Logs a missing part and returns null, which VerifyID later treats as empty text.
eng::Text* TextAt(eng::GameObject* root, const std::string& path) {
    eng::GameObject* go = root->FindChild(path);
    eng::Text* t = go ? go->GetComponent<eng::Text>() : nullptr;
    if (!t) tLog::LogError("UI resource " + ChinaIDSystem::ResourcePath + " has no text part \"" + path + "\"", "");
    return t;
}
}  // namespace

void ChinaIDSystem::Awake() {
    if (auto* canvas = gameObject()->GetComponent<eng::Canvas>()) canvas->sortingOrder = kSortingOrder;
}

void ChinaIDSystem::Start() {
    eng::GameObject* root = gameObject();
    // Made directly, not through the panel stack, so its text ids are replaced here.
    UIHelper::BuildDecendantsBagAndReplaceTextByTid(root, nullptr, true);
    Bg = root->FindChild("Image");
    if (!Bg) tLog::LogError("UI resource " + ResourcePath + " has no part \"Image\"", "");
    IDInput = TextAt(root, "Image/Input/IDText");
    NameInput = TextAt(root, "Image/NameInput/Text");
    eng::GameObject* verify = root->FindChild("Image/VerifyBtn");
    auto* button = verify ? verify->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        tLog::LogError("UI resource " + ResourcePath + " has no button part \"Image/VerifyBtn\"", "");
        return;
    }
    eng::Ref<ChinaIDSystem> me(this);
    button->onClick.Add([me] {
        if (ChinaIDSystem* s = me.get()) s->VerifyID();
    });
}

// The local checks come first, so an empty name or a malformed number sends no request. The name
// is tested before the number, so when both are wrong only the name is reported.
void ChinaIDSystem::VerifyID() {
    IDStr = IDInput ? IDInput->text() : "";
    NameStr = NameInput ? NameInput->text() : "";
    if (NameStr.empty()) {
        AddictionMsgBox::GetInstance()->Init("请输入姓名！", "关闭", nullptr);
        return;
    }
    if (!IDValidation::CheckIDCard(IDStr)) {
        AddictionMsgBox::GetInstance()->Init("身份证号码格式无效！请输入正确的身份证号码！", "关闭", nullptr);
        return;
    }
    LittleLoadingUI::GetInstance()->Init("");
    eng::Ref<ChinaIDSystem> me(this);
    IDValidation::TrueNetVerify(IDStr, NameStr, [me](const nlohmann::json& reply, bool success) {
        if (ChinaIDSystem* s = me.get()) {
            // The callback takes the overlay down itself; when the panel has gone, the other
            // branch must do so or the overlay would stay on screen.
            s->NetVerifyCallBack(reply, success);
        } else {
            LittleLoadingUI::GetInstance()->PopAndDestroy();
        }
    });
}

// Passing needs both a successful request and the status "100". Anything else shows the same
// failure box and leaves the panel open for another try.
void ChinaIDSystem::NetVerifyCallBack(const nlohmann::json& reply, bool success) {
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    if (success && NetProtocol::StatusText(reply) == "100") {
        VerifyID_Handle(CheckOutAge(IDValidation::GetBirthDay(IDStr)));
        return;
    }
    AddictionMsgBox::GetInstance()->Init("校验失败！请输入正确的身份证号码与姓名！", "关闭", nullptr);
}

// An unreadable birthday gives -1, which VerifyID_Handle stores unchanged, so the player counts as
// a minor.
int ChinaIDSystem::CheckOutAge(const std::string& bday) {
    std::optional<int> age = tidemark::IdRules::AgeOn(bday, AgeClock::Today());
    if (!age) {
        tLog::LogError("ChinaIDSystem::CheckOutAge: the birthday is no date y-m-d", "");
        return -1;
    }
    return *age;
}

void ChinaIDSystem::VerifyID_Handle(int age) {
    // 0 is "none stored": an infant's verified number must not send the player back to the panel
    // for ever, so any age under one is kept as -1, which the check reads as a minor.
    DetecAddiction::SetLocalAge(age < 1 ? -1 : age);
    // At 18 the panel waits for the confirmation box to be closed; at 17 or below it closes at
    // once, without a message.
    if (age > 17) {
        eng::Ref<ChinaIDSystem> me(this);
        AddictionMsgBox::GetInstance()->Init("实名认证已通过。", "关闭", [me] {
            if (ChinaIDSystem* s = me.get()) s->ClosePanel();
        });
        return;
    }
    ClosePanel();
}

void ChinaIDSystem::ClosePanel() {
    // Copied before Destroy because the member belongs to the object being destroyed.
    SimpleCallBack then = _callback;
    eng::Object::Destroy(gameObject());
    if (then) then();
}
