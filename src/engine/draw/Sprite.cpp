/*
 * Builds sprites from textures and connects both asset types to JSON fields and PNG files. A
 * field's path goes through Resources::load to the loader registered for its type; the sprite
 * loader decodes the PNG, reads the optional settings beside it and ends in Sprite::create.
 * registerDrawingLoaders therefore has to run before such fields are read, and it needs a current
 * engine.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "engine/resources/ResourceStore.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/rect.h"
#include "platform/resources.h"

namespace lq {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, RectI rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture || texture->empty()) {
        log::warning("Sprite: no texture to make a sprite from");
        return nullptr;
    }
    // A rectangle partly outside is cut, not refused: {48, 0, 32, 32} on a 64 x 64 texture becomes
    // 16 wide. The pivot is kept as given and the size follows the cut rectangle.
    const RectI inside = intersect(rect, {0, 0, texture->width(), texture->height()});
    if (isEmpty(inside)) {
        log::warning("Sprite: the rectangle lies outside the texture");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is caught along with 0 and negative values.
    if (!(pixelsPerUnit > 0)) {
        log::warning("Sprite: pixels per unit must be above 0; using 100");
        pixelsPerUnit = 100;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = inside;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

// In world units: 200 pixels at 100 per unit are 2 units. The division relies on create storing
// only values above 0.
Vec2 Sprite::size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

namespace {

// A resource path or null; a missing asset has logged its line and reads as null.
template <class T>
void readAsset(const nlohmann::json& j, std::shared_ptr<T>& v, FieldContext& c) {
    if (j.is_null()) {
        v = nullptr;
    } else if (j.is_string()) {
        v = Resources::load<T>(j.get<std::string>());
    } else {
        // The field keeps the value it had before.
        c.fail("expected a resource path or null");
    }
}

}  // namespace

void FieldCodec<std::shared_ptr<Sprite>>::read(const nlohmann::json& j, std::shared_ptr<Sprite>& v,
                                               FieldContext& c) {
    readAsset(j, v, c);
}

void FieldCodec<std::shared_ptr<Texture2D>>::read(const nlohmann::json& j, std::shared_ptr<Texture2D>& v,
                                                  FieldContext& c) {
    readAsset(j, v, c);
}

// The result is the layer's place in kSortingLayers. An unknown name still gets a usable layer, so
// callers need no error case.
int sortingLayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) return static_cast<int>(i);
    // Asked every frame: one line per unknown name is enough.
    static std::set<std::string, std::less<>> warned;
    // insert reports true only the first time a name is added, and the set lasts as long as the
    // program, so a name is not reported again after a scene change.
    if (warned.insert(std::string(name)).second)
        log::warning("SpriteRenderer: unknown sorting layer '" + std::string(name) + "'; drawing in Default");
    return kDefaultSortingLayer;
}

}  // namespace lq

namespace lq::engine {

namespace {

struct SpriteSettings {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

// "NAME.sprite.json" beside "NAME.png": {"pivot": [x, y], "pixelsPerUnit": p}, both optional.
// A broken file logs one warning and leaves the defaults.
SpriteSettings readSpriteSettings(const std::string& png) {
    SpriteSettings settings;
    std::filesystem::path file(png);
    // Only the last extension is replaced: "hero.png" gives "hero.sprite.json".
    file.replace_extension(".sprite.json");
    std::ifstream in(file);
    // Having no settings file is the normal case, so nothing is logged.
    if (!in) return settings;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        if (j.contains("pivot")) settings.pivot = {j.at("pivot").at(0).get<float>(), j.at("pivot").at(1).get<float>()};
        settings.pixelsPerUnit = j.value("pixelsPerUnit", settings.pixelsPerUnit);
    } catch (const nlohmann::json::exception& e) {
        log::warning("Sprite: " + file.string() + ": " + e.what() + "; centred pivot, 100 px per unit");
        // Returns fresh defaults because the pivot may already have been set when pixelsPerUnit
        // threw; a broken file is never half applied.
        return SpriteSettings{};
    }
    return settings;
}

}  // namespace

void registerDrawingLoaders() {
    Resources::registerLoader(typeid(Texture2D), ".png",
                              [](const std::string& file) -> std::shared_ptr<void> {
                                  Texture2D t = loadPngFile(file);
                                  if (t.empty()) return nullptr;
                                  return std::make_shared<Texture2D>(std::move(t));
                              });
    // Loaders are registered per type, so one PNG can serve as both. This one decodes the file
    // itself, so the sprite's texture is a separate object from a Texture2D loaded from the same
    // path.
    Resources::registerLoader(typeid(Sprite), ".png", [](const std::string& file) -> std::shared_ptr<void> {
        Texture2D t = loadPngFile(file);
        if (t.empty()) return nullptr;
        const RectI whole{0, 0, t.width(), t.height()};
        const SpriteSettings settings = readSpriteSettings(file);
        return Sprite::create(std::make_shared<Texture2D>(std::move(t)), whole, settings.pivot,
                              settings.pixelsPerUnit);
    });
    current().resources().prefetchField("sprite", typeid(Sprite));
}

}  // namespace lq::engine
