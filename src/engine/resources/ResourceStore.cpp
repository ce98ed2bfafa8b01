/*
 * Finds resource files by trying each root folder in turn, loads them on first request and keeps
 * the result for later ones. Prefabs become object trees in the World through loadObjectFile(),
 * which calls prefetch() here and comes back to prefab() for nested prefabs, so both can run
 * inside an outer prefab() call. Other assets go through the loader registered for their type.
 * prefetch() runs those loaders on several threads, but the caches are touched only on the calling
 * thread.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"
#include "platform/log.h"

namespace lq::engine {

namespace fs = std::filesystem;

ResourceStore::ResourceStore(World& world, std::vector<std::string> roots) : world_(world), roots_(std::move(roots)) {}

// The templates live in the World, so the World must outlive this store.
ResourceStore::~ResourceStore() {
    for (auto& [path, id] : prefabs_) world_.destroyNow(id);
}

std::string ResourceStore::file(std::string_view path, std::string_view extension) const {
    const std::string tail = "/" + std::string(path) + std::string(extension);
    for (const std::string& root : roots_) {
        std::error_code ec;
        if (fs::exists(root + tail, ec)) return root + tail;
    }
    // Nothing matched: callers get a name that need not exist and must test it themselves. front()
    // needs at least one root.
    return roots_.front() + tail;
}

ObjectId ResourceStore::prefab(std::string_view path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end() && world_.object(it->second)) return it->second;
    lastError_.clear();
    const std::string name(path);
    // loading_ holds the chain of prefabs being built. If a contains b and b contains a, the chain
    // is [a, b] when a is asked for again, and refusing it here stops endless recursion.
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
        // A build that reported an error has already destroyed its roots; this loop removes those
        // of a file that built but does not have exactly one root.
        for (ObjectId r : built.roots) world_.destroyNow(r);
        return {};
    }
    prefabs_[name] = built.roots[0];
    return built.roots[0];
}

// Documents sit behind unique_ptr and are not erased, so the returned pointer stays good for the
// store's lifetime, across releaseUnused() too.
const nlohmann::json* ResourceStore::json(std::string_view path) {
    if (auto it = json_.find(path); it != json_.end()) return it->second.get();
    const std::string f = file(path, ".json");
    std::ifstream in(f, std::ios::binary);
    if (!in) {
        log::warning("Resources: no record at '" + std::string(path) + "'");
        return nullptr;
    }
    // The false turns exceptions off, so bad text gives a discarded value. Failures are not
    // cached: the next call reads the file again.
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
    // The final dot makes the whole name match, with whatever extension follows: 'icon' finds
    // icon.png but not icons.png.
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
    // Read ahead and failed: the loader has said why already.
    std::shared_ptr<void> made = unreadable_.erase(key) ? nullptr : loader->second.second(f);
    if (!made) {
        log::error("Resources: '" + std::string(path) + "' could not be read");
        return nullptr;
    }
    assets_[key] = made;
    return made;
}

// Templates go first, since an asset one of them held would still count as in use. A use count of
// 1 means only the cache holds the asset.
void ResourceStore::releaseUnused() {
    for (auto& [path, id] : prefabs_) world_.destroyNow(id);
    prefabs_.clear();
    // An asset may be held only by another one released here (a sprite's texture): again
    // until nothing more goes.
    while (std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// The extension includes its dot, because file() joins it to the path as it is.
void ResourceStore::registerLoader(std::type_index type, std::string extension, Resources::Loader load) {
    loaders_[type] = {std::move(extension), std::move(load)};
}

void ResourceStore::prefetchField(std::string field, std::type_index type) {
    prefetched_.insert_or_assign(std::move(field), type);
}

namespace {

struct Prefetch {
    std::pair<std::type_index, std::string> key;
    std::string file;
    const Resources::Loader* load = nullptr;
    std::shared_ptr<void> made;
};

// Visits only strings that are direct values of an object's key, at any depth: {"sprite": "a"}
// gives (sprite, a), while the strings in {"sprite": ["a", "b"]} are passed over.
template <class Visit>
void eachField(const nlohmann::json& node, const Visit& visit) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it->is_string()) visit(it.key(), it->get_ref<const std::string&>());
            else eachField(*it, visit);
        }
    } else if (node.is_array()) {
        for (const nlohmann::json& item : node) eachField(item, visit);
    }
}

// Each job on one of a few threads; a loader that throws leaves its asset to the build.
void runAll(std::vector<Prefetch>& jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // next++ hands each index to one thread, so no two write the same job and no lock is
        // needed.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].made = (*jobs[i].load)(jobs[i].file);
            } catch (const std::exception&) {
                // An exception leaving a thread's function would end the program. The null makes
                // prefetch() record the asset as unreadable.
                jobs[i].made = nullptr;
            }
        }
    };
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    // The caller works too, so one helper fewer than the threads wanted is enough: 3 jobs on 8
    // cores give min(2, 7, 7) = 2, and 20 jobs give 7. jobs must not be empty, or size() - 1 wraps
    // round.
    const std::size_t helpers = std::min<std::size_t>({jobs.size() - 1, cores - 1, 7});
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

}  // namespace

void ResourceStore::prefetch(const nlohmann::json& doc) {
#if defined(__EMSCRIPTEN__)
    (void)doc;
#else
    if (prefetched_.empty()) return;
    std::vector<Prefetch> jobs;
    std::set<std::pair<std::type_index, std::string>> seen;
    eachField(doc, [&](const std::string& field, const std::string& path) {
        const auto kind = prefetched_.find(field);
        if (kind == prefetched_.end() || path.empty()) return;
        auto key = std::make_pair(kind->second, path);
        // Skips what is loaded or already queued. A missing loader or file is passed over below,
        // leaving asset() to report it.
        if (assets_.count(key) || !seen.insert(key).second) return;
        const auto loader = loaders_.find(kind->second);
        if (loader == loaders_.end()) return;
        std::string f = file(path, loader->second.first);
        if (!fs::exists(f)) return;
        jobs.push_back({std::move(key), std::move(f), &loader->second.second, nullptr});
    });
    if (jobs.empty()) return;
    runAll(jobs);
    for (Prefetch& job : jobs) {
        if (job.made)
            assets_.emplace(std::move(job.key), std::move(job.made));
        else
            unreadable_.insert(std::move(job.key));
    }
#endif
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
