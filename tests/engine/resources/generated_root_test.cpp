/*
 * Checks that resource lookup falls through to a second root of generated files once the content
 * folder has been tried. Each test builds both roots as temporary folders, points an engine at
 * them, writes pictures or JSON and then asks Resources for them by path without extension.
 * Pictures differ only in size, so the sprite's rect tells which root answered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "engine/temp_dir.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/rect.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

namespace fs = std::filesystem;

// Hand-made content and a generated root side by side, each holding pictures by size.
struct TwoRoots {
    TwoRoots() : engine(config(content, generated)) { engine::installDrawing(engine); }
    static engine::EngineConfig config(const TempDir& content, const TempDir& generated) {
        // Static because it runs in the initializer list before engine exists. It reads the two
        // folders, so they must stay declared ahead of engine; that order also keeps them on disk
        // until the engine is destroyed.
        engine::EngineConfig c;
        c.contentDir = content.path().string();
        c.generatedDir = generated.path().string();
        return c;
    }
    static void picture(const fs::path& file, int width, int height) {
        fs::create_directories(file.parent_path());
        const std::vector<std::uint8_t> png = encodePng(Texture2D(width, height));
        writeFile(file, std::string(png.begin(), png.end()));
    }
    // Hand-made files sit in a resources subfolder, while baked ones lie directly under their
    // root.
    fs::path hand(const std::string& file) const { return content.path() / "resources" / file; }
    fs::path baked(const std::string& file) const { return generated.path() / file; }

    TempDir content, generated;
    engine::Engine engine;
};

TEST(GeneratedRoot, IsSearchedAfterTheContentResources) {
    TwoRoots f;
    TwoRoots::picture(f.baked("Art/only baked.png"), 5, 4);
    TwoRoots::picture(f.baked("Art/both.png"), 5, 4);
    TwoRoots::picture(f.hand("Art/both.png"), 3, 2);
    writeFile(f.baked("Art/settings.json"), R"({"from": "generated"})");

    auto baked = Resources::load<Sprite>("Art/only baked");
    ASSERT_TRUE(baked);
    EXPECT_EQ(baked->rect(), (RectI{0, 0, 5, 4}));
    auto both = Resources::load<Sprite>("Art/both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->rect(), (RectI{0, 0, 3, 2}));  // a hand-made picture overrides a baked one
    EXPECT_TRUE(Resources::exists("Art/only baked"));
    const nlohmann::json* settings = Resources::loadJson("Art/settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->at("from"), "generated");
}

TEST(GeneratedRoot, APathInNeitherRootLogsOneLine) {
    TwoRoots f;
    log::Capture capture;
    EXPECT_FALSE(Resources::load<Sprite>("Art/none"));
    EXPECT_FALSE(Resources::exists("Art/none"));
    // The failed load and the failed exists check share this single line.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Resources: nothing at 'Art/none'"));
}

}  // namespace
}  // namespace lq::test
