/*
 * Turns a gain or loss code into a caption and a value, and starts the toast that shows them.
 * PopMessage gets the texts from TextsFor, makes the panel, writes its place in line into the
 * "counter" text and calls Moving, which adds PopBoxMoving to the rising part. That component
 * reads the counter back to work out its wait, and lowers the shared count when its rise ends. A
 * path that raises count and then drops the toast must lower it again, or later toasts wait too
 * long.
 */
#include "shell/dialogs/PopBox.h"

#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PopBoxMoving.h"
#include "shell/dialogs/ToastRowNames.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"

namespace {
// The model's gain and loss toasts come through this.
const StandInInstall kScreenSayToast([] {
    // GetInstance runs at each toast, not when the hook is installed, so the hook holds no
    // instance of its own.
    ScreenSay::toast = [](const std::string& code, const std::string& id, int64_t number) {
        PopBox::GetInstance()->PopMessage(code, id, number);
    };
});
}  // namespace

namespace {
std::string T(const std::string& id) { return LanguageUtil::get(id); }
const std::string k3 = "   ";
const std::string k4 = "    ";
// A puts three spaces before each of its two texts; B joins the texts directly and puts the second
// three spaces at the end.
std::string A(const std::string& x) { return k3 + T("chatId_435") + k3 + T(x); }
std::string B(const std::string& x) { return k3 + T("chatId_435") + T(x) + k3; }
}  // namespace

std::optional<PopBox::Texts> PopBox::TextsFor(const std::string& code, const std::string& id, int64_t number) {
    const std::string N = std::to_string(number);
    const std::string plusN = "+" + N;
    // S and Z differ only at zero: 0 gives "0" in S and "+0" in Z, while 5 gives "+5" and -5 gives
    // "-5" in both.
    const std::string S = number >= 1 ? plusN : N;
    const std::string Z = number >= 0 ? plusN : N;
    // Captions and values that come from a row: none when the row is missing.
    auto named = [](std::optional<std::string> name, auto make) -> std::optional<Texts> {
        if (!name) return std::nullopt;
        return make(*name);
    };
    // The number picks the wording as well as the value: 2 gives chatId_435 with "+2", while -2
    // gives chatId_497 with "-2", and 0 counts with the losses. The row's name goes into the
    // caption because the value holds the amount.
    auto gained = [&](const std::string& what, std::optional<std::string> name) {
        return named(std::move(name), [&](const std::string& n) {
            return Texts{k3 + T(number >= 1 ? "chatId_435" : "chatId_497") + T(what) + k3 + n, number >= 1 ? plusN : N};
        });
    };

    if (code == "1") return named(ToastRowNames::Sailor(id), [](const std::string& n) { return Texts{n, T("Tid_689")}; });
    if (code == "2") return named(ToastRowNames::Material(id), [&](const std::string& n) { return Texts{n, S}; });
    // id is printed as it is, with no row looked up. The wording tells a loss from a gain, so the
    // minus sign is dropped: -5 shows chatId_434 with "5".
    if (code == "3") {
        if (number >= 1) return Texts{id + k4 + T("chatId_433") + k3, plusN};
        return Texts{id + k4 + T("chatId_434") + k3, std::to_string(-number)};
    }
    if (code == "4") return Texts{T("Tid_872"), S};
    if (code == "5") return Texts{A("Tid_1105"), id};
    if (code == "7") return Texts{A("chatId_436"), id};
    if (code == "8") return Texts{A("chatId_700"), id};
    if (code == "9" || code == "18") {
        const std::string caption = k3 + T(code == "9" ? "Tid_815" : "Tid_1054") + k3;
        return named(ToastRowNames::Port(id), [&](const std::string& n) { return Texts{caption, n}; });
    }
    if (code == "10") return Texts{A("Tid_882"), id};
    // Below 1 the value is none, so "Text_2" keeps the resource's text instead of showing a zero
    // or a minus.
    if (code == "11") return Texts{A("Tid_883"), number >= 1 ? std::optional<std::string>(plusN) : std::nullopt};
    if (code == "12") return gained("Tid_926", ToastRowNames::Gem(id));
    if (code == "13") return gained("Tid_1067", ToastRowNames::Fish(id));
    if (code == "14") return named(ToastRowNames::Card(id), [](const std::string& n) { return Texts{B("Tid_1068"), n}; });
    if (code == "15") return named(ToastRowNames::Ship(id), [](const std::string& n) { return Texts{B("Tid_1069"), n}; });
    if (code == "16") return Texts{k3 + T("Tid_1070") + k3, plusN};
    if (code == "17")
        return named(ToastRowNames::SecretTreasure(id), [](const std::string& n) { return Texts{B("Tid_874"), n}; });
    if (code == "19") return Texts{"   获得属性   韧性", plusN};
    if (code == "20") return Texts{"   获得属性   力量", plusN};
    if (code == "21") return Texts{"   生命值  ", Z};
    if (code == "22")
        return named(ToastRowNames::SecretWeapon(id), [&](const std::string& n) { return Texts{"   获得秘器 " + n, plusN}; });
    if (code == "23")
        return named(ToastRowNames::RogueLikeCard(id, false), [](const std::string& n) { return Texts{B("Tid_1068"), n}; });
    if (code == "24")
        return named(ToastRowNames::RogueLikeCard(id, false), [](const std::string& n) { return Texts{"   升级卡牌   ", n}; });
    if (code == "25")
        return named(ToastRowNames::RogueLikeCard(id, true), [](const std::string& n) { return Texts{B("Tid_1068"), n}; });
    if (code == "26")
        return named(ToastRowNames::RogueLikeCard(id, true), [](const std::string& n) { return Texts{k3 + T("移除卡牌") + k3, n}; });
    if (code == "27") return Texts{"   卡牌试炼最大生命值  ", Z};
    if (code == "6093") return Texts{T("Tid_386"), S};
    if (code == "6701") return Texts{T("Tid_473"), S};
    if (code == "6702") return Texts{T("Tid_474"), S};
    // An empty Texts is not the same as none: PopMessage still makes the toast and writes neither
    // text.
    return Texts{};
}

