#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"
#include "platform/log.h"

namespace lq::engine {

namespace fs = std::filesystem;

ResourceStore::ResourceStore(World& world, std::vector<std::string> roots) : world_(world), roots_(std::move(roots)) {}

ResourceStore::~ResourceStore() {
    for (auto& [path, id] : prefabs_) world_.destroyNow(id);
}

std::string ResourceStore::file(std::string_view path, std::string_view extension) const {
    const std::string tail = "/" + std::string(path) + std::string(extension);
    for (const std::string& root : roots_) {
        std::error_code ec;
        if (fs::exists(root + tail, ec)) return root + tail;
    }
    return roots_.front() + tail;
}

ObjectId ResourceStore::prefab(std::string_view path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end() && world_.object(it->second)) return it->second;
    lastError_.clear();
    const std::string name(path);
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        lastError_ = "prefab '" + name + "' contains itself";
        log::error("Resources: " + lastError_);
        return {};
    }
    const std::string f = file(path, ".prefab");
    if (!fs::exists(f)) {
        lastError_ = "no file " + f;
        log::warning("Resources: no prefab at '" + name + "'");
        return {};
    }
    loading_.push_back(name);
    BuildResult built = loadObjectFile(world_, *this, f);
    loading_.pop_back();
    if (!built.ok() || built.roots.size() != 1) {
        lastError_ = built.error;
        log::error("Resources: " + built.error);
        for (ObjectId r : built.roots) world_.destroyNow(r);
        return {};
    }
    prefabs_[name] = built.roots[0];
    return built.roots[0];
}

const nlohmann::json* ResourceStore::json(std::string_view path) {
    if (auto it = json_.find(path); it != json_.end()) return it->second.get();
    const std::string f = file(path, ".json");
    std::ifstream in(f, std::ios::binary);
    if (!in) {
        log::warning("Resources: no record at '" + std::string(path) + "'");
        return nullptr;
    }
    auto doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(in, nullptr, false));
    if (doc->is_discarded()) {
        log::error("Resources: '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    return json_.emplace(std::string(path), std::move(doc)).first->second.get();
}

namespace {

bool existsIn(const std::string& root, std::string_view path) {
    const fs::path p = root + "/" + std::string(path);
    std::error_code ec;
    if (!fs::is_directory(p.parent_path(), ec)) return false;
    const std::string stem = p.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(p.parent_path(), ec))
        if (entry.path().filename().string().rfind(stem, 0) == 0) return true;
    return false;
}

}  // namespace

bool ResourceStore::exists(std::string_view path) const {
    return std::any_of(roots_.begin(), roots_.end(), [&](const std::string& root) { return existsIn(root, path); });
}

std::shared_ptr<void> ResourceStore::asset(std::string_view path, std::type_index type) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        log::error("Resources: no loader for the asset kind of '" + std::string(path) + "'");
        return nullptr;
    }
    const std::string f = file(path, loader->second.first);
    if (!fs::exists(f)) {
        log::warning("Resources: nothing at '" + std::string(path) + "'");
        return nullptr;
    }
    std::shared_ptr<void> made = loader->second.second(f);
    if (!made) {
        log::error("Resources: '" + std::string(path) + "' could not be read");
        return nullptr;
    }
    assets_[key] = made;
    return made;
}

void ResourceStore::releaseUnused() {
    for (auto& [path, id] : prefabs_) world_.destroyNow(id);
    prefabs_.clear();
    // An asset may be held only by another one released here (a sprite's texture): again
    // until nothing more goes.
    while (std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void ResourceStore::registerLoader(std::type_index type, std::string extension, Resources::Loader load) {
    loaders_[type] = {std::move(extension), std::move(load)};
}

}  // namespace lq::engine

namespace lq {

GameObject Resources::loadPrefab(std::string_view path) { return GameObject(engine::current().resources().prefab(path)); }
const nlohmann::json* Resources::loadJson(std::string_view path) { return engine::current().resources().json(path); }
bool Resources::exists(std::string_view path) { return engine::current().resources().exists(path); }
void Resources::registerLoader(std::type_index type, std::string extension, Loader load) {
    engine::current().resources().registerLoader(type, std::move(extension), std::move(load));
}
std::shared_ptr<void> Resources::loadAsset(std::string_view path, std::type_index type) {
    return engine::current().resources().asset(path, type);
}

}  // namespace lq
