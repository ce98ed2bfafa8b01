// The free-hand palette's item list, from which the free-hand scene makes its buttons: every
// picture an item names loads, a locked item opens by a video or a price, every button
// picture drawn for the palette is on the list, and the scene offers the list as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "platform/drawing.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

nlohmann::json palette() {
    std::ifstream in(fs::path(LQ_SOURCE_DIR) / "content/freehand/palette.json");
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(PaletteList, EveryItemsPicturesLoadAndItsLockOpens) {
    engine::Engine engine;
    engine::installDrawing(engine);
    const nlohmann::json list = palette();
    ASSERT_FALSE(list.is_discarded());
    std::set<std::string> keys;
    for (const auto& item : list["items"]) {
        const std::string name = item["name"], path = item["path"], kind = item["kind"];
        SCOPED_TRACE(kind + " " + name);
        EXPECT_TRUE(keys.insert(path + name).second) << "two items share the unlock key";
        ASSERT_FALSE(item["pictures"].empty());
        for (const auto& picture : item["pictures"]) EXPECT_TRUE(Resources::load<Sprite>(picture.get<std::string>()));
        const nlohmann::json& lock = item["lock"];
        if (lock.is_null()) continue;
        EXPECT_TRUE(kind == "colour" || kind == "glitter" || kind == "pattern" || kind == "sticker")
            << "only brushes, patterns and stickers check a lock";
        EXPECT_EQ(item["pictures"][0], "Lacquer/" + path + name) << "the locked button shows its own picture";
        EXPECT_TRUE(lock == "video" || (lock.is_object() && lock["coins"].get<int>() > 0)) << lock.dump();
    }
    for (const char* group : {"tabs", "tools", "locks"})
        for (const auto& picture : list[group]) EXPECT_TRUE(Resources::load<Sprite>(picture.get<std::string>()));
}

TEST(PaletteList, HoldsEveryButtonDrawnForThePalette) {
    std::set<std::string> listed;
    const nlohmann::json list = palette();
    ASSERT_FALSE(list.is_discarded());
    for (const auto& item : list["items"]) listed.insert(item["pictures"][0].get<std::string>());
    for (const char* folder : {"FreeHand/Colors", "FreeHand/Glitter", "FreeHand/Patterns", "Stickers"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(LQ_SOURCE_DIR) / "content/art/Lacquer" / folder)) {
            const std::string button = "Lacquer/" + std::string(folder) + "/" + entry.path().stem().string();
            EXPECT_TRUE(listed.count(button)) << button << " is drawn but not offered";
        }
    }
}

// Every palette button under the free-hand scene, by unlock key: its lock flag and badge.
void collectButtons(const nlohmann::json& object, std::map<std::string, std::pair<bool, std::string>>& out) {
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        if (c["type"] != "Lacquer_UiButtonClicks" || !c["fields"].contains("isLock")) continue;
        const std::string badge = object["children"][0]["components"][0]["fields"].value("sprite", "");
        out[c["fields"]["path"].get<std::string>() + object["name"].get<std::string>()] = {
            c["fields"]["isLock"].get<bool>(), badge};
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) collectButtons(child, out);
}

// A scene edited by hand, or written from a stale list, offers items the list does not hold
// or opens an item the list sells.
TEST(PaletteList, TheFreeHandSceneOffersTheListWithItsLocks) {
    std::ifstream in(fs::path(LQ_SOURCE_DIR) / "content/scenes/Lacquer_06 FreeHand.scene");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    std::map<std::string, std::pair<bool, std::string>> buttons;
    for (const auto& object : scene["objects"]) collectButtons(object, buttons);
    std::map<std::string, std::pair<bool, std::string>> expected;
    const nlohmann::json list = palette();
    for (const auto& item : list["items"]) {
        const nlohmann::json& lock = item["lock"];
        expected[item["path"].get<std::string>() + item["name"].get<std::string>()] = {
            !lock.is_null(), lock.is_object() ? "Lacquer/FreeHand/Lock Coins" : "Lacquer/FreeHand/Lock Video"};
    }
    for (auto& [key, want] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(buttons.count(key)) << "not offered";
        EXPECT_EQ(buttons[key].first, want.first) << "lock flag";
        if (want.first) {
            EXPECT_EQ(buttons[key].second, want.second) << "badge";
        }
    }
    for (const auto& [key, _] : buttons) EXPECT_TRUE(expected.count(key)) << key << " is offered but not listed";
}

}  // namespace
}  // namespace lq::test
