#pragma once
// The school of the current port and the research tree: the teacher, the teaching of the port's
// science, the tree in two tabs and a science's information. The four panels replace each other
// in a port; in the ship interior the tree sits on top of the interior's panels.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/ui/SingletonBase.h"

class SchoolMainUI : public SingletonBase<SchoolMainUI> {
public:
    inline static const std::string SchoolPath = "Port/School/schoolUI";
    inline static const std::string TeachPath = "Port/School/techUI";
    inline static const std::string TreePath = "Port/School/techTree";
    inline static const std::string InfoPath = "Port/School/techInfo";

    eng::Ref<eng::GameObject> ScholPanel;
    eng::Ref<eng::GameObject> TeachPanel;
    eng::Ref<eng::GameObject> TeachTreePanel;
    eng::Ref<eng::GameObject> TeachInfoPanel;

    static void InitShoolPanel();
    static void InitTeachPanel();
    static void InitTeachTreePanel();
    static void InitTeachInfoPanel(const JsonDataManager::Json& data);
    static void InitTeachTreeInShipBody();
    static void BackTeachTree();
};
