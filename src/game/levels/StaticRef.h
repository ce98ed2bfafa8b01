#pragma once
// The scene's rewarded-video panels: confirm a video, no video, no internet, skip and item
// unlock confirmations, and the confirm step that asks for the video.
//
// Contract
// - One per scene; it becomes instnace when it starts.
// - ShowConformationVideo(): VideoConformiation shows with its sound;
//   ShowConformationVideoSelectScene(): VideoConformiation1 with VideoConformiation's sound;
//   ShowConformationVideo1(): ItemUnlockPanel; ShowConformationVideo2(): SceneSkip.
// - ShowNoVideo(): VideoConformiation hides, NoVideo shows.
// - ShowNoInternet(): the toast "No Internet Connection!" when the device's language is
//   English (logged as "toast: ..."); nothing otherwise.
// - ClosedGameObj(): time scale 1; NoVideo, NoInternet, VideoConformiation (and the
//   selection screens' confirmation) hide.
// - WatchVideoSure(): time scale 1, then the rewarded video is asked for
//   (Lacquer_InilizationRewardedVideo::CallingRewardedVideo).
// - Panels hide through their pop-out (Lacquer_DialogueBaseClass) when they have one.
// - Main thread only.
//
// Scene fields: "SceneSkip", "ItemUnlockPanel", "NoVideo", "NoInternet", "VideoConformiation",
// "VideoConformiation1" (objects).
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

class StaticRef : public lq::Component {
public:
    static void describe(lq::TypeBuilder<StaticRef>& t);
    void start() override;

    static inline lq::Ref<StaticRef> instnace;

    void ShowConformationVideo();
    void ShowConformationVideoSelectScene();
    void ShowConformationVideo1();
    void ShowConformationVideo2();
    void ShowNoVideo();
    void ClosedGameObj();
    static void ShowNoInternet();
    static void WatchVideoSure();
    void WatchVideoSureHandler() { WatchVideoSure(); }
    void ShowNoInternetHandler() { ShowNoInternet(); }

    lq::GameObject SceneSkip, ItemUnlockPanel, NoVideo, NoInternet, VideoConformiation, VideoConformiation1;
};
