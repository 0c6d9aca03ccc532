/*
 * Runs the shipyard's entry screen: Awake collects the named parts, fills in the greeting and
 * labels, and addListeners then ties the four buttons to their panels. Three buttons go straight
 * to ShipYardMainUI, while the ship-building one passes through InitShipPanel, which first looks
 * for something to build. When there is nothing, ShowDiag lets the greeter answer and no panel is
 * opened.
 */
#include "fleet/shipyard/ShipYardUI.h"

#include "engine/ui/Selectable.h"
#include "fleet/ShipYardMainUI.h"
#include "fleet/shipyard/BaseShipUI.h"
#include "fleet/shipyard/BuildShip.h"
#include "port/BasePortWelcome.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIHelper.h"

REGISTER_COMPONENT(ShipYardUI);

void ShipYardUI::Awake() {
    // Created first because the greeting, the name and the portrait below are read from it, and
    // ShowDiag uses it again later.
    baseInfo = std::make_shared<BasePortWelcome>(PortBuildId::shipyard);
    const std::string path = ShipYardMainUI::ShipYardPath;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    title_text = DialogParts::Find(bag, path, "title_text");
    BuildShipBtn = DialogParts::Find(bag, path, "BuildShipBtn");
    ShipLevelUPBtn = DialogParts::Find(bag, path, "ShipLevelUPBtn");
    BuildEquipBtn = DialogParts::Find(bag, path, "BuildEquipBtn");
    SeilShipBtn = DialogParts::Find(bag, path, "SeilShipBtn");
    npcChatTxt = DialogParts::Find(bag, path, "npc_talk");
    npcNameTxt = DialogParts::Find(bag, path, "npc_text");
    portNpc = DialogParts::Find(bag, path, "npc");
    BaseShipUI::SetText(title_text.get(), LanguageUtil::get("Tid_100"));
    // Each button has a child called "Text", so the label is searched for under its own button and
    // not in the bag.
    const std::pair<eng::GameObject*, const char*> labels[] = {
        {BuildShipBtn.get(), "Tid_101"}, {ShipLevelUPBtn.get(), "Tid_102"}, {BuildEquipBtn.get(), "Tid_103"}, {SeilShipBtn.get(), "Tid_104"}};
    for (const auto& [button, id] : labels)
        if (button) BaseShipUI::SetText(button->FindDeep("Text"), LanguageUtil::get(id));
    BaseShipUI::SetText(npcChatTxt.get(), baseInfo->str);
    BaseShipUI::SetText(npcNameTxt.get(), baseInfo->name);
    BaseShipUI::SetSprite(portNpc.get(), "icon/roleIcon/" + baseInfo->iconId);
    addListeners();
}

void ShipYardUI::addListeners() {
    eng::Ref<ShipYardUI> me(this);
    auto bind = [](eng::GameObject* g, std::function<void()> f) {
        // A missing object or one without a Button component is passed over, so the other buttons
        // still get their handlers.
        if (auto* b = g ? g->GetComponent<eng::Button>() : nullptr) b->onClick.Add(std::move(f));
    };
    // Only this handler needs the hub itself, so it holds a Ref and tests it at the click; the
    // others call static functions.
    bind(BuildShipBtn.get(), [me] {
        if (me) me->InitShipPanel();
    });
    bind(ShipLevelUPBtn.get(), [] { ShipYardMainUI::InitShipLevelUpPanel(); });
    bind(BuildEquipBtn.get(), [] { ShipYardMainUI::InitBuildEquipPanel(); });
    bind(SeilShipBtn.get(), [] { ShipYardMainUI::InitSeilBuildPanel(); });
}

void ShipYardUI::InitShipPanel() {
    // The hub asks its own offer first: a port that builds nothing keeps the hub and says so.
    auto conf = BuildShip::CurrentPort();
    bool any = false;
    // The probe is a throwaway BuildShip that only answers whether the list is empty. No current
    // port counts the same as an empty list, and one entry is enough to open the panel.
    if (conf) {
        BuildShip probe;
        any = !probe.GetData(*conf).empty();
    }
    if (!any) return ShowDiag();
    ShipYardMainUI::InitBuildShipPanel();
}

void ShipYardUI::ShowDiag() {
    if (!baseInfo) return;
    NpcChatControl::PlayNpcChat(std::vector<std::string>{baseInfo->iconId}, std::vector<int>{2},
                                std::vector<std::string>{baseInfo->name}, std::vector<std::string>{"Tid_855"}, 420, "", "",
                                nullptr, false, 0);
}
