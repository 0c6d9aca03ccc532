#pragma once
// The duel deck editor. So far only its market opening: the deck check that comes first.
class CardEditUI {
public:
    CardEditUI() = delete;

    // Opened from the market's bargaining panel: a deck of fewer than 10 cards is the mate's
    // "cmsg_nocard_1"; the editor itself is not built yet.
    static void InitMarkCardEditor();
};
