#pragma once
// The dialogue owner kept in Grid.role. Its three chat queues come with the chat boxes.
class Role {
public:
    // Empties every dialogue queue; called at each scene change.
    void ReSet();
};
