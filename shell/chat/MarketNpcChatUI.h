#pragma once
// The street characters' one-line remarks, each with its fixed portrait and name, and the girls'
// letters, all through the street chat box.
#include <cstdint>
#include <string>

#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"

enum class MartetNpcType : int32_t {
    role = 0,
    carriage = 1,
    dog = 2,
    table = 3,
    thief = 4,
    drummer = 5,
    sailboat = 6,
    fishing = 7,
    girl = 8,
};

class MarketNpcChatUI : public SingletonBase<MarketNpcChatUI> {
public:
    // "" for the sailboat and the girl, who have no fixed speaker.
    static std::string GetIcon(MartetNpcType martetNpcType);
    static std::string GetName(MartetNpcType martetNpcType);

    // With destoryUI the box stays open after the line, so the callback can put buttons on it.
    void InitMarketNpcChatUI(MartetNpcType martetNpcType, const std::string& talk, Global::CallBack callback,
                             bool destoryUI);
    // The remark, then the callback, then the street box closes.
    void InitNpcChatUI(MartetNpcType martetNpcType, const std::string& talk, Global::CallBack callback = nullptr);
    // A girl's letter: row talk of "GirlStory".
    void InitEmailUI(const std::string& talk, Global::CallBack callback);
};
