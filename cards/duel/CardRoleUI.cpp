/*
 * Pages through a fixed list of pictures in one panel. InitCareExplainUI opens the panel and fills
 * the singleton, the arrow buttons move currentPage, and PageView redraws from it. When the panel
 * goes, its callback destroys the singleton.
 */
#include "cards/duel/CardRoleUI.h"

#include "engine/ui/RawImage.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

void CardRoleUI::InitCareExplainUI() {
    eng::GameObject* p = UIManager::PushUI(PanelPath, [] { DestroyInstance(); });
    if (!p) return;
    std::shared_ptr<CardRoleUI> ui = GetInstance();
    ui->UIObj = p;
    ui->UIObjBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    ui->imageList = {"lingjuepai1", "lingjuepai2"};
    ui->currentPage = 0;
    ui->PageView();
    DialogParts::OnClick(ui->UIObjBag, PanelPath, "btn_2", [] {
        if (HasInstance()) GetInstance()->NextPage();
    });
    DialogParts::OnClick(ui->UIObjBag, PanelPath, "btn_1", [] {
        if (HasInstance()) GetInstance()->TopPage();
    });
    DialogParts::OnClick(ui->UIObjBag, PanelPath, "backBtn", [] {
        if (HasInstance()) GetInstance()->DestroyPanel();
    });
}

void CardRoleUI::PageView() {
    // Pages count from 0 with one picture each: of the two pictures, page 0 shows btn_2 alone and
    // page 1 btn_1 alone.
    pageList = PagedList<std::string>(imageList, currentPage, 1);
    DialogParts::SetActive(UIObjBag, PanelPath, "btn_2", pageList.HasNextPage());
    DialogParts::SetActive(UIObjBag, PanelPath, "btn_1", pageList.HasPreviousPage());
    if (eng::GameObject* pic = DialogParts::Find(UIObjBag, PanelPath, "Image_pic"))
        if (auto* raw = pic->GetComponent<eng::RawImage>(); raw && !pageList.empty()) raw->SetTexture("Texture/" + pageList.front());
}

void CardRoleUI::NextPage() {
    // With two pictures, page 1 is the last and a further call changes nothing.
    if (currentPage + 1 >= static_cast<int>(imageList.size())) return;
    ++currentPage;
    PageView();
}

// Goes back a single page, not to the first, and stays put on page 0.
void CardRoleUI::TopPage() {
    if (currentPage <= 0) return;
    --currentPage;
    PageView();
}

void CardRoleUI::DestroyPanel() {
    if (eng::GameObject* p = UIObj.get()) UIManager::PopSpecifiedUI(p);
}
