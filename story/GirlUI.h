#pragma once
// The girl panel. So far what the street chat box asks of it: closing the raised street box, and
// her menu, which comes with the girl panel itself.
class Girl;

class GirlUI {
public:
    // The girl's dialogue (first meeting or greeting, then her menu); not built yet.
    static void InitGirlUI(Girl& girl);
    // Closes the street box "marketNPC3" and every panel above it and frees the street queue (a
    // schedule box has no typing component to do it).
    static void ClearGirlUpUI();
    // Her greeting with her three-button menu; not built yet.
    static void SeeChat(bool isSchedule);
};
