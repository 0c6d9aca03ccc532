#pragma once
// The game's page in the store, opened in the system browser. The address is the setting
// "storePage.url".
class GiveStar {
public:
    GiveStar() = delete;
    static void Do();
};
