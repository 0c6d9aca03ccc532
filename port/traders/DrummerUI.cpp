/*
 * Asks whether the player wants to trade and, depending on the button, ends the talk with a
 * closing line or replaces the chat with the exchange panel.
 */
#include "port/traders/DrummerUI.h"

#include "port/traders/DrummerDetailUI.h"
#include "port/traders/TraderChat.h"
#include "shell/chat/StreetNpcChatUI.h"

void DrummerUI::InitDrummer() {
    trader::Ask(MartetNpcType::drummer, "chatId_491", [] {
        StreetNpcChatUI::GetInstance()->InitTwoBtn(
            [] {
                trader::CloseChat();
                trader::Say(MartetNpcType::drummer, "chatId_490");
            },
            "Tid_921", [] { DrummerUI::GetInstance()->ShowExchangeUI(); }, "Tid_922", false);
    });
}

// The chat is closed before the panel is opened.
void DrummerUI::ShowExchangeUI() {
    trader::CloseChat();
    DrummerDetailUI::GetInstance()->InitUI();
}
