#pragma once
// The greeter of one port building: the NPC, portrait and welcome line its panels show, picked
// by building, sea area and the port's nation from table "bwelcome". At the wharf it also speaks
// the reminders about rank, rank tasks and the main story. Creating one makes it the speaker of
// every dialogue line written for "the building's NPC" (Global::PortBuildPeople).
#include <string>

#include "shell/say/ScreenSay.h"
#include "shell/scene/PortSceneInitData.h"

class PortSceneManager;

// As a ChatSpeaker: the NPC and portrait the model's lines are said by.
class BasePortWelcome : public ChatSpeaker {
public:
    std::string country = "2";       // nation filter: the port's `nation` at the palace
    std::string country_same = "2";  // "1"/"0" at the government and the fort: the port is the player's nation's
    PortBuildId buildId;
    std::string str;     // the welcome line, looked up
    PortSceneManager* port = nullptr;  // not kept past the constructor's caller

    explicit BasePortWelcome(PortBuildId buildId);

    // The id of a matching "bwelcome" row drawn at random, or "1" when none matches.
    std::string getRandId();
    void InitNpcChat();
    // The looked-up text of `str` with "{%g}" filled for talk ids "1" (the port's special goods)
    // and "21" (sailor 6001's name), emptied for the rest.
    std::string dealTalk(const std::string& str, const std::string& talkId) const;
    // The wharf's reminders: a higher title, a rank task on offer, then the main story's target.
    void ShowUpdata();
    void ShowStoryReminder();

private:
    void Say(const std::string& text, const std::string& gift) const;
};
