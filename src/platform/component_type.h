#pragma once
// The registration table of a component class: the fields a scene file may set and the
// handlers that messages, buttons, animation events and delayed calls may run by name.
//
// Every component class declares, once, in its .cpp:
//
//     void Lacquer_Foo::describe(lq::TypeBuilder<Lacquer_Foo>& t) {
//         t.field("speed", &Lacquer_Foo::speed)
//          .field("target", &Lacquer_Foo::target)
//          .handler("ClickNail", &Lacquer_Foo::ClickNail);   // void(const std::string&)
//     }
//
// and the program registers every class in one place (src/app/component_types.cpp).
//
// Contract
// - Field types: bool, int, float, double, std::string, Vec2, Vec3, Color, enums (as
//   integers), GameObject, Transform, Ref<T>, std::vector of any of these, and any type with
//   a FieldCodec specialisation (assets add theirs in their own headers).
// - Handler signatures: void(), or void(A) with A one of std::string (by value or const&),
//   int, float, bool, GameObject, std::shared_ptr<AudioClip> — the alternatives of Arg.
//   A call whose argument kind does not match logs one line and runs nothing.
// - Copying a component (instantiate) copies its registered fields only, remapping object
//   and component references that point into the copied tree.
// - Tables are built once at registration; look-ups by name allocate nothing.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ref.h"
#include "platform/scene.h"

namespace lq {

// Resolves what a field refers to while a file is read; implemented by the loader.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Reads {"ref": "id"} (and an optional "type") against the objects of the file.
    virtual GameObject object(const nlohmann::json& value) = 0;
    virtual Component* component(const nlohmann::json& value, bool (*matches)(Component*)) = 0;
    // Records a problem at the current place of the file; loading then fails whole.
    virtual void fail(std::string_view message) = 0;
};

// Maps references into a copied tree onto the copy; others map to themselves.
class ObjectRemap {
public:
    virtual ~ObjectRemap() = default;
    virtual ObjectId map(ObjectId id) const = 0;
    virtual ComponentId map(ComponentId id) const = 0;
};

// Specialise for a new field type: read from JSON and remap references (default: none).
template <class T, class Enable = void> struct FieldCodec;

namespace codec_detail {
void readBool(const nlohmann::json& j, bool& out, FieldContext& ctx);
void readInt(const nlohmann::json& j, long long& out, FieldContext& ctx);
void readFloat(const nlohmann::json& j, double& out, FieldContext& ctx);
void readString(const nlohmann::json& j, std::string& out, FieldContext& ctx);
void readFloats(const nlohmann::json& j, float* out, int count, FieldContext& ctx);
size_t arraySize(const nlohmann::json& j, FieldContext& ctx);
const nlohmann::json& arrayItem(const nlohmann::json& j, size_t i);
}  // namespace codec_detail

