#pragma once
// The state of one card run (deck, secret weapons, HP, attributes, per-port seeds and events).
// Only the type exists so far: the player state and the trial state hold it; the card run fills it.
class RogueLikeCardBag {};
