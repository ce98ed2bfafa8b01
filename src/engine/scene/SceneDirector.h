#pragma once
// The scene table and scene switching (see platform/scenes.h for the contract).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scenes.h"

namespace lq::engine {

class World;
class ResourceStore;

class SceneDirector {
public:
    SceneDirector(World& world, ResourceStore& resources, std::string scenesDir);
    ~SceneDirector();

    int numberOf(std::string_view name) const;  // -1 if not in the table
    const std::vector<std::string>& table() const { return table_; }

    void request(int number);
    std::shared_ptr<const SceneLoad> requestAsync(int number);
    // Loads at once (the program's first scene, tests); false and one log line on failure.
    bool loadNow(int number);
    bool loadNow(std::string_view name);
    // The end-of-frame point where a requested switch happens.
    void applyPendingLoad();

    int activeNumber() const { return active_; }
    std::string activeName() const;
    void addHook(LoadHook when, std::function<void()> hook);

private:
    class AsyncLoad;
    bool switchTo(int number);

    World& world_;
    ResourceStore& resources_;
    std::string dir_;
    std::vector<std::string> table_;
    int active_ = -1;
    int pending_ = -1;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    bool firstLoaded_ = false;
    std::vector<std::function<void()>> before_, after_;
};

}  // namespace lq::engine
