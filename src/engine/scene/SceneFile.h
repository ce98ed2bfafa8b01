#pragma once
// Scene and prefab files (docs/scene-files.md): JSON object trees with components and
// their fields by name, references to other objects of the same file, prefab instances.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace lq::engine {

class World;
class ResourceStore;

struct BuildResult {
    std::vector<ObjectId> roots;  // detached template trees, not yet active
    std::string error;            // "FILE: at PLACE: PROBLEM"; empty on success
    bool ok() const { return error.empty(); }
};

// Builds the objects listed in `objects` (a JSON array of object nodes). On any problem
// nothing stays built and `error` names the file and the place.
BuildResult buildObjects(World& world, ResourceStore& resources, const nlohmann::json& objects,
                         const std::string& file);

// Reads and parses a whole file; `key` is "objects" (scenes, an array) or "object" (prefabs).
BuildResult loadObjectFile(World& world, ResourceStore& resources, const std::string& path);

}  // namespace lq::engine
