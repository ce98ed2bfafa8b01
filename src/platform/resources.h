#pragma once
// Resources: assets loaded by path ("Lacquer/03 Level/01 puppy",
// "Configurations/SDKConfiguration") from content/resources/.
//
// Contract
// - A path is looked up in content/resources/ first, then in what the build generated
//   (baked art, synthesised sounds; docs/content-build.md): a hand-made file wins.
// - Main thread only. Results are cached: loading a path twice gives the same asset.
// - A missing or broken asset returns empty (null handle / nullptr) and logs one line
//   naming the path; the caller decides the fallback.
// - A prefab is a template object tree, never active in a scene: copy it with
//   GameObject::instantiate. Settings records are JSON documents.
// - Other asset kinds (sprites, textures, audio clips) register a loader for their type;
//   load<T> finds a file by path plus that loader's extension.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/scene.h"

namespace lq {

class Resources {
public:
    static GameObject loadPrefab(std::string_view path);       // "<path>.prefab"
    static const nlohmann::json* loadJson(std::string_view path);  // "<path>.json"
    static bool exists(std::string_view path);  // any file "<path>.*" under resources

    template <class T> static std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadAsset(path, typeid(T)));
    }

    // For asset kinds: `load` reads the file at an absolute path, null on failure.
    using Loader = std::function<std::shared_ptr<void>(const std::string& file)>;
    static void registerLoader(std::type_index type, std::string extension, Loader load);

private:
    static std::shared_ptr<void> loadAsset(std::string_view path, std::type_index type);
};

}  // namespace lq
