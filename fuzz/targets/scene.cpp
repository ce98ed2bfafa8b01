// Scene and prefab files (docs/scene-files.md): object trees with their components' fields,
// built in a running engine with every component type, then destroyed.
#include <memory>
#include <nlohmann/json.hpp>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"
#include "fuzz_input.h"
#include "platform/log.h"

namespace {

lq::engine::Engine& engine() {
    static const std::unique_ptr<lq::engine::Engine> e = [] {
        lq::engine::EngineConfig config;
        config.realTime = false;
        auto made = std::make_unique<lq::engine::Engine>(config);
        lq::app::registerComponentTypes(made->registry());
        return made;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    lq::engine::Engine& e = engine();
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    // A scene file's "objects" array, or a prefab's one "object".
    const nlohmann::json objects =
        doc.is_object() && doc.contains("object") ? nlohmann::json::array({doc["object"]})
        : doc.is_object() && doc.contains("objects") ? doc["objects"]
                                                     : doc;
    const lq::engine::BuildResult built = lq::engine::buildObjects(e.world(), e.resources(), objects, "fuzz.scene");
    for (lq::ObjectId root : built.roots) e.world().destroyNow(root);
    return 0;
}
