#pragma once
// Base of the panel classes: one lazily made instance per class. The instance is shared-owned, so
// a handler of the old instance that is still running (a button that closes its own panel) keeps it
// alive until it returns, even though DestroyInstance has already let it go.
#include <memory>

#include "shell/ui/SingletonClearUtil.h"

template <class T>
class SingletonBase : public std::enable_shared_from_this<T> {
public:
    static std::shared_ptr<T> GetInstance() {
        if (!instance_) {
            instance_ = std::make_shared<T>();
            SingletonClearUtil::AddMumber(&SingletonBase<T>::DestroyInstance);
        }
        return instance_;
    }
    static void DestroyInstance() { instance_.reset(); }
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    SingletonBase() = default;

private:
    inline static std::shared_ptr<T> instance_;
};
