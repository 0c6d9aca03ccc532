/*
 * Answers where a widget lives, whether it is active and which node a prefab link names. A
 * subclass calls RememberSource while reading its properties, and Where then prefers that text to
 * the object's current path, also in the errors ResolveLink logs.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/res/PropertyReader.h"

namespace eng {

RectTransform* UIBehaviour::rectTransform() const { return gameObject_ ? gameObject_->rectTransform() : nullptr; }

bool UIBehaviour::IsActive() const {
    return enabled() && alive() && gameObject_ && gameObject_->activeInHierarchy();
}

void UIBehaviour::RememberSource(PropertyReader& r) { source_ = r.context(); }

std::string UIBehaviour::Where() const {
    if (!source_.empty()) return source_;
    return (gameObject_ ? gameObject_->path() : std::string("(unattached)")) + " [" + TypeName() + "]";
}

// Walks one path part at a time from this object: "../Panel" steps to the parent, then to its
// child Panel. Going above the root or missing a child leaves cur null, which ends the walk and
// logs one error; an empty path returns null silently.
GameObject* UIBehaviour::ResolveLink(const char* property, const std::string& path) const {
    if (path.empty() || !gameObject_) return nullptr;
    GameObject* cur = gameObject_;
    for (std::string_view part : GameObject::SplitPath(path)) {
        if (part == ".") continue;
        if (part == "..") cur = cur->parent();
        else cur = cur->FindChild(part);
        if (!cur) break;
    }
    if (!cur) Log::Error(Where(), ": property \"", property, "\": no object at \"", path, "\"; left unset");
    return cur;
}

namespace detail {
bool ReadAnchor(PropertyReader& r, const char* key, TextAnchor& out) {
    return r.ReadEnum(key, out,
                      {{"upperLeft", TextAnchor::UpperLeft},
                       {"upperCenter", TextAnchor::UpperCenter},
                       {"upperRight", TextAnchor::UpperRight},
                       {"middleLeft", TextAnchor::MiddleLeft},
                       {"middleCenter", TextAnchor::MiddleCenter},
                       {"middleRight", TextAnchor::MiddleRight},
                       {"lowerLeft", TextAnchor::LowerLeft},
                       {"lowerCenter", TextAnchor::LowerCenter},
                       {"lowerRight", TextAnchor::LowerRight}});
}
}  // namespace detail

}  // namespace eng
