#pragma once
// Whether an object carries a component of a type. Main thread only.
#include "platform/scene.h"

class hasComponent {
public:
    // True when `flag` has a component that is a T (derived types included); false for an
    // empty or destroyed object.
    template <class T>
    static bool HasComponent(lq::GameObject flag) {
        return flag.getComponent<T>() != nullptr;
    }
};
