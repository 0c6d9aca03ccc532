/*
 * Fills the ship picture panel from a copy of the model's row. SetData stores the row and InitUI
 * looks up the child objects and draws them, so InitUI called alone redraws the last model set.
 */
#include "fleet/shipyard/ShipDiagramUI.h"

#include "engine/ui/Graphic.h"
#include "fleet/shipyard/BaseShipUI.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(ShipDiagramUI);

void ShipDiagramUI::SetData(const ShipConf& ship) {
    data_ = ship;
    InitUI();
}

void ShipDiagramUI::InitUI() {
    eng::GameObject* root = gameObject();
    icon = root->FindDeep("icon");
    title_text = root->FindDeep("title_text");
    descTxt = root->FindDeep("descTxt");
    nameTxt = root->FindDeep("nameTxt");
    auto* atlas = root->GetComponentInChildren<CabinBodyIconManager>(true);
    if (!atlas) tLog::LogError("UI resource Port/ShipYard/ShipDiagram has no CabinBodyIconManager", "");
    // Without an icon, an image component or the atlas the picture is left as it is, and the texts
    // are still written.
    if (auto* img = icon ? icon->GetComponent<eng::Image>() : nullptr; img && atlas) img->SetSprite(atlas->Get(data_.id));
    BaseShipUI::SetText(title_text.get(), LanguageUtil::get("Tid_410"));
    BaseShipUI::SetText(descTxt.get(), LanguageUtil::get(data_.info));
    BaseShipUI::SetText(nameTxt.get(), LanguageUtil::get(data_.name));
}
