#pragma once
// Shared run state of the game. For now: the conversions between the 720 x 1280 reference
// layout and screen pixels, which the paint surfaces use to size and map their work pictures.
//
// Contract
// - Every conversion computes in 32-bit floats, left to right in the order written below
//   (x * 100 / 720 / 100 * screen, not a simplified x * screen / 720): the paint surfaces'
//   pixel mapping rounds these results up, so a different order moves pixels.
// - The one-argument forms use the screen's size (lq::Screen, main thread); the two-argument
//   forms take it in pixels and are pure (any thread). A zero screen size gives an infinite
//   or NaN result from getR*, as the arithmetic does.
#include "platform/drawing.h"

struct Lacquer_AppController {
    static constexpr float kReferenceWidth = 720.0f;
    static constexpr float kReferenceHeight = 1280.0f;

    static float getMWidth(float pWidth) {
        return getMWidth(pWidth, static_cast<float>(lq::Screen::width()));
    }
    static float getMHeight(float pHeight) {
        return getMHeight(pHeight, static_cast<float>(lq::Screen::height()));
    }
    static float getRWidth(float pWidth) {
        return getRWidth(pWidth, static_cast<float>(lq::Screen::width()));
    }
    static float getRHeight(float pHeight) {
        return getRHeight(pHeight, static_cast<float>(lq::Screen::height()));
    }

    // Reference pixels to screen pixels.
    static float getMWidth(float pWidth, float screenWidth) {
        return pWidth * 100.0f / kReferenceWidth / 100.0f * screenWidth;
    }
    static float getMHeight(float pHeight, float screenHeight) {
        return pHeight * 100.0f / kReferenceHeight / 100.0f * screenHeight;
    }
    // Screen pixels to reference pixels.
    static float getRWidth(float pWidth, float screenWidth) {
        return pWidth * 100.0f / screenWidth / 100.0f * kReferenceWidth;
    }
    static float getRHeight(float pHeight, float screenHeight) {
        return pHeight * 100.0f / screenHeight / 100.0f * kReferenceHeight;
    }
};
