// The platform's registration table: name indexes, argument checks and field readers.
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/component_type.h"
#include "platform/log.h"

namespace lq {

// Maps a name to its position in fields or handlers, not to a pointer, so seal() has to run again
// after either list changes.
struct TypeInfo::Index {
    std::unordered_map<std::string_view, size_t> fields;
    std::unordered_map<std::string_view, size_t> handlers;
};

// Builds a fresh index and swaps it in at the end. It must run before findField or findHandler,
// which read index_ without a null check.
void TypeInfo::seal() {
    auto index = std::make_shared<Index>();
    // Later entries win, so a derived class can redeclare a base handler.
    for (size_t i = 0; i < fields.size(); ++i) index->fields[fields[i].name] = i;
    // With the same name at positions 0 and 3, the assignment at 3 overwrites the first, so
    // lookups give handlers[3].
    for (size_t i = 0; i < handlers.size(); ++i) index->handlers[handlers[i].name] = i;
    index_ = std::move(index);
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    auto it = index_->fields.find(name);
    return it == index_->fields.end() ? nullptr : &fields[it->second];
}

// The pointer returned points into handlers and holds only while that list is unchanged; an
// unknown name gives null.
const HandlerInfo* TypeInfo::findHandler(std::string_view name) const {
    auto it = index_->handlers.find(name);
    return it == index_->handlers.end() ? nullptr : &handlers[it->second];
}

namespace {

ArgKind kindOf(const Arg& arg) {
    // The order must match the alternatives of Arg, since arg.index() picks the entry directly.
    static constexpr ArgKind kinds[] = {ArgKind::None, ArgKind::String, ArgKind::Int, ArgKind::Float,
                                        ArgKind::Bool, ArgKind::Object, ArgKind::AudioClip};
    return kinds[arg.index()];
}

const char* kindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::String: return "a string";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Object: return "an object";
        case ArgKind::AudioClip: return "an audio clip";
    }
    return "?";
}

}  // namespace

// Kinds must match exactly, with no conversion: an int sent to a handler that takes a float is
// logged and refused. True means the handler was entered, even if it then threw a std::exception,
// which is logged here.
bool callHandler(Component& component, const HandlerInfo& handler, const Arg& arg) {
    if (kindOf(arg) != handler.arg) {
        log::error(std::string(component.typeName()) + "." + handler.name + " takes " + kindName(handler.arg) +
                   ", called with " + kindName(kindOf(arg)));
        return false;
    }
    try {
        handler.call(component, arg);
    } catch (const std::exception& e) {
        log::error(std::string(component.typeName()) + "." + handler.name + " threw: " + e.what());
    }
    return true;
}

namespace codec_detail {

// Integers count as true unless zero, so 2 reads as true, while 1.0 is refused as a floating-point
// number. On failure out keeps its old value.
void readBool(const nlohmann::json& j, bool& out, FieldContext& ctx) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<long long>() != 0;
    else ctx.fail("expected true or false");
}

// A number written as 3.0 is not an integer to the JSON library and fails here; true reads as 1.
void readInt(const nlohmann::json& j, long long& out, FieldContext& ctx) {
    if (j.is_number_integer()) out = j.get<long long>();
    else if (j.is_boolean()) out = j.get<bool>() ? 1 : 0;
    else ctx.fail("expected an integer");
}

// Accepts integers as well, so 3 reads as 3.0.
void readFloat(const nlohmann::json& j, double& out, FieldContext& ctx) {
    if (j.is_number()) out = j.get<double>();
    else ctx.fail("expected a number");
}

void readString(const nlohmann::json& j, std::string& out, FieldContext& ctx) {
    if (j.is_string()) out = j.get<std::string>();
    else ctx.fail("expected a string");
}

// The length must equal count. Elements are written as they are checked, so [1, 2, "x"] with count
// 3 fills out[0] and out[1] before failing.
void readFloats(const nlohmann::json& j, float* out, int count, FieldContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != count) {
        ctx.fail("expected an array of " + std::to_string(count) + " numbers");
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            ctx.fail("expected an array of " + std::to_string(count) + " numbers");
            return;
        }
        out[i] = j[i].get<float>();
    }
}

size_t arraySize(const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.fail("expected an array");
        // Zero after the failure lets a loop over the items end at once.
        return 0;
    }
    return j.size();
}

// i must be below arraySize(j); the index is not checked, and the reference lives as long as j.
const nlohmann::json& arrayItem(const nlohmann::json& j, size_t i) { return j[i]; }

}  // namespace codec_detail
}  // namespace lq
