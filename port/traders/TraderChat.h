#pragma once
// What the street traders share: the port of the scene and the street chat they speak in.
#include <memory>
#include <string>

#include "shell/chat/MarketNpcChatUI.h"
#include "shell/core/Global.h"

class PortConf;
class PortInfo;

namespace trader {
// The port the fleet lies in (the street's own in arrival mode); none without a port scene.
std::shared_ptr<PortInfo> Port();
// A line with buttons to follow: the box stays open and `then` adds them once it is shown.
void Ask(MartetNpcType who, const std::string& text, Global::CallBack then);
// A closing line; `then` runs when the box closes.
void Say(MartetNpcType who, const std::string& text, Global::CallBack then = nullptr);
void CloseChat();
// Redraws the open street (a trader who sold leaves it).
void RedrawStreet();
std::string Replace(std::string text, const std::string& from, const std::string& to);
}  // namespace trader
