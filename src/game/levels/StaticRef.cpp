/*
 * Shows and hides the panels around a rewarded video. The Show handlers open a panel,
 * ClosedGameObj closes the video panels, and WatchVideoSure goes on to request the video. Static
 * callers reach the current scene's panels through instnace, which start sets, so it is empty
 * until the first start has run.
 */
#include "game/levels/StaticRef.h"

#include "game/levels/Lacquer_DialogueBaseClass.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/state/Lacquer_AppController.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/time.h"

namespace {

// The panel and the object whose sound is checked are separate arguments, because one panel
// borrows another's sound. Without a panel nothing happens, the sound included.
void showWithSound(lq::GameObject panel, lq::GameObject soundOf) {
    if (!panel) return;
    panel.setActive(true);
    Lacquer_AppController::soundCheck(soundOf);
}

}  // namespace

void StaticRef::describe(lq::TypeBuilder<StaticRef>& t) {
    t.field("SceneSkip", &StaticRef::SceneSkip)
        .field("ItemUnlockPanel", &StaticRef::ItemUnlockPanel)
        .field("NoVideo", &StaticRef::NoVideo)
        .field("NoInternet", &StaticRef::NoInternet)
        .field("VideoConformiation", &StaticRef::VideoConformiation)
        .field("VideoConformiation1", &StaticRef::VideoConformiation1)
        .handler("ShowConformationVideo", &StaticRef::ShowConformationVideo)
        .handler("ShowConformationVideoSelectScene", &StaticRef::ShowConformationVideoSelectScene)
        .handler("ShowConformationVideo1", &StaticRef::ShowConformationVideo1)
        .handler("ShowConformationVideo2", &StaticRef::ShowConformationVideo2)
        .handler("ShowNoVideo", &StaticRef::ShowNoVideo)
        .handler("ShowNoInternet", &StaticRef::ShowNoInternetHandler)
        .handler("ClosedGameObj", &StaticRef::ClosedGameObj)
        .handler("WatchVideoSure", &StaticRef::WatchVideoSureHandler);
}

void StaticRef::start() { instnace = lq::Ref<StaticRef>(this); }

void StaticRef::ShowConformationVideo() { showWithSound(VideoConformiation, VideoConformiation); }
void StaticRef::ShowConformationVideoSelectScene() { showWithSound(VideoConformiation1, VideoConformiation); }
void StaticRef::ShowConformationVideo1() { showWithSound(ItemUnlockPanel, ItemUnlockPanel); }
void StaticRef::ShowConformationVideo2() { showWithSound(SceneSkip, SceneSkip); }

void StaticRef::ShowNoVideo() {
    // The confirmation goes away first, so the two panels do not stay open on top of each other.
    Lacquer_DialogueBaseClass::hide(VideoConformiation);
    if (NoVideo) NoVideo.setActive(true);
}

void StaticRef::ShowNoInternet() {
    if (lq::Application::systemLanguage() == lq::SystemLanguage::English) lq::log::info("toast: No Internet Connection!");
}

void StaticRef::ClosedGameObj() {
    // Restores normal speed before the panels hide, in case the game was paused behind them.
    lq::Time::setTimeScale(1);
    Lacquer_DialogueBaseClass::hide(NoVideo);
    Lacquer_DialogueBaseClass::hide(NoInternet);
    Lacquer_DialogueBaseClass::hide(VideoConformiation);
    Lacquer_DialogueBaseClass::hide(VideoConformiation1);
}

void StaticRef::WatchVideoSure() {
    lq::Time::setTimeScale(1);
    // This method is static, so the panel is reached through instnace; without an instance the
    // hide is skipped and the video is still requested.
    if (instnace) Lacquer_DialogueBaseClass::hide(instnace->VideoConformiation1);
    Lacquer_InilizationRewardedVideo::CallingRewardedVideo();
}