template <> struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, bool& v, FieldContext& c) { codec_detail::readBool(j, v, c); }
    static void remap(bool&, const ObjectRemap&) {}
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(const nlohmann::json& j, T& v, FieldContext& c) {
        long long x = v;
        codec_detail::readInt(j, x, c);
        v = static_cast<T>(x);
    }
    static void remap(T&, const ObjectRemap&) {}
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void read(const nlohmann::json& j, T& v, FieldContext& c) {
        long long x = static_cast<long long>(v);
        codec_detail::readInt(j, x, c);
        v = static_cast<T>(x);
    }
    static void remap(T&, const ObjectRemap&) {}
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(const nlohmann::json& j, T& v, FieldContext& c) {
        double x = v;
        codec_detail::readFloat(j, x, c);
        v = static_cast<T>(x);
    }
    static void remap(T&, const ObjectRemap&) {}
};
template <> struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, std::string& v, FieldContext& c) {
        codec_detail::readString(j, v, c);
    }
    static void remap(std::string&, const ObjectRemap&) {}
};
template <> struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, Vec2& v, FieldContext& c) { codec_detail::readFloats(j, &v.x, 2, c); }
    static void remap(Vec2&, const ObjectRemap&) {}
};
template <> struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, Vec3& v, FieldContext& c) { codec_detail::readFloats(j, &v.x, 3, c); }
    static void remap(Vec3&, const ObjectRemap&) {}
};
template <> struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, Color& v, FieldContext& c) { codec_detail::readFloats(j, &v.r, 4, c); }
    static void remap(Color&, const ObjectRemap&) {}
};
template <> struct FieldCodec<GameObject> {
    static void read(const nlohmann::json& j, GameObject& v, FieldContext& c) { v = c.object(j); }
    static void remap(GameObject& v, const ObjectRemap& m) { v = GameObject(m.map(v.id())); }
};
template <> struct FieldCodec<Transform> {
    static void read(const nlohmann::json& j, Transform& v, FieldContext& c) { v = c.object(j).transform(); }
    static void remap(Transform& v, const ObjectRemap& m) { v = Transform(m.map(v.gameObject().id())); }
};
template <class T> struct FieldCodec<Ref<T>> {
    static void read(const nlohmann::json& j, Ref<T>& v, FieldContext& c) {
        v = Ref<T>(dynamic_cast<T*>(c.component(j, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; })));
    }
    static void remap(Ref<T>& v, const ObjectRemap& m) { v = Ref<T>::fromId(m.map(v.id())); }
};
template <class T> struct FieldCodec<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& v, FieldContext& c) {
        const size_t n = codec_detail::arraySize(j, c);
        v.assign(n, T{});
        for (size_t i = 0; i < n; ++i) FieldCodec<T>::read(codec_detail::arrayItem(j, i), v[i], c);
    }
    static void remap(std::vector<T>& v, const ObjectRemap& m) {
        for (T& x : v) FieldCodec<T>::remap(x, m);
    }
};

enum class ArgKind { None, String, Int, Float, Bool, Object, AudioClip };

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    std::function<void(const Component& from, Component& to, const ObjectRemap&)> copy;
};

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

// One registered component class.
class TypeInfo {
public:
    std::string name;
    const std::type_info* type = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* findField(std::string_view name) const;
    const HandlerInfo* findHandler(std::string_view name) const;
    // Builds the name indexes; called once when registration is complete.
    void seal();

private:
    struct Index;
    std::shared_ptr<const Index> index_;
};

template <class A> constexpr ArgKind argKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, GameObject>) return ArgKind::Object;
    else if constexpr (std::is_same_v<D, std::shared_ptr<AudioClip>>) return ArgKind::AudioClip;
    else static_assert(sizeof(A) == 0, "handler argument must be an Arg alternative");
}

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Takes over the fields and handlers of a registered-style base class.
    template <class B> TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        TypeInfo baseInfo;
        TypeBuilder<B> b(baseInfo);
        B::describe(b);
        for (auto& f : baseInfo.fields) info_.fields.push_back(std::move(f));
        for (auto& h : baseInfo.handlers) info_.handlers.push_back(std::move(h));
        return *this;
    }

    template <class F, class C> TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            {name,
             [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                 FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
             },
             [member](const Component& from, Component& to, const ObjectRemap& remap) {
                 F value = static_cast<const T&>(from).*member;
                 FieldCodec<F>::remap(value, remap);
                 static_cast<T&>(to).*member = std::move(value);
             }});
        return *this;
    }

    template <class C> TypeBuilder& handler(const char* name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.handlers.push_back({name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class C, class A> TypeBuilder& handler(const char* name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using D = std::decay_t<A>;
        info_.handlers.push_back({name, argKindOf<A>(), [fn](Component& c, const Arg& arg) {
                                      (static_cast<T&>(c).*fn)(std::get<D>(arg));
                                  }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// Runs `handler` on `component` with `arg`, checking the argument kind; false (and one
// log line) on a mismatch. Used by messages, buttons, animation events and delayed calls.
bool callHandler(Component& component, const HandlerInfo& handler, const Arg& arg);

}  // namespace lq
