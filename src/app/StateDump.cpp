/*
 * Builds the JSON picture of a running engine and writes JSON documents to disk. dumpState gathers
 * the clock, the active scene, both object spaces, the chosen preferences and the sounding voices.
 * The object trees come from a walk that starts at each root and descends through the children.
 * Writing is a separate step, so a caller passes the result of dumpState to writeJsonFile.
 */
#include "app/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "app/Prefs.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/draw/Drawing.h"
#include "engine/scene/SceneDirector.h"

namespace lq::app {

namespace {

using nlohmann::json;

// Calls itself for each child, so the output nests as the hierarchy does. `id` must name a live
// object, since `o` is used unchecked.
json objectTree(const engine::World& world, ObjectId id) {
    const engine::ObjectData* o = world.object(id);
    json components = json::array();
    for (ComponentId cid : o->components)
        if (const Component* c = world.resolve(cid)) components.push_back(std::string(c->typeName()));
    json children = json::array();
    for (ObjectId kid : o->children) children.push_back(objectTree(world, kid));
    json out = {{"name", o->name},
                {"activeSelf", o->activeSelf},
                {"activeInHierarchy", o->activeInHierarchy},
                {"components", std::move(components)},
                {"children", std::move(children)}};
    // The key is left out for an object without a screen rectangle, so readers must not count on
    // it.
    if (const std::optional<Transform::Rect> r = engine::screenRect(GameObject(id)))
        out["screenRect"] = {r->x, r->y, r->width, r->height};
    return out;
}

json trees(const engine::World& world, engine::Space space) {
    json out = json::array();
    for (ObjectId root : world.roots(space)) out.push_back(objectTree(world, root));
    return out;
}

json prefs(const std::vector<std::string>& keys) {
    json out = json::object();
    // A key with no saved value is left out rather than written as null. The visit keeps the kind:
    // an int stays a whole number and a string stays quoted.
    for (const std::string& key : keys)
        if (auto value = readSaved(key)) std::visit([&](const auto& v) { out[key] = v; }, *value);
    return out;
}

json sounds() {
    json out = json::array();
    const engine::AudioMixer* mixer = engine::AudioMixer::current();
    // No mixer gives an empty list, the same as silence.
    if (!mixer) return out;
    for (const auto& v : mixer->voices())
        out.push_back({{"clip", v.clip}, {"position", v.position}, {"gain", v.gain}, {"loop", v.loop}});
    return out;
}

}  // namespace

json dumpState(engine::Engine& engine, const std::vector<std::string>& prefKeys) {
    return {{"frame", engine.clock().frameCount},
            {"time", engine.clock().time},
            {"scene", engine.scenes().activeName()},
            {"objects", trees(engine.world(), engine::Space::Scene)},
            {"survivors", trees(engine.world(), engine::Space::Persistent)},
            {"prefs", prefs(prefKeys)},
            {"sounds", sounds()}};
}

bool writeJsonFile(const std::filesystem::path& path, const json& doc, std::string& error) {
    std::error_code ec;
    // A bare file name has no parent to create. A failure here is only remembered: opening the
    // file decides, and `ec` then adds the cause to the message.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    out.close();
    // Tested after close(), so a failed open, a failed write and a failed final flush all end up
    // here.
    if (!out) {
        error = path.string() + ": cannot be written" + (ec ? " (" + ec.message() + ")" : "");
        return false;
    }
    return true;
}

}  // namespace lq::app
