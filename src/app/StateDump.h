#pragma once
// The state dump of the headless runner (docs/scripts.md, "dump").
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace lq::engine {
class Engine;
}

namespace lq::app {

// frame, game time, active scene, the scene's objects and the surviving ones as trees
// (name, own and hierarchy active flags, component type names, children), and the saved
// preferences under `prefKeys` with their values in the kind they were saved with.
nlohmann::json dumpState(engine::Engine& engine, const std::vector<std::string>& prefKeys);

// Writes `doc` to `path`, creating missing folders. False with `error` naming the file.
bool writeJsonFile(const std::filesystem::path& path, const nlohmann::json& doc, std::string& error);

}  // namespace lq::app
