#pragma once
// A safe reference to a component, to keep across frames (fields, delayed targets).
//
// Contract
// - Holds the component's id and generation, never a pointer: once the component (or its
//   object) is destroyed, get() returns nullptr and the Ref reads as empty.
// - get() is valid until the current callback returns, like any look-up.
// - Main thread only.
#include "platform/scene.h"

namespace lq {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* component) : id_(component ? component->id() : ComponentId{}) {}

    T* get() const { return scene_detail::as<T>(scene_detail::resolve(id_)); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    ComponentId id() const { return id_; }
    static Ref fromId(ComponentId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

private:
    ComponentId id_;
};

}  // namespace lq