void PopBox::PopMessage(const std::string& code, const std::string& id, int64_t number) {
    if (code == "6093" && number == 0) return;
    // Rows first: a toast that cannot be filled is not made, and the line does not move.
    std::optional<Texts> texts = TextsFor(code, id, number);
    if (!texts) return;

    eng::GameObject* toast = UIManager::PushUI(PanelPath);
    if (!toast) return;
    instance = toast;
    // Raised before the counter is written, so a toast alone in line reads 1 and waits 0 s; with
    // two others still counted the next reads 3 and waits 2 s.
    ++count;
    // Pushed only for its drawing order; off the stack at once.
    UIManager::PopUI();

    DecendantsBag bag = UIHelper::BuildDecendantsBag(toast, nullptr, false);
    DialogParts::SetText(bag, PanelPath, "counter", std::to_string(count));
    if (texts->caption) DialogParts::SetText(bag, PanelPath, "Text_1", *texts->caption);
    if (texts->value) DialogParts::SetText(bag, PanelPath, "Text_2", *texts->value);
    // Comes last because the component added here reads the counter text written above.
    Moving();
}

void PopBox::Moving() {
    eng::GameObject* toast = instance.get();
    if (!toast) return;
    eng::GameObject* mover = toast->FindChild("MoveObject");
    if (!mover) {
        // Nothing would rise, and the toast would hold its place in line for good.
        tLog::LogError("UI resource " + PanelPath + " has no part \"MoveObject\"; the toast is dropped", "");
        eng::Object::Destroy(toast);
        // PopMessage has already counted this toast, and without a PopBoxMoving nothing else would
        // give its place back.
        if (count > 0) --count;
        return;
    }
    mover->AddComponent<PopBoxMoving>();
}
