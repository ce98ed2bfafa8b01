#pragma once
// The finished-design card: five thumbnails, one per finger, each the level's nail shape with
// the design's three layers over it.
//
// Contract (each time the card is enabled; a failure ends the steps and is logged as
// "CompleteDesignShow" + its message)
// 1. abmactchvalue = saved "ABmatchPlayOrDefalut"; with music on, the card's own sound.
// 2. g = the level's design asset ("Lacquer/03 Level/" [+ "Special/"] + level name);
//    Matching = the card's child 0.
// 3. With the asset: thumbnails filled. Thumbnail i (Matching's child i, an Image) takes the
//    nail shape (the SpriteMask under the asset's child 0/0/0/0); its children j = 0..2 take
//    the sprites of the asset's child 1 -> child i -> child j, and an image whose sprite is
//    none is disabled. Which: all five, except in a copy variant whose copy is done outside
//    the free-hand scene, where only the fingers in the game manager's fingerListDone.
// 4. The first enable only: in a copy variant not copied yet with abmactchvalue 1, `Copy`
//    shows; `hand` hides and the share panel's Lacquer_MainShare gets it; 1 s later
//    ShowEndParticles.
// - ShowEndParticles: "EndP1" moves to local (-23, 11), its scale grows tenfold and it plays;
//   then, while the saved "IsRated" is 0, the rate manager's ShowRatePanel. Without "EndP1"
//   the failure is logged and no rating panel comes.
// - DoneOnCopy(): with g, all five thumbnails filled; then g cleared.
// - Main thread only.
//
// Scene fields: "hand", "share", "Copy" (objects). Handlers: "DoneOnCopy",
// "ShowEndParticles".
#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_CompleteDesignShow : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CompleteDesignShow>& t);
    void onEnable() override;

    void DoneOnCopy();
    void ShowEndParticles();

    lq::GameObject hand, share, Matching, g, Copy;
    int abmactchvalue = 0;
    bool test = false;

private:
    void fillThumbnail(int finger) const;
    void fillThumbnails(bool onlyDone) const;
};
