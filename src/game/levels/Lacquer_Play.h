#pragma once
// The menu and navigation buttons of every screen: the play button, the mode entries of the
// main selection screen, home and back buttons, the privacy notice's button and the links.
//
// Contract
// - Enabled: with playBtn, logs "Played Screen " + the active scene's name and passes it to
//   Lacquer_QuizAnalytics::SetScreenName; with FreeScene, makes its own Button interactable
//   when "levelName" >= 10 (below that the scene's state stays), and shows its child named
//   "Lock" exactly while the Button is not interactable.
// - PlayBtn(loading): unless IsDialog, fade-loads the main selection 0.025 s later.
// - MainToGamePlay(): levelName = LevelNames["levelName"] when that is a level number; with
//   FreeScene the matching selection loads at once, otherwise click sound, "GameDataProduction"
//   "Modes", "Match_Mode", "Select" and a fade-load of it.
// - sceneSwitchInput(name): with FreeScene loads `name` at once; otherwise ("Special_Mode"
//   event for the special selection) fade-loads it.
// - FreeHandEnterance(t): t1 = t, click, "Free_Mode" event, the palette's freeBrush cleared;
//   0.025 s later t = 6 loads the free-hand scene at once, any other t fade-loads scene t.
// - home(): unless IsDialog clears the game manager's fingerList and reports the home
//   events; always clears specialLevel and routes to the main selection.
// - MiniToMainSelection() routes to the main selection; GamePlayToSelection() fade-loads the
//   matching selection; home1(n) (unless IsDialog) fade-loads scene n; sceneSwitch() scene 2.
// - FreeStyleHome(t): t1 = t, freeShare cleared, click; t = 2 routes to the main selection,
//   t = 6 to the free-hand scene (others stay); "Free_Mode", "Gameplay", "Restart" (button
//   object named "ReStart") or "Back".
// - RateUs(), MoreGame() (unless IsDialog): open the store page and more-games addresses.
// - Privacy(g) (unless IsDialog): when "privacy" is 1 shows g with its last child and hides
//   Privacy1 and dimBg, Privacy1's sound; otherwise g with its last child hidden, g's sound.
// - LevelSelecting(g)/LevelSelecting1(g): hides this button, slides Privacy1 to world x 0 /
//   0.4 and g to x LevelPos over 0.5 s. HideMRECT(): no MREC yet; does nothing.
// - Main thread only.
//
// Scene fields: "playBtn", "FreeScene" (bool), "Privacy1", "dimBg" (objects), "LevelPos".
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_Play : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_Play>& t);
    void onEnable() override;

    void PlayBtn(bool loading);
    void MainToGamePlay();
    void sceneSwitchInput(const std::string& name);
    void FreeHandEnterance(int t);
    void home();
    void MiniToMainSelection();
    void GamePlayToSelection();
    void home1(int level);
    void sceneSwitch();
    void FreeStyleHome(int t);
    void RateUs();
    void MoreGame();
    void Privacy(lq::GameObject g);
    void LevelSelecting(lq::GameObject g);
    void LevelSelecting1(lq::GameObject g);
    void HideMRECT() {}

    bool playBtn = false;
    bool FreeScene = false;
    lq::GameObject Privacy1, dimBg;
    float LevelPos = 0;
    int t1 = 0;

private:
    void LoadSelection();
    void EnterFreeHand();
    void slide(lq::GameObject g, float privacyX);
    void click();
};
