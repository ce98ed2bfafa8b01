#pragma once
// The game's shared run state (statics, fresh on every launch, never saved) and its small
// shared operations: sounds, the reference-layout conversions, and dragging an object with
// the single touch.
//
// Contract
// - Main thread only; nothing is guarded. The conversions are pure and may run anywhere.
// - Conversions map lengths between the 720 x 1280 reference layout and screen pixels. They
//   compute in 32-bit floats, left to right as written (x * 100 / 720 / 100 * screen, not a
//   simplified x * screen / 720): the paint surfaces round their results up, so another
//   order moves pixels. The one-argument forms use Screen::width()/height().
#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/scene.h"

namespace lq {
class AudioClip;
}

class Lacquer_AppController {
public:
    static constexpr float kReferenceWidth = 720.0f;
    static constexpr float kReferenceHeight = 1280.0f;

    // The level played or about to be played, an entry of LevelNames or SpecialLevelNames
    // ("01 puppy"); its first two characters are the level number.
    static inline std::string levelName;
    // The current level is a special design.
    static inline bool specialLevel = false;
    // Resource path and item name of the locked palette item whose rewarded video runs; the
    // reward sets SavedKeys::itemKey(myPath, myName) to 1.
    static inline std::string myPath, myName;
    // Sound switch: the soundCheck helpers play nothing while it is false.
    static inline bool isSound = true;
    static inline bool isMusic = true;
    // A dialog or loading overlay is open: paint surfaces and menu buttons ignore input.
    static inline bool IsDialog = false;
    // Banner bookkeeping around dialogs and overlays.
    static inline bool IsSetTopBanner = false;
    // dragStrat's state: a drag is on, and the object's offset from the touch (world units).
    static inline bool detaced = false;
    static inline lq::Vec2 offset{};

    // Starts g's AudioSource when isSound is set and it is not already playing; nothing
    // otherwise (no source included).
    static void soundCheck(lq::GameObject g);
    // As soundCheck, and only while g itself is active.
    static void soundCheckOnColorAppear(lq::GameObject g);
    // Plays `clip` once on obj's AudioSource over whatever it plays, whatever isSound says.
    // Without a source: one warning, nothing played.
    static void soundCheckAndPlay(lq::GameObject obj, std::shared_ptr<lq::AudioClip> clip);

    // Reference pixels to screen pixels.
    static float getMWidth(float pWidth) { return getMWidth(pWidth, screenWidth()); }
    static float getMHeight(float pHeight) { return getMHeight(pHeight, screenHeight()); }
    // Screen pixels to reference pixels. A zero screen size gives inf or NaN, as the
    // arithmetic does (the screen is never smaller than 1 pixel).
    static float getRWidth(float pWidth) { return getRWidth(pWidth, screenWidth()); }
    static float getRHeight(float pHeight) { return getRHeight(pHeight, screenHeight()); }

    // The same for a given screen size in pixels.
    static float getMWidth(float pWidth, float screenWidth) {
        return pWidth * 100.0f / kReferenceWidth / 100.0f * screenWidth;
    }
    static float getMHeight(float pHeight, float screenHeight) {
        return pHeight * 100.0f / kReferenceHeight / 100.0f * screenHeight;
    }
    static float getRWidth(float pWidth, float screenWidth) {
        return pWidth * 100.0f / screenWidth / 100.0f * kReferenceWidth;
    }
    static float getRHeight(float pHeight, float screenHeight) {
        return pHeight * 100.0f / screenHeight / 100.0f * kReferenceHeight;
    }

    // One frame of dragging `play` with the single touch; call it every frame:
    // 1. a single touch beginning on play's 2D collider (the one the physics point query
    //    reports) starts the drag, keeping play's offset from the touch;
    // 2. while a single touch is down and the drag is on, play goes to touch + offset, z 0;
    // 3. touch 0 ending or being canceled ends the drag.
    static void dragStrat(lq::GameObject play);

private:
    static float screenWidth();
    static float screenHeight();
};
