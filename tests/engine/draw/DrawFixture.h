#pragma once
// An engine with every component type and the Draw phase, on a small screen, and helpers to
// build drawers in code and read back the drawn pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/draw/Drawing.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace lq::test {

// A screen of w x h pixels with a main camera of one pixel a unit at the origin: world
// (0, 0) is the screen's centre.
struct DrawFixture {
    explicit DrawFixture(int w = 8, int h = 4) : engine(config()) {
        app::registerComponentTypes(engine.registry());
        drawing = &engine::installDrawing(engine, w, h);
        GameObject holder = GameObject::create("Main Camera");
        holder.setTag("MainCamera");
        camera = holder.addComponent<Camera>();
        camera->orthographicSize = h / 2.0f;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    ~DrawFixture() { engine::setScreenSize(720, 1280); }

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.contentDir = std::string(LQ_SOURCE_DIR) + "/tests/fixtures/content";
        return c;
    }

    // 0xRRGGBB of the screen pixel (x, y), from the lower-left corner.
    static std::uint32_t pixel(int x, int y) {
        const std::vector<std::uint8_t> p = Screen::readPixels({x, y, 1, 1}, TextureFormat::RGB24);
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }

    // The screen as rows of letters, top row first: R, G, B, W, '.' for black, '?' otherwise.
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int y = Screen::height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Screen::width(); ++x) {
                switch (pixel(x, y)) {
                    case 0xff0000:
                        row += 'R';
                        break;
                    case 0x00ff00:
                        row += 'G';
                        break;
                    case 0x0000ff:
                        row += 'B';
                        break;
                    case 0xffffff:
                        row += 'W';
                        break;
                    case 0x000000:
                        row += '.';
                        break;
                    default:
                        row += '?';
                }
            }
            out.push_back(row);
        }
        return out;
    }

    // A plain sprite of w x h pixels of `color`, pivot at its lower-left corner, 1 px a unit.
    static std::shared_ptr<Sprite> plain(int w, int h, Color color = {1, 1, 1, 1}) {
        auto t = std::make_shared<Texture2D>(w, h);
        t->setFilterMode(FilterMode::Point);
        t->setPixels(std::vector<Color>(static_cast<std::size_t>(w) * h, color));
        t->apply();
        return Sprite::create(t, {0, 0, w, h}, {0, 0}, 1);
    }

    // A sprite drawer on a new object at world (x, y).
    static SpriteRenderer* drawer(const char* name, std::shared_ptr<Sprite> sprite, float x, float y,
                                  Transform parent = {}) {
        GameObject o = GameObject::create(name);
        if (parent) o.transform().setParent(parent, false);
        o.transform().setLocalPosition({x, y, 0});
        auto* r = o.addComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }

    // A UI object under `parent` anchored at the parent's lower-left corner, size w x h at
    // (x, y) in canvas units.
    static GameObject element(const char* name, Transform parent, float x, float y, float w, float h) {
        GameObject o = GameObject::create(name);
        o.transform().setParent(parent, false);
        Transform t = o.transform();
        t.setAnchorMin({0, 0});
        t.setAnchorMax({0, 0});
        t.setPivot({0, 0});
        t.setSizeDelta({w, h});
        t.setAnchoredPosition({x, y});
        return o;
    }

    Canvas* canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        GameObject o = GameObject::create("Canvas");
        auto* c = o.addComponent<Canvas>();
        c->renderMode = mode;
        engine::layoutCanvas(*c);
        return c;
    }

    void frame() { engine.step(); }

    engine::Engine engine;
    engine::DrawSystem* drawing = nullptr;
    Camera* camera = nullptr;
};

}  // namespace lq::test
