#include "shell/scene/PlaceholderScene.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

void PlaceholderScene::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    Remember();
    // Each scene's music, as its real manager will play it; the title's is one of the general tracks.
    const std::string scene = SceneName();
    AudioUtil::PlayGameMusic(gameObject(), scene == "Login" ? "default" : scene);
    eng::GameObject* view = eng::Resources::Instantiate("Prefabs/Common/ScenePlaceholder");
    if (view)
        if (eng::GameObject* title = view->FindChild("title"))
            if (auto* t = title->GetComponent<eng::Text>()) t->SetText(std::string(SceneName()) + "（尚未完成）");
    tLog::Log(std::string(SceneName()) + ": not built yet", "", 1);
    OfferWay(view);
}

void PlaceholderScene::OfferWay(eng::GameObject* view) {
    const PlaceholderWay way = Way();
    if (way == PlaceholderWay::None) return;
    eng::GameObject* button = view ? view->FindDeep("wayBtn") : nullptr;
    auto* click = button ? button->GetComponent<eng::Button>() : nullptr;
    if (!click) {
        tLog::LogError("Prefabs/Common/ScenePlaceholder has no button \"wayBtn\"; " + std::string(SceneName()) +
                           " offers no way out",
                       "");
        return;
    }
    std::string target;
    if (way == PlaceholderWay::Title) target = "Login";
    if (way == PlaceholderWay::Previous) {
        target = LoadingSceneInitData::preSceneName;
        // Started in this scene by name: there is nowhere to go back to.
        if (target.empty() || target == SceneName()) return;
    }
    button->SetActive(true);
    if (way == PlaceholderWay::Skip) {
        // The skip sits at the top right, out of the way of the prologue's texts.
        if (eng::RectTransform* rect = button->rectTransform()) {
            rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
            rect->anchoredPosition = {-12, -88};
        }
    }
    if (eng::GameObject* label = button->FindDeep("wayText"))
        if (auto* t = label->GetComponent<eng::Text>())
            t->SetText(LanguageUtil::get(way == PlaceholderWay::Skip ? "Tid_foreword_skip" : "Tid_port_back"));
    if (way == PlaceholderWay::Skip) {
        // The prologue's own skip component, by its registered name: shell stays below story/.
        if (auto skip = eng::ComponentRegistry::Create("ExitForewordBtn"))
            button->AddComponentByType(std::move(skip));
        else
            tLog::LogError("PlaceholderScene: no component \"ExitForewordBtn\"; " + std::string(SceneName()) +
                               " offers no skip",
                           "");
        return;
    }
    click->onClick.Add([click, target] {
        click->onClick.Clear();  // once: the scene is about to change
        LoadingSceneManager::LoadingScene(target);
    });
}
