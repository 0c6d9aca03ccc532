#pragma once
// What the government, the palace and the fort share: the opening up to the standing checks
// (stack emptied, panel pushed, greeter shown, port HUD and back button), the mate's one-liners,
// and the small lookups each of them and their sub-panels make.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "port/BasePortWelcome.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class PortSceneManager;
class UserData;

struct AuthorityOpened {
    eng::GameObject* panel = nullptr;
    DecendantsBag bag;
    std::shared_ptr<BasePortWelcome> talkInfo;
    PortSceneManager* port = nullptr;
};

class AuthorityOpening {
public:
    AuthorityOpening() = delete;

    // Empties the stack, pushes `resource` with `reset` as its destroy callback, shows the greeter of
    // `building` and the port HUD with a back button to the main screen. False (an error line, the
    // stack left as it was) without a port scene, its saved port, its row or the resource.
    static bool Open(const std::string& resource, PortBuildId building, Global::CallBack reset, AuthorityOpened& out);
    // The visited port's id as the port scene was asked for it.
    static std::string PortId();
    // The player's nation written as the port table writes nations.
    static std::string PlayerNation();
    // The saved owner of the visited port is the player's nation.
    static bool OwnPort(const PortSceneManager& port);
    // The building's report button: the mate's "chatId_228" with an empty bag, else the report list.
    static void ReportDiscovery(PortBuildId building);
    static void MateSays(const std::string& textId);
    static void SetColor(const DecendantsBag& bag, const std::string& resource, const std::string& part, eng::Color c);
    // The sprite at "Sprites/" + path on the part's image; nothing when either is missing.
    static void SetSprite(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                          const std::string& path);
    static void SetEnabled(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on);
};
