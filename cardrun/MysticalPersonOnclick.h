#pragma once
// The card-run NPC of the street.
class MysticalPersonOnclick {
public:
    MysticalPersonOnclick() = delete;
    // With a run under way its NPC for the sea area, else the offer to start one; not built yet.
    static void CheckTaskAccept();
};
