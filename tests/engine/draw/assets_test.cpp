/*
 * Loads pictures, their settings files and prefabs from a content folder written by the test
 * itself, and checks what the drawing components receive. The fixture writes the files before the
 * engine is built on that folder, then registers the component types and the drawing system that
 * the prefabs depend on. Sprites and textures are shared by path, so many checks compare pointers
 * and not contents. Faulty input is included on purpose: a bad picture, bad settings or a bad
 * field must each be logged and cost no more than the part it belongs to.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "engine/temp_dir.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/rect.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

// Content made in the test: one PNG and prefabs that name it.
struct AssetFixture {
    // Members are built in the order they are declared, so the folder exists before config fills
    // it and the engine reads it. On destruction the engine goes first, while its files are still
    // there.
    AssetFixture() : engine(config(dir)) {
        app::registerComponentTypes(engine.registry());
        engine::installDrawing(engine);
    }
    static engine::EngineConfig config(const TempDir& dir) {
        const std::filesystem::path art = dir.path() / "resources" / "Art";
        std::filesystem::create_directories(art);
        std::filesystem::create_directories(dir.path() / "scenes");
        // Width and height differ so that a swap of the two would show, and a single red pixel at
        // the lower left lets a test check which corner is pixel (0, 0).
        Texture2D t(3, 2);
        t.setPixel(0, 0, {1, 0, 0, 1});
        const std::vector<std::uint8_t> png = encodePng(t);
        // Built from the byte range and not from a C string, since PNG data contains zero bytes
        // that would cut it short.
        writeFile(art / "dot.png", std::string(png.begin(), png.end()));
        writeFile(art / "broken.png", "not a png");
        writeFile(art / "tip.png", std::string(png.begin(), png.end()));
        writeFile(art / "tip.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 50})");
        writeFile(art / "odd.png", std::string(png.begin(), png.end()));
        // A pivot needs two numbers; one makes the settings invalid while the picture beside them
        // is good.
        writeFile(art / "odd.sprite.json", R"({"pivot": [0.5]})");
        writeFile(art / "Card.prefab", R"({"object": {"name": "Card", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Art/dot", "sortingOrder": 3}},
            {"type": "RawImage", "fields": {"texture": "Art/dot"}},
            {"type": "Image", "fields": {"sprite": null}}]}})");
        // The second child names a file that is not a PNG, and the first and last name the same
        // picture, so one prefab covers failure, sharing and a settings file.
        writeFile(art / "Row.prefab", R"({"object": {"name": "Row", "children": [
            {"name": "a", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/dot"}}]},
            {"name": "b", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/broken"}}]},
            {"name": "c", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/tip"}}]},
            {"name": "d", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/dot"}}]}]}})");
        // A number stands where a path or null is expected, which makes the whole prefab fail to
        // load.
        writeFile(art / "Bad.prefab", R"({"object": {"name": "Bad", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": 5}}]}})");
        engine::EngineConfig c;
        c.contentDir = dir.path().string();
        return c;
    }
    TempDir dir;
    engine::Engine engine;
};

TEST(DrawingAssets, SpritesLoadFromPngsAsWholePictures) {
    AssetFixture f;
    std::shared_ptr<Sprite> dot = Resources::load<Sprite>("Art/dot");
    ASSERT_TRUE(dot);
    // With no settings file, the sprite covers the full 3 x 2 picture, has its pivot in the middle
    // and 100 pixels a unit.
    EXPECT_EQ(dot->rect(), (RectI{0, 0, 3, 2}));
    EXPECT_EQ(dot->pivot().x, 0.5f);
    EXPECT_EQ(dot->pivot().y, 0.5f);
    EXPECT_EQ(dot->pixelsPerUnit(), 100);
    EXPECT_EQ(dot->texture()->getPixel(0, 0).r, 1.0f);
    EXPECT_EQ(Resources::load<Sprite>("Art/dot"), dot);  // cached
    EXPECT_EQ(Resources::load<Texture2D>("Art/dot")->width(), 3);

    log::Capture quiet;
    // A missing file and an undecodable one both give null; the log is checked for the second.
    EXPECT_FALSE(Resources::load<Sprite>("Art/none"));
    EXPECT_FALSE(Resources::load<Sprite>("Art/broken"));
    EXPECT_TRUE(quiet.contains("Art/broken"));
}

TEST(DrawingAssets, SettingsBesideAPictureGiveItsPivotAndScale) {
    AssetFixture f;
    const std::shared_ptr<Sprite> tip = Resources::load<Sprite>("Art/tip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->pivot().x, 0.5f);
    EXPECT_EQ(tip->pivot().y, 0.0f);
    EXPECT_EQ(tip->pixelsPerUnit(), 50);

    log::Capture log;
    const std::shared_ptr<Sprite> odd = Resources::load<Sprite>("Art/odd");
    ASSERT_TRUE(odd) << "broken settings keep the picture";
    // Invalid settings fall back to the defaults as a whole, pivot in the middle and 100 pixels a
    // unit, and the log names the settings file and not the picture.
    EXPECT_EQ(odd->pivot().y, 0.5f);
    EXPECT_EQ(odd->pixelsPerUnit(), 100);
    EXPECT_TRUE(log.contains("odd.sprite.json"));
}

TEST(DrawingAssets, SceneFieldsNameAssetsByPath) {
    AssetFixture f;
    GameObject card = Resources::loadPrefab("Art/Card");
    ASSERT_TRUE(card);
    auto* renderer = card.getComponent<SpriteRenderer>();
    // Equal pointers show that the field was filled from the same cache that Resources::load uses,
    // not with a second copy of the picture.
    EXPECT_EQ(renderer->sprite, Resources::load<Sprite>("Art/dot"));
    EXPECT_EQ(renderer->sortingOrder, 3);
    EXPECT_EQ(card.getComponent<RawImage>()->texture, Resources::load<Texture2D>("Art/dot"));
    // An explicit null in the prefab is valid and leaves the field empty, unlike the number in
    // Bad.
    EXPECT_FALSE(card.getComponent<Image>()->sprite);
    // Copies share the asset.
    GameObject copy = GameObject::instantiate(card);
    EXPECT_EQ(copy.getComponent<SpriteRenderer>()->sprite, renderer->sprite);

    log::Capture quiet;
    EXPECT_FALSE(Resources::loadPrefab("Art/Bad"));
    EXPECT_TRUE(quiet.contains("expected a resource path or null"));
}

// A file's pictures are read ahead, on several threads: the objects get what loading each
// when asked for gives, and a broken one says so once, when its object asks for it.
TEST(DrawingAssets, AFilesPicturesAreReadAheadAndABrokenOneReportedOnce) {
    AssetFixture f;
    log::Capture capture;
    const GameObject row = Resources::loadPrefab("Art/Row");
    ASSERT_TRUE(row);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < row.transform().childCount(); ++i)
        sprites.push_back(row.transform().child(i).gameObject().getComponent<SpriteRenderer>()->sprite);
    ASSERT_TRUE(sprites[0] && sprites[2]);
    // The broken picture empties only its own field; the prefab and the other three children still
    // load.
    EXPECT_FALSE(sprites[1]);
    EXPECT_EQ(sprites[0], sprites[3]);
    EXPECT_EQ(sprites[0], Resources::load<Sprite>("Art/dot"));
    EXPECT_EQ(sprites[2]->pixelsPerUnit(), 50);  // with its settings file
    int decode = 0, unread = 0;
    for (const log::Line& line : capture.lines()) {
        // Each comparison adds 0 or 1, so these count lines. Reading ahead and then loading on
        // request could each report the same file, and the counts of exactly one rule that out.
        decode += line.text.find("png: cannot decode") != std::string::npos;
        unread += line.text.find("'Art/broken' could not be read") != std::string::npos;
    }
    EXPECT_EQ(decode, 1);
    EXPECT_EQ(unread, 1);
}

TEST(DrawingAssets, SpriteCreateRefusesBadInput) {
    AssetFixture f;
    auto texture = std::make_shared<Texture2D>(4, 4);
    log::Capture quiet;
    // A null texture and a rectangle wholly outside the 4 x 4 texture give no sprite at all.
    EXPECT_FALSE(Sprite::create(nullptr, {0, 0, 1, 1}));
    EXPECT_FALSE(Sprite::create(texture, {10, 10, 2, 2}));
    // Partly usable input is corrected instead: 8 x 8 from (2, 2) is cut to the 2 x 2 that lies
    // inside the texture, and the negative scale becomes the default 100.
    std::shared_ptr<Sprite> cut = Sprite::create(texture, {2, 2, 8, 8}, {0, 0}, -1);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->rect(), (RectI{2, 2, 2, 2}));
    EXPECT_EQ(cut->pixelsPerUnit(), 100);
    // Three calls leave three messages, although the last call had both its rectangle and its
    // scale corrected.
    EXPECT_EQ(quiet.lines().size(), 3u);
}

}  // namespace
}  // namespace lq::test
