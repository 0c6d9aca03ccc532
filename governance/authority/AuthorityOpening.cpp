/*
 * Builds the opening shared by the authority buildings and holds their small helpers. Open checks
 * the port and the saved game, replaces the panel stack, and hands panel, bag, greeter and port
 * back through AuthorityOpened, so the caller can bind its own buttons. The part helpers look
 * names up in that bag, and the nation helpers read the current saved game.
 */
#include "governance/authority/AuthorityOpening.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "governance/reports/ReportDiscoverUI.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/PortInfo.h"

bool AuthorityOpening::Open(const std::string& resource, PortBuildId building, Global::CallBack reset,
                            AuthorityOpened& out) {
    PortSceneManager* port = PortSceneManager::Find();
    // These checks stand before Clear, so a port that cannot open its building keeps the panels
    // already on screen.
    if (!port || !port->portInfo || port->portConf.id.empty() || !Grid::userData) {
        tLog::LogError("The authority building of port \"" + PortId() + "\" cannot open: no port row or saved port", "");
        return false;
    }
    UIManager::Clear();
    eng::GameObject* panel = UIManager::PushUI(resource, std::move(reset));
    if (!panel) return false;
    out.panel = panel;
    out.port = port;
    // The bag must be built before the greeter is written, because SetText and SetSprite find
    // their parts in it.
    out.bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    out.talkInfo = std::make_shared<BasePortWelcome>(building);
    DialogParts::SetText(out.bag, resource, "npc_talk", out.talkInfo->str);
    DialogParts::SetText(out.bag, resource, "npc_text", out.talkInfo->name);
    SetSprite(out.bag, resource, "npc", "icon/roleIcon/" + out.talkInfo->iconId);
    CommonUI::InitPortInsideUI();
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn()) {
        if (eng::GameObject* btn = back->FindDeep("backBtn")) btn->AddComponent<BackPortMainBtn>();
        else tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
    }
    return true;
}

std::string AuthorityOpening::PortId() {
    // The requested id wins over the scene's row, so an id is available even when no port scene is
    // found; with neither the result is empty.
    if (PortSceneInitData::portTypeId) return *PortSceneInitData::portTypeId;
    PortSceneManager* port = PortSceneManager::Find();
    return port ? port->portConf.id : "";
}

std::string AuthorityOpening::PlayerNation() {
    // Enum value 2 becomes "2", which can be compared directly with PortConf::nation; without a
    // saved game the result is empty.
    return Grid::userData ? std::to_string(static_cast<int32_t>(Grid::userData->rank.countryType)) : "";
}

// Compares the port's saved owner, not the nation in its table row, which is what InitPalacePanel
// compares.
bool AuthorityOpening::OwnPort(const PortSceneManager& port) {
    return port.portInfo && Grid::userData && port.portInfo->countryType == Grid::userData->rank.countryType;
}

void AuthorityOpening::ReportDiscovery(PortBuildId building) {
    // A missing saved game is answered like an empty bag, so the list opens only when there is
    // something to report.
    if (!Grid::userData || Grid::userData->discovryBag.empty()) return MateSays("chatId_228");
    ReportDiscoverUI::Init(building);
}

void AuthorityOpening::MateSays(const std::string& textId) { NpcChatControl::ShowNpcChat(textId); }

void AuthorityOpening::SetColor(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                                eng::Color c) {
    if (eng::Text* t = DialogParts::FindText(bag, resource, part)) t->SetColor(c);
}

// A sprite that cannot be found leaves the part's current image unchanged.
void AuthorityOpening::SetSprite(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                                 const std::string& path) {
    eng::GameObject* g = DialogParts::Find(bag, resource, part);
    auto* img = g ? g->GetComponent<eng::Image>() : nullptr;
    if (!img) return;
    if (auto sprite = SpritesDataManager::getSprite(path)) img->SetSprite(sprite);
}

void AuthorityOpening::SetEnabled(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                                  bool on) {
    UIHelper::SetButtonEnabled(DialogParts::Find(bag, resource, part), on);
}
