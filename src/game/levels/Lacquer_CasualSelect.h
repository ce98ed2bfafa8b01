#pragma once
// A level button of the matching or special selection screen: how it shows its level's
// state, and what a tap does (start the level, ask for a video that opens it, or show the
// locked panel); on the container of the special buttons it also sells the next design.
//
// Contract
// - Children by position: 0 the locked panel (hidden at start), 1 the video badge, 2 the
//   thumbnail, 3 the pointer (hand buttons) or the bought mark (special buttons), 4 the lock
//   badge. childNumber = the button's sibling position + 1 = its level number; on a paged
//   screen (containers with `parent` side by side) the buttons of the earlier containers
//   count first.
// - Start (not on a `parent` container), with n = childNumber, P = "levelName1", S = the key
//   named `Special`: overlay hidden; pointer shown when P = n and P != 34 (hand buttons);
//   endless 1.05 pulse over 0.5 s when P = n (hand) or S = n (special), stopped when
//   disabled; video badge ("Lacquer/selection_Video") on the first locked level
//   (P = n - 1 while P <= 26; S = n - 1 while "candy" != 27); thumbnail "Lacquer/Level
//   Fingers/Plain/" + n or ".../Special/" + n, at alpha 0.4 while locked; the lock badge on
//   a locked level without the video badge. A missing thumbnail keeps the scene's
//   placeholder picture (one warning naming it).
// - LevelClick() (matching): locked (P < n and P < 34): nextMatchThisLevel = P + 1; the first
//   locked level asks for a rewarded video "matching_lvl_reward" + levelCall (the grant
//   opens it and reloads the screen), others show the locked panel; open: the level starts.
// - SpecialLevelClick(name): the same with "candy" and "special_lvl_reward".
// - Starting a level: levelName = levelCall, specialLevel set by the screen, the design
//   event "matching_lvl_"/"special_lvl_" + levelCall, for taps "GameDataProduction" "Modes",
//   mode, "LevelSelection", "LevelSelect_" + levelCall; then a route to the play scene.
//   Once a level is starting, further taps on this screen do nothing (a double tap loads
//   once).
// - BuyDesign(bg): with fewer than kDesignPrice coins shows bg and g and changes nothing;
//   with every design open does nothing; otherwise opens the next design (S + 1), shows the
//   tapped button's bought mark, sets it up again, takes the coins and refreshes the coin
//   display.
// - SpecailAfterVideoCall(): LoadLevel() 0.5 s later. LoadLevel(): starts the design
//   without the selection event.
// - PanelPosition(): the parent panel's local y by "levelName": 9..17 -260.5663, 18..26
//   395.7678, >= 27 907.9244; <= 8 stays.
// - Main thread only.
//
// Scene fields: "levelCall", "Special" (key name), "isSpecial", "hand", "parent" (bools),
// "g", "buyBtn", "specialUnlockSound" (objects).
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"
#include "platform/tween.h"

class Lacquer_CasualSelect : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_CasualSelect>& t);
    void start() override;
    void onDisable() override;

    static constexpr int kDesignPrice = 2000;

    void LevelClick();
    void SpecialLevelClick(const std::string& playerprefName);
    void BuyDesign(lq::GameObject bg);
    void SpecailAfterVideoCall();
    void LoadLevel();
    void PanelPosition();

    // The button's state from the saved progress, as start() shows it.
    enum class State { Open, Current, VideoUnlock, Locked };
    State state() const;

    std::string levelCall;
    std::string Special = "candy";
    bool isSpecial = false;
    bool hand = false;
    bool parent = false;
    lq::GameObject g, buyBtn, specialUnlockSound;
    int childNumber = 0;
    lq::GameObject Matching;
    bool hasTween = false;

    // A level of this screen is starting; cleared when a screen starts.
    static inline bool starting = false;

private:
    void setUp();
    int progress() const;
    int levelNumber() const;
    void startLevel(bool tapped);
    void askForVideo(const char* placement, int level);
    void showLocked();
    lq::GameObject part(int index) const;
    lq::TweenHandle pulse_;
};
