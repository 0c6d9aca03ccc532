#pragma once
// The player state. Not built yet: only the sign-in's entry exists, and it only says so, once.
class UserData {
public:
    // Takes the device's game-service id when the state holds none.
    void ChangeGamecenterId();
};
