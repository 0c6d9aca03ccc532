#include "story/FirstForewordController.h"

#include "engine/core/Transform.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"

REGISTER_COMPONENT(FirstForewordController);

void FirstForewordController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<FirstForewordController>(); });
}

void FirstForewordController::Run() {
    Music("m_pre_byelover");
    BlackCanvasBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, false);
    ShowTexrt();
}

void FirstForewordController::ShowTexrt() {
    eng::SequenceHandle seq = NewSequence();
    for (const char* name : {"BlackText_1", "BlackText_2", "BlackText_3", "BlackText_4"}) {
        auto it = BlackCanvasBag.find(name);
        eng::GameObject* text = it != BlackCanvasBag.end() ? it->second.get() : nullptr;
        if (!text) tLog::LogError(std::string("FirstForewordController: no \"") + name + "\" on the black screen", "");
        AppendFade(seq, text, 1, 2.2f);
    }
    seq.Append(TweenShow());
    if (std::optional<eng::TweenHandle> zoom = CameraSize(5.68f, 0.75f)) seq.Append(*zoom);
    else seq.AppendInterval(0);
    if (eng::GameObject* cam = Need("Main Camera")) seq.Append(eng::Tween::MoveY(cam->transform(), -2.6f, 0.45f));
    seq.AppendInterval(0.15f);
    seq.OnComplete(Live([this] {
        BattleSceneInitData::isForeword = true;
        BattleSceneInitData::forewordNum = 1;
        Chat("pre_1", 110, [this] { Battle("10003"); });
    }));
}

eng::TweenHandle FirstForewordController::TweenShow() {
    std::optional<eng::TweenHandle> out = Fade(gameObject(), 0, 1.5f);
    // Without a group to fade, the black screen goes at the end of an empty step.
    if (!out) return eng::Tween::Float([] { return 0.0f; }, [](float) {}, 0, 1.5f);
    return *out;
}
