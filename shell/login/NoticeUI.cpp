/*
 * Shows the announcement panel and closes it again. The text is fetched once, when the object is
 * made, and reused on each Init.
 */
#include "shell/login/NoticeUI.h"

#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/login/LoginUI.h"
#include "shell/ui/UIManager.h"

NoticeUI::NoticeUI() : NoticeStr(LanguageUtil::get(NoticeId)) {}

void NoticeUI::Init() {
    tLog::Log("进入Notice显示", "", 1);
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) {
        tLog::LogError("NoticeUI: no UI resource Prefabs/UI/" + PanelPath, "");
        return;
    }
    noticePanel = panel;
    noticePanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The button's handler shares ownership, so this object outlives the tap that closes it.
    std::shared_ptr<NoticeUI> self = shared_from_this();
    DialogParts::OnClick(noticePanelBag, PanelPath, "Button", [self] { self->Destory(); });
    DialogParts::SetText(noticePanelBag, PanelPath, "Content", NoticeStr);
    // Wires the title menu afresh, if there is one, which also checks again for a save to
    // continue.
    if (LoginUI::HasInstance()) LoginUI::GetInstance()->AddListeners();
}

void NoticeUI::Destory() {
    // This announcement, wherever it stands: another panel may have opened above it.
    if (eng::GameObject* panel = noticePanel.get()) UIManager::PopSpecifiedUI(panel);
    // With the reference cleared, a second call finds no panel and pops nothing.
    noticePanel.reset();
}
