#include "story/FourthForewordController.h"

#include "engine/ui/Graphic.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"

REGISTER_COMPONENT(FourthForewordController);

void FourthForewordController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<FourthForewordController>(); });
}

void FourthForewordController::Run() {
    BlackCanvasBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, false);
    Music("m_pre_1");
    Show();
}

std::string FourthForewordController::BreakLines(std::string text) {
    for (char& c : text)
        if (c == 't') c = '\n';
    return text;
}

void FourthForewordController::Show() {
    auto part = [this](const char* name) -> eng::GameObject* {
        auto it = BlackCanvasBag.find(name);
        eng::GameObject* go = it != BlackCanvasBag.end() ? it->second.get() : nullptr;
        if (!go) tLog::LogError(std::string("FourthForewordController: no \"") + name + "\" on the black screen", "");
        return go;
    };
    auto lines = Live([this, part] {
        eng::SequenceHandle seq = NewSequence();
        for (const char* name : {"BlackText_1", "BlackText_2"}) {
            eng::GameObject* go = part(name);
            if (auto* text = go ? go->GetComponent<eng::Text>() : nullptr) text->SetText(BreakLines(text->text()));
            AppendFade(seq, go, 1, 3);
        }
        seq.OnComplete(Live([this] {
            Grid::GameStartInit();
            LoadingSceneManager::LoadingScene("Port");
        }));
    });
    if (std::optional<eng::TweenHandle> out = Fade(part("background"), 0, 2.5f)) Track(out->OnComplete(lines));
    else lines();
}
