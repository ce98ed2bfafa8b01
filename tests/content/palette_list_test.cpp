// The free-hand palette's item list, from which the free-hand scene makes its buttons: every
// picture an item names loads, a locked item opens by a video or a price, and every button
// picture drawn for the palette is on the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace lq::test
