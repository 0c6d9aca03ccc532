/*
 * Forwards the traders' talk to the shared chat singletons and reaches the current port and street
 * for them. Questions and closing lines go through different chat calls, which decides when the
 * callback runs.
 */
#include "port/traders/TraderChat.h"

#include "port/PortSceneManager.h"
#include "port/street/PortBuildingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/util/StringUtil.h"

namespace trader {

std::shared_ptr<PortInfo> Port() {
    PortSceneManager* port = PortSceneManager::Find();
    return port ? port->portInfo : nullptr;
}

void Ask(MartetNpcType who, const std::string& text, Global::CallBack then) {
    MarketNpcChatUI::GetInstance()->InitMarketNpcChatUI(who, text, std::move(then), true);
}

void Say(MartetNpcType who, const std::string& text, Global::CallBack then) {
    MarketNpcChatUI::GetInstance()->InitNpcChatUI(who, text, std::move(then));
}

// The instance test keeps a close without an open chat from creating one.
void CloseChat() {
    if (StreetNpcChatUI::HasInstance()) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
}

void RedrawStreet() {
    if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->Refresh();
}

// `text` comes in as a text id and is looked up first, because the placeholder is in the looked-up
// text: "{a%}" with "6000" puts the price into the line.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text = LanguageUtil::get(text);
    StringUtil::ReplaceAll(text, from, to);
    return text;
}

}  // namespace trader
