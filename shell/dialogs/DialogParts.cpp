/*
 * Looks up named parts of a dialog in its bag and acts on them, logging what is absent instead of
 * failing the whole dialog. Find is the base of the other helpers: FindText adds the component
 * check, and SetText, SetActive and OnClick turn the outcome into a bool. RequiredParts lists
 * separately what each resource should contain; the helpers do not consult it.
 */
#include "shell/dialogs/DialogParts.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/log/tLog.h"
#include "shell/slots/SlotItems.h"

eng::GameObject* DialogParts::Find(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* go = UIHelper::Get(bag, part);
    if (!go) tLog::LogError("UI resource " + resource + " has no part \"" + part + "\"", "");
    return go;
}

eng::Text* DialogParts::FindText(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* go = Find(bag, resource, part);
    // Find has already logged the missing part, so returning here keeps it to one error line; the
    // message below is for a part that exists without a Text.
    if (!go) return nullptr;
    auto* t = go->GetComponent<eng::Text>();
    if (!t) tLog::LogError("UI resource " + resource + ": part \"" + part + "\" has no Text", "");
    return t;
}

bool DialogParts::SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                          const std::string& text) {
    eng::Text* t = FindText(bag, resource, part);
    if (t) t->SetText(text);
    return t != nullptr;
}

bool DialogParts::SetActive(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on) {
    eng::GameObject* go = Find(bag, resource, part);
    if (go) go->SetActive(on);
    // The result tells whether the part was found, not whether it is now active: hiding an
    // existing part returns true.
    return go != nullptr;
}

bool DialogParts::OnClick(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                          std::function<void()> handler) {
    eng::GameObject* go = Find(bag, resource, part);
    if (!go) return false;
    auto* b = go->GetComponent<eng::Button>();
    if (!b) {
        tLog::LogError("UI resource " + resource + ": part \"" + part + "\" has no Button", "");
        return false;
    }
    // Handlers are added, not replaced, so wiring the same part twice makes one click run both.
    b->onClick.Add(std::move(handler));
    return true;
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& DialogParts::RequiredParts() {
    using K = Part::Kind;
    // Built on the first call and kept for the process, so the returned reference stays valid and
    // SlotItems is not asked during static initialisation on this table's account. Both DataSL
    // resources take the same list, so a change to ListParts alters what is required of each.
    static const std::vector<std::pair<std::string, std::vector<Part>>> parts = {
        {"Common/JudgeUI",
         {{"judge_box_text", K::Text}, {"judge_title", K::Text}, {"judge_button_yes", K::Button},
          {"judge_button_no", K::Button}, {"judge_button_yesText", K::Text}, {"judge_button_noText", K::Text}}},
        {"Common/ReminderUI",
         {{"reminder_box_title", K::Text}, {"reminder_box_text", K::Text}, {"reminder_button_yes", K::Button}, {"Text", K::Text}}},
        {"LittleLoadingUI", {{"scenechange_text", K::Text}}},
        {"Common/TanKuang",
         {{"MoveObject", K::Object}, {"Image_bg", K::Object}, {"Text_1", K::Text}, {"Text_2", K::Text},
          {"EndObject", K::Object}, {"counter", K::Text}}},
        {"Common/SystemSetUpUI",
         {{"StatusTxt", K::Text}, {"judge_button_yes", K::Button}, {"judge_button_yesText", K::Text},
          {"soundImageOn", K::Object}, {"soundImageOff", K::Object}, {"CloseBtn", K::Button}, {"LoginBtn", K::Button},
          {"ChangeAccountBtn", K::Button}}},
        {"Port/Archivesroom/DataSL", SlotItems::ListParts()},
        {"Login/loginDataSL", SlotItems::ListParts()},
        {"Login/DataSLwindow", SlotItems::WindowParts()},
    };
    return parts;
}
