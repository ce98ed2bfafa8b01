#pragma once
// Pictures the drawing makes itself: fill masks of filled images and rendered text.
#include <map>
#include <string>
#include <utility>

#include "platform/texture.h"
#include "platform/ui.h"

struct _TTF_Font;

namespace lq {

struct Image::FillCache {
    Texture2D mask;  // alpha 255 where the image shows
    FillMethod method = FillMethod::Horizontal;
    float amount = -1;
};

struct Text::Raster {
    Texture2D texture;  // the text in its colour on transparent, empty when nothing shows
    std::string text;
    int pixelSize = 0, wrapWidth = 0;
    Color color{};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool made = false;
};

}  // namespace lq

namespace lq::engine {

// Rebuilds `cache` for a fill mask of width x height pixels over the image's rectangle when
// its method, amount or size changed.
void updateFillMask(Image::FillCache& cache, FillMethod method, float amount, int width, int height);

// The project's font, opened once per pixel size and style; closed with the cache.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Renders `text` at `pixelSize` wrapped at `wrapWidth` pixels (0: at newlines only) into
    // `out`, rows bottom first. An empty text or a font that cannot be opened gives an empty
    // texture (the font logs its error once).
    void render(const std::string& text, int pixelSize, int wrapWidth, Color color, TextAnchor alignment,
                bool bold, Texture2D& out);

private:
    _TTF_Font* font(int pixelSize, bool bold);

    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool ready_ = false;
    bool reported_ = false;
};

}  // namespace lq::engine
