#pragma once
// The age check after every sign-in, on the object kept for the whole process. The player's age is
// the only thing of the real-name check that is kept: a preference per user id ("<uid>_Age"),
// 0 meaning none stored yet, -1 a verified number whose holder is under one year old.
//
// Nothing of the title may start a game before the check has passed for the signed-in uid:
// Passed() says whether it has, in this process.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"

class ChinaIDSystem;

class DetecAddiction : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(DetecAddiction)
public:
    inline static const std::string AgeKey = "Age";
    inline static const std::string IDSystemPath = "Prefabs/IDSystem";

    SimpleCallBack _Callback;

    void Start() override;

    // Stored age 0: the real-name panel; under 18: the minor message, whose button quits; else
    // _Callback. Without a uid only an error line.
    void AddictionChecking();
    // Opens the real-name panel unless one is open (`isFocus` is not used).
    void ShowIDPanel(bool isFocus);
    static void SetLocalAge(int age);
    void SetCallBack(SimpleCallBack cb) { _Callback = std::move(cb); }
    void ContinueGame();
    static void QuitGame();

    // Per-user preferences: key Global::uid + "_" + key, saved at once.
    static int _ReadInt(const std::string& key, int defaultValue);
    static void _SetInt(const std::string& key, int value);
    static std::string _ReadString(const std::string& key, const std::string& defaultValue);
    static void _SetString(const std::string& key, const std::string& value);

    // The check passed for the uid now signed in, in this process.
    static bool Passed();
    // The title's game starts ask this: false, with a log line naming `what`, when the check has
    // not passed for the signed-in uid.
    static bool MayPlay(const std::string& what);

private:
    eng::Ref<ChinaIDSystem> idPanel_;
};
