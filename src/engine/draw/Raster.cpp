/*
 * Builds in memory the alpha masks of partly filled images and the textures of wrapped text. A
 * mask is remade only when its inputs differ from those kept in its cache. Text goes from a cached
 * font through an SDL surface into a texture, with the rows flipped to bottom first. Fonts stay
 * open until their cache is destroyed, and must be closed before the font library is quit.
 */
#include "engine/draw/Raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace lq::engine {

namespace {

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr float kTurn = 6.28318530717958647692f;

std::uint8_t coverage(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
}

// Alpha of mask pixel (x, y) (bottom row first) for the fill.
std::uint8_t fillAlpha(FillMethod method, float amount, int x, int y, int width, int height) {
    switch (method) {
        case FillMethod::Horizontal:
            // With amount 0.25 and width 10 the edge lies at 2.5: pixel 1 gets 255, pixel 2 gets
            // 128 and pixel 3 gets 0.
            return coverage(amount * width - x);  // the edge pixel partly covered
        case FillMethod::Vertical:
            return coverage(amount * height - y);
        case FillMethod::Radial360: {
            // Clockwise from the top, measured in the rectangle's own proportions.
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            // dx comes first, unlike the usual order, so that 0 points up and angles grow to the
            // right. The left half comes out negative and is shifted by one turn.
            float angle = std::atan2(dx, dy);
            if (angle < 0) angle += kTurn;
            return angle <= amount * kTurn ? 255 : 0;
        }
    }
    return 255;
}

}  // namespace

// A new cache holds amount -1, so the first call with an amount of 0 or more builds the mask.
void updateFillMask(Image::FillCache& cache, FillMethod method, float amount, int width, int height) {
    if (cache.method == method && cache.amount == amount && cache.mask.width() == width &&
        cache.mask.height() == height)
        return;
    cache.method = method;
    cache.amount = amount;
    if (cache.mask.width() != width || cache.mask.height() != height) cache.mask.create(width, height);
    std::uint8_t* p = cache.mask.rgba8();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = p[1] = p[2] = 255;
            p[3] = fillAlpha(method, amount, x, y, width, height);
        }
    cache.mask.markDirty({0, 0, width, height});
    cache.mask.apply();
}

FontCache::FontCache() {
    ready_ = TTF_Init() == 0;  // counted: each cache starts and quits the library once
    if (!ready_) log::error(std::string("Text: the font library did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize, bool bold) {
    // A font that fails to open keeps its null entry, so the same size and style is not tried
    // again on each render.
    auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
    if (added && ready_) {
        const char* file = bold ? kFontBold : kFontRegular;
        it->second = TTF_OpenFont(file, pixelSize);
        if (!it->second && !reported_) {
            reported_ = true;
            log::error(std::string("Text: cannot open the font ") + file + ": " + TTF_GetError());
        }
    }
    return it->second;
}

void FontCache::render(const std::string& text, int pixelSize, int wrapWidth, Color color,
                       TextAnchor alignment, bool bold, Texture2D& out) {
    // Emptied first, so each early return below leaves an empty texture rather than the previous
    // text.
    out.create(0, 0);
    TTF_Font* f = text.empty() ? nullptr : font(pixelSize, bold);
    if (!f) return;
    // Relies on the TextAnchor values running left, centre, right within each row: value 4 gives
    // column 1, which is centred.
    const int column = static_cast<int>(alignment) % 3;
    TTF_SetFontWrappedAlign(f, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color ink{coverage(color.r), coverage(color.g), coverage(color.b), 255};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), ink, static_cast<Uint32>(wrapWidth));
    if (!rendered) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    out.create(argb->w, argb->h);
    for (int row = 0; row < argb->h; ++row) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * argb->pitch);
        // The surface's first row is the top one: of 3 rows, row 0 lands in row 2. Source rows
        // step by pitch, which may be more than the width in bytes.
        std::uint8_t* dst = out.rgba8() + static_cast<std::size_t>(argb->h - 1 - row) * argb->w * 4;
        for (int x = 0; x < argb->w; ++x, dst += 4) {
            const std::uint32_t p = src[x];
            dst[0] = static_cast<std::uint8_t>(p >> 16);
            dst[1] = static_cast<std::uint8_t>(p >> 8);
            dst[2] = static_cast<std::uint8_t>(p);
            dst[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    SDL_FreeSurface(argb);
    out.markDirty({0, 0, out.width(), out.height()});
    out.apply();
}

}  // namespace lq::engine
