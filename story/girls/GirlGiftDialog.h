#pragma once
// The girl's menu above the street box: chat, discovery and gift, and the cancel button of the two
// lists. It is rebuilt each time it opens, so the lists start on their first page.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class GirlGiftDialog : public SingletonBase<GirlGiftDialog> {
public:
    inline static const std::string PanelPath = "Common/girlGiftDialog";
    inline static const std::string PanelName = "girlGiftDialog";
    inline static const std::string GiftPath = "Common/gift";
    inline static const std::string GiftName = "gift";
    static constexpr int kDiscoverySlots = 4;
    static constexpr int kGiftCells = 12;

    DecendantsBag uiBag;
    eng::Ref<eng::GameObject> girlGiftDialog;

    static void Show();
    static void ShowBtn();
    static void HideBtn();
    static void Cancel();
    static void HideStartButtons();
    static void DestoryDialog();
    static void OpenChat();
    static void OpenDiscovery();
    static void OpenGift();

    // A part of the open menu; none (error line) when the resource lacks it.
    eng::GameObject* Part(const std::string& name) const;

    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
