#pragma once
// Assets by path under content/resources/, loaded once and cached. A path is looked up in
// each root in order (the hand-made content first, then what the build generated), and the
// first root holding the file wins.
//
// releaseUnused() (the scene director calls it between scenes) drops every prefab template
// and every asset nothing else holds: a session that plays level after level keeps only
// what its current scene uses. A scene file copies its prefabs, so no scene refers to a
// template; a handle to one kept across scenes reads empty, and loading it again rebuilds it.
//
// prefetch(doc) (the scene and prefab files' loader calls it before building) reads, on
// several threads at once, the assets that the fields registered with prefetchField() name
// anywhere in `doc` ("sprite": a picture). The build then finds them loaded. Loaders of such
// kinds must be safe to run on any thread. An asset that fails is reported when the build
// asks for it, with the lines it would have had then (not twice). Without threads (the
// browser) nothing is read ahead.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/resources.h"

namespace lq::engine {

class World;

class ResourceStore {
public:
    // `roots`: folders searched in this order; at least one.
    ResourceStore(World& world, std::vector<std::string> roots);
    ~ResourceStore();

    // A template tree (never active); null id and one log line if missing or broken.
    ObjectId prefab(std::string_view path);
    const nlohmann::json* json(std::string_view path);
    bool exists(std::string_view path) const;
    std::shared_ptr<void> asset(std::string_view path, std::type_index type);
    void registerLoader(std::type_index type, std::string extension, Resources::Loader load);
    void prefetchField(std::string field, std::type_index type);
    void prefetch(const nlohmann::json& doc);
    void releaseUnused();
    // The problem behind the last failed load, for callers that report it in context.
    const std::string& lastError() const { return lastError_; }

private:
    // The file in the first root that has it; the first root's name when none does.
    std::string file(std::string_view path, std::string_view extension) const;

    World& world_;
    std::vector<std::string> roots_;
    std::string lastError_;
    std::map<std::string, ObjectId, std::less<>> prefabs_;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
    std::map<std::type_index, std::pair<std::string, Resources::Loader>> loaders_;
    std::map<std::string, std::type_index, std::less<>> prefetched_;  // field -> asset kind
    std::set<std::pair<std::type_index, std::string>> unreadable_;    // failed when read ahead
    std::vector<std::string> loading_;  // prefab paths being built, to refuse cycles
};

}  // namespace lq::engine
