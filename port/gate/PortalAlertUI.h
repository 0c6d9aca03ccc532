#pragma once
// The gate's confirmation: the destination and its fee; yes pays, plays the crossing and moves
// the fleet into the destination port.
#include <string>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SecretTreasure;

class PortalAlertUI : public SingletonBase<PortalAlertUI> {
public:
    inline static const std::string PanelPath = "Port/TransmitDoor/portalAlert";
    inline static const std::string EffectPath = "Port/TransmitDoor/Ship_Transfer";

    SecretTreasure* item = nullptr;
    PortConf portconf;
    eng::Ref<eng::GameObject> PortalAlertGameObj;
    DecendantsBag PortalAlertUIBag;
    eng::Ref<eng::GameObject> TranEffect;

    static void InitPortalAlertUI(SecretTreasure* item, const PortConf& destination);
    void InitUI();
    // Pays and starts the crossing; refuses, with nothing spent, when money or data fall short.
    void TransmitEffect();
    // Moves the fleet to the destination's port: called once the crossing has played.
    static void Transmit(const PortConf& destination);
    void Back();
    void Refresh() {}
};
