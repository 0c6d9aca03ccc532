#pragma once
// The state of one card run (deck, secret weapons, HP, attributes, per-port seeds and events).
// The player state and the trial state hold it and save it; its members come with the card run.
class RogueLikeCardBag {
public:
    template <class Self, class V> static void SaveMembers(Self&, V&) {}
};
