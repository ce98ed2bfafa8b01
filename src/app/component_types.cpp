/*
 * Binds component classes to the text names by which scene and prefab files ask for them. One
 * function does it as a straight run of calls on the registry it is handed, with no branch, loop
 * or state of its own, so the whole list is entered on a call whatever the platform or options.
 * Each call pairs a class, given as a template argument and so needing its header included above,
 * with a string that is the class's own name without its namespace. The registry keeps the pairs;
 * once this has run, a scene loader can go from a file's text to a class that it does not name in
 * code.
 */
#include "app/component_types.h"

#include "engine/core/Registry.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/physics2d.h"
#include "platform/scroll_rect.h"
#include "examples/DemoAds.h"
#include "examples/DemoCounter.h"
#include "examples/DemoDraggable.h"
#include "examples/DemoMessenger.h"
#include "examples/DemoPicture.h"
#include "examples/DemoPulse.h"
#include "examples/DemoReceiver.h"
#include "examples/DemoSceneSwitch.h"
#include "examples/DemoSparkle.h"
#include "examples/DemoSpinner.h"
#include "examples/DemoSurvivor.h"
#include "examples/DemoTone.h"
#include "game/adglue/AdsTimerAndCallBack.h"
#include "game/adglue/FirebaseInitialize.h"
#include "game/adglue/Lacquer_AdTimerIndicationScript.h"
#include "game/adglue/Lacquer_IdleScreenBanner.h"
#include "game/adglue/Lacquer_DialogueBanner.h"
#include "game/adglue/Lacquer_BiggBanner.h"
#include "game/adglue/Lacquer_ShowBigBanner.h"
#include "game/adglue/Lacquer_HideBanners.h"
#include "game/adglue/Lacquer_AdCountDown.h"
#include "game/adglue/Lacquer_AdsClick.h"
#include "game/adglue/Lacquer_AppMetricaReportEvent.h"
#include "game/adglue/Lacquer_ShowInterstial.h"
#include "game/adglue/ShowInGameAd.h"
#include "game/adglue/Lacquer_BiggBannerFree.h"
#include "game/adglue/Lacquer_nativeHideShow.h"
#include "game/adglue/Lacquer_IdolAdOnOff.h"
#include "game/adglue/NativeAdController.h"
#include "game/adglue/Lacquer_SimpleAdsCaller.h"
#include "game/adglue/Lacquer_AbtestImplementation.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/adglue/RewardAdLoading.h"
#include "game/adglue/ShowAdsLoading.h"
#include "examples/DemoNailPicture.h"
#include "game/completion/Lacquer_AlbumView.h"
#include "game/completion/Lacquer_CompleteDesignShow.h"
#include "game/completion/Lacquer_HideOnLevelComplete.h"
#include "game/completion/Lacquer_MainShare.h"
#include "game/completion/Lacquer_MatchComplete.h"
#include "game/manicure/FingerArrival.h"
#include "game/manicure/Lacquer_AnimationFunctionCalling.h"
#include "game/manicure/Lacquer_Deco.h"
#include "game/manicure/Lacquer_DiamondStickerDrag.h"
#include "game/manicure/Lacquer_DragAnim.h"
#include "game/manicure/Lacquer_DragObject.h"
#include "game/manicure/Lacquer_FingersReference.h"
#include "game/manicure/Lacquer_HendlePrefabfunction.h"
#include "game/manicure/Lacquer_IndicatorRepeat.h"
#include "game/manicure/Lacquer_NailClick.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/manicure/Lacquer_ToolShow.h"
#include "game/manicure/Lacquer_UiObjectDrag.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "game/painting/Lacquer_ColorAppearBackUp.h"
#include "game/effects/Lacquer_BgChange.h"
#include "game/effects/Lacquer_BlinkingEffect.h"
#include "game/effects/Lacquer_ParticlesWorking.h"
#include "game/effects/Lacquer_Rotate.h"
#include "game/effects/ShowParticles.h"
#include "game/effects/parentParticles.h"
#include "game/effects/subParticles.h"
#include "game/effects/trigerAnim.h"
#include "game/levels/Lacquer_FadeSceneLoad.h"
#include "game/levels/Lacquer_LoadingScripts.h"
#include "game/levels/Lacquer_splesh.h"
#include "game/levels/SplashLoadingDummy.h"
#include "game/levels/Lacquer_Play.h"
#include "game/levels/Lacquer_MainMenuButtons.h"
#include "game/levels/Lacquer_CasualSelect.h"
#include "game/levels/Lacquer_CoinAdding.h"
#include "game/levels/Lacquer_CoinCheck.h"
#include "game/levels/StaticRef.h"
#include "game/levels/Lacquer_LevelEndCoins.h"
#include "game/levels/Lacquer_ScrollSnapRect.h"
#include "game/levels/DailyRewardCalendar.h"
#include "game/levels/DummySplashLoading.h"
#include "game/levels/Lacquer_MapStops.h"
#include "game/levels/RewardManager.h"
#include "game/levels/Lacquer_InGameLoadingScript.h"
#include "game/levels/Lacquer_SplashScript.h"
#include "game/levels/Lacquer_firstTimeFalse.h"
#include "game/adglue/Lacquer_AdsDefination.h"
#include "game/state/Lacquer_CameraFit.h"
#include "game/levels/Lacquer_CoinSalePurchase.h"
#include "game/levels/Lacquer_DialogEnable.h"
#include "game/levels/Lacquer_DialogueBaseClass.h"
#include "game/levels/Lacquer_InilizationRewardedVideo.h"
#include "game/levels/Lacquer_RateManager.h"
#include "game/levels/Lacquer_RatePanelScript.h"
#include "game/levels/Lacquer_InAppReview.h"
#include "game/levels/Lacquer_MusicCheck.h"
#include "game/levels/SOUNDBTN.h"
#include "game/levels/Lacquer_SettingSound.h"
#include "game/levels/Lacquer_BgMusic.h"
#include "game/levels/Lacquer_MenuSound.h"
#include "game/levels/Lacquer_playsound.h"
#include "game/levels/Lacquer_RandomVoiceOver.h"
#include "game/levels/Lacquer_ShafelSound.h"
#include "game/levels/Lacquer_SoundCallingOnAwake.h"
#include "game/levels/Lacquer_LoadingForEveryScene.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/painting/DrawLines.h"
#include "game/painting/Lacquer_AliColor.h"
#include "game/painting/Lacquer_TextureAppear.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "game/painting/Lacquer_newColoring.h"
#include "game/state/Lacquer_CameraAspectRatio.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/Lacquer_RotationLock.h"
#include "monetization/ads/AvoidAppOpen.h"
#include "monetization/ads/RewardedAdAdapter.h"
#include "monetization/consent/ConsentPreferencesButton.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/runtime/EventSystemEnabler.h"
#include "monetization/runtime/InternetPanelObject.h"
#include "monetization/runtime/MonetizationDebugger.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/TestAds.h"
#include "sdk/device/DeviceToast.h"
#include "sdk/ump/UmpConsentForm.h"
#include "platform/drawing.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace lq::app {

// The names are the "type" values of scene and prefab files.
void registerComponentTypes(lq::engine::Registry& registry) {
    // Engine
    registry.add<Animator>("Animator");
    // The two halves of an entry are checked differently. The compiler rejects a class name that
    // does not exist, but it takes any string. Renaming the class AudioSource and its string
    // together builds cleanly, yet files that still say "AudioSource" no longer match an entry, so
    // a change to a string has to go together with a change to the scenes and prefabs that use it.
    registry.add<AudioSource>("AudioSource");
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
    // The body and the collider shapes are separate entries because a file's type value names one
    // exact class. Registering Rigidbody2D does nothing for BoxCollider2D or the others, so a new
    // shape needs a line of its own even if it shares a base class with these.
    registry.add<Rigidbody2D>("Rigidbody2D");

    // Drawing (platform/drawing.h, platform/ui.h)
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<SpriteMask>("SpriteMask");
    registry.add<Canvas>("Canvas");
    registry.add<CanvasScaler>("CanvasScaler");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<RawImage>("RawImage");
    // These drawing classes are written without a qualifier, as are the game's below, because name
    // lookup from lq::app reaches them directly. A class in a namespace that lookup does not
    // search must be qualified in the template argument, as the monetization entries are.
    registry.add<Text>("Text");

    // UI controls (platform/button.h, platform/scroll_rect.h)
    registry.add<Button>("Button");
    registry.add<EventTrigger>("EventTrigger");
    registry.add<ScrollRect>("ScrollRect");

    // Engine examples (src/examples: the Showcase, Demo and DemoNext scenes)
    registry.add<DemoAds>("DemoAds");
    // The examples share one registry with the game, so their names are taken for the game as
    // well. A game class registered as "DemoCounter" would be a second registration of that name,
    // whichever heading it stood under.
    registry.add<DemoCounter>("DemoCounter");
    registry.add<DemoDraggable>("DemoDraggable");
    registry.add<DemoMessenger>("DemoMessenger");
    registry.add<DemoPicture>("DemoPicture");
    registry.add<DemoPulse>("DemoPulse");
    registry.add<DemoReceiver>("DemoReceiver");
    registry.add<DemoSceneSwitch>("DemoSceneSwitch");
    registry.add<DemoSparkle>("DemoSparkle");
    registry.add<DemoSpinner>("DemoSpinner");
    registry.add<DemoSurvivor>("DemoSurvivor");
    // The include for this one stands apart from the other examples, between the adglue and
    // completion headers. Whoever removes or moves the examples has to look there too, since this
    // line does not compile without it.
    registry.add<DemoNailPicture>("DemoNailPicture");
    registry.add<DemoTone>("DemoTone");

    // Game: state and helpers
    registry.add<Lacquer_GameManager>("Lacquer_GameManager");
    registry.add<Lacquer_RotationLock>("Lacquer_RotationLock");
    registry.add<Lacquer_CameraAspectRatio>("Lacquer_CameraAspectRatio");

    // Game: paint surfaces
    registry.add<Lacquer_ColorAppear>("Lacquer_ColorAppear");
    // This is a class with its own header, not a second name for Lacquer_ColorAppear. The two
    // strings differ, so both can be registered, and a file picks between them by the full name.
    // Dropping this line as a leftover would leave files that name it without an entry.
    registry.add<Lacquer_ColorAppearBackUp>("Lacquer_ColorAppearBackUp");
    registry.add<Lacquer_TextureAppear>("Lacquer_TextureAppear");
    registry.add<Lacquer_newColoring>("Lacquer_newColoring");
    // Not every game class carries the Lacquer_ prefix, and the string follows the class as it is.
    // Adding the prefix here for uniformity would compile but no longer match a file that says
    // "DrawLines".
    registry.add<DrawLines>("DrawLines");
    registry.add<Lacquer_AliColor>("Lacquer_AliColor");

    // Game: palette and tool buttons
    registry.add<Lacquer_UiButtonClicks>("Lacquer_UiButtonClicks");

    // Game: manicure play
    registry.add<Lacquer_NextFingerClick>("Lacquer_NextFingerClick");
    registry.add<Lacquer_NailClick>("Lacquer_NailClick");
    registry.add<Lacquer_FingersReference>("Lacquer_FingersReference");
    registry.add<Lacquer_HendlePrefabfunction>("Lacquer_HendlePrefabfunction");
    registry.add<Lacquer_AnimationFunctionCalling>("Lacquer_AnimationFunctionCalling");
    registry.add<Lacquer_UiObjectDrag>("Lacquer_UiObjectDrag");
    registry.add<Lacquer_IndicatorRepeat>("Lacquer_IndicatorRepeat");
    registry.add<Lacquer_DragAnim>("Lacquer_DragAnim");
    registry.add<Lacquer_DragObject>("Lacquer_DragObject");
    registry.add<Lacquer_ToolShow>("Lacquer_ToolShow");
    registry.add<Lacquer_DiamondStickerDrag>("Lacquer_DiamondStickerDrag");
    registry.add<Lacquer_Deco>("Lacquer_Deco");
    registry.add<FingerArrival>("FingerArrival");

    // Game: effects
    registry.add<Lacquer_AlbumView>("Lacquer_AlbumView");
    registry.add<Lacquer_BgChange>("Lacquer_BgChange");
    // The header for this class, like that of Lacquer_AlbumView, comes from game/completion,
    // though both are registered among the effects. The headings only help the reader: each call
    // goes to the same registry. Search the whole function for a name before adding it under
    // another heading, because a second registration aborts the program at start.
    registry.add<Lacquer_HideOnLevelComplete>("Lacquer_HideOnLevelComplete");
    registry.add<Lacquer_BlinkingEffect>("Lacquer_BlinkingEffect");
    registry.add<Lacquer_ParticlesWorking>("Lacquer_ParticlesWorking");
    registry.add<Lacquer_Rotate>("Lacquer_Rotate");
    registry.add<ShowParticles>("ShowParticles");
    // The lower-case first letter is part of the name, here and in subParticles and trigerAnim.
    // "ParentParticles" would be a different string from "parentParticles", so the case has to be
    // copied exactly from the class.
    registry.add<parentParticles>("parentParticles");
    registry.add<subParticles>("subParticles");
    registry.add<trigerAnim>("trigerAnim");

    // Game: level completion
    registry.add<Lacquer_MatchComplete>("Lacquer_MatchComplete");
    registry.add<Lacquer_CompleteDesignShow>("Lacquer_CompleteDesignShow");
    registry.add<Lacquer_MainShare>("Lacquer_MainShare");

    // Game: levels, coins and rewards
    registry.add<Lacquer_LoadingForEveryScene>("Lacquer_LoadingForEveryScene");
    registry.add<Lacquer_DialogueBaseClass>("Lacquer_DialogueBaseClass");
    registry.add<Lacquer_DialogEnable>("Lacquer_DialogEnable");
    registry.add<Lacquer_CoinSalePurchase>("Lacquer_CoinSalePurchase");
    registry.add<Lacquer_ScrollSnapRect>("Lacquer_ScrollSnapRect");
    registry.add<Lacquer_SplashScript>("Lacquer_SplashScript");
    registry.add<SplashLoadingDummy>("SplashLoadingDummy");
    // The same words as the entry above in another order, but two classes from two headers.
    // Swapping the two strings would still compile and register without a clash, and each file
    // would then get the other class.
    registry.add<DummySplashLoading>("DummySplashLoading");
    registry.add<Lacquer_firstTimeFalse>("Lacquer_firstTimeFalse");
    registry.add<Lacquer_InGameLoadingScript>("Lacquer_InGameLoadingScript");
    registry.add<Lacquer_FadeSceneLoad>("Lacquer_FadeSceneLoad");
    registry.add<Lacquer_LoadingScripts>("Lacquer_LoadingScripts");
    // The spelling is part of the file format and sets this apart from Lacquer_SplashScript above.
    // Correcting it means changing the class, this string and the files that use it in one step.
    registry.add<Lacquer_splesh>("Lacquer_splesh");
    registry.add<Lacquer_Play>("Lacquer_Play");
    registry.add<Lacquer_MainMenuButtons>("Lacquer_MainMenuButtons");
    registry.add<Lacquer_CasualSelect>("Lacquer_CasualSelect");
    registry.add<Lacquer_CoinAdding>("Lacquer_CoinAdding");
    registry.add<DailyRewardCalendar>("DailyRewardCalendar");
    registry.add<RewardManager>("RewardManager");
    registry.add<Lacquer_MapStops>("Lacquer_MapStops");
    registry.add<Lacquer_CoinCheck>("Lacquer_CoinCheck");
    registry.add<StaticRef>("StaticRef");
    registry.add<Lacquer_LevelEndCoins>("Lacquer_LevelEndCoins");
    registry.add<Lacquer_InilizationRewardedVideo>("Lacquer_InilizationRewardedVideo");
    registry.add<Lacquer_RewardedVideoAdCaller>("Lacquer_RewardedVideoAdCaller");

    // Game: rating
    registry.add<Lacquer_RateManager>("Lacquer_RateManager");
    registry.add<Lacquer_RatePanelScript>("Lacquer_RatePanelScript");
    registry.add<Lacquer_InAppReview>("Lacquer_InAppReview");

    // Game: sound and music
    registry.add<Lacquer_MusicCheck>("Lacquer_MusicCheck");
    registry.add<SOUNDBTN>("SOUNDBTN");
    registry.add<Lacquer_SettingSound>("Lacquer_SettingSound");
    registry.add<Lacquer_BgMusic>("Lacquer_BgMusic");
    registry.add<Lacquer_MenuSound>("Lacquer_MenuSound");
    registry.add<Lacquer_playsound>("Lacquer_playsound");
    registry.add<Lacquer_RandomVoiceOver>("Lacquer_RandomVoiceOver");
    registry.add<Lacquer_ShafelSound>("Lacquer_ShafelSound");
    registry.add<Lacquer_SoundCallingOnAwake>("Lacquer_SoundCallingOnAwake");

    // Game: ad placement
    registry.add<AdsTimerAndCallBack>("AdsTimerAndCallBack");
    registry.add<RewardAdLoading>("RewardAdLoading");
    registry.add<ShowAdsLoading>("ShowAdsLoading");
    registry.add<Lacquer_AdsDefination>("Lacquer_AdsDefination");
    // Its header is in game/state, while Lacquer_CameraAspectRatio from the same folder is
    // registered with the state helpers near the top. They are two separate classes, and both
    // entries are needed.
    registry.add<Lacquer_CameraFit>("Lacquer_CameraFit");
    registry.add<Lacquer_GameEvents>("Lacquer_GameEvents");
    registry.add<FirebaseInitialize>("FirebaseInitialize");
    registry.add<Lacquer_AdTimerIndicationScript>("Lacquer_AdTimerIndicationScript");
    registry.add<Lacquer_IdleScreenBanner>("Lacquer_IdleScreenBanner");
    registry.add<Lacquer_DialogueBanner>("Lacquer_DialogueBanner");
    registry.add<Lacquer_BiggBanner>("Lacquer_BiggBanner");
    // Three close names are registered in this group: Lacquer_BiggBanner, Lacquer_ShowBigBanner
    // and Lacquer_BiggBannerFree. Note the double g in the first and third only; a string typed
    // from memory compiles even when it matches none of them.
    registry.add<Lacquer_ShowBigBanner>("Lacquer_ShowBigBanner");
    registry.add<Lacquer_HideBanners>("Lacquer_HideBanners");
    registry.add<Lacquer_AdCountDown>("Lacquer_AdCountDown");
    registry.add<Lacquer_AdsClick>("Lacquer_AdsClick");
    registry.add<Lacquer_AppMetricaReportEvent>("Lacquer_AppMetricaReportEvent");
    registry.add<Lacquer_ShowInterstial>("Lacquer_ShowInterstial");
    registry.add<ShowInGameAd>("ShowInGameAd");
    registry.add<Lacquer_BiggBannerFree>("Lacquer_BiggBannerFree");
    registry.add<Lacquer_nativeHideShow>("Lacquer_nativeHideShow");
    registry.add<Lacquer_IdolAdOnOff>("Lacquer_IdolAdOnOff");
    registry.add<NativeAdController>("NativeAdController");
    registry.add<Lacquer_SimpleAdsCaller>("Lacquer_SimpleAdsCaller");
    registry.add<Lacquer_AbtestImplementation>("Lacquer_AbtestImplementation");

    // Monetization runtime (its host object "MonetizationObject")
    registry.add<monetization::MonetizationRunner>("MonetizationRunner");
    // The qualifier belongs to the C++ name only: monetization::RewardedAdAdapter is registered as
    // plain "RewardedAdAdapter". The namespace therefore keeps two classes apart for the compiler
    // but not for the registry. A game class also called RewardedAdAdapter would build without
    // complaint and then collide here when the program starts.
    registry.add<monetization::RewardedAdAdapter>("RewardedAdAdapter");
    registry.add<monetization::AvoidAppOpen>("AvoidAppOpen");
    registry.add<monetization::InternetPanelObject>("InternetPanelObject");
    registry.add<monetization::MonetizationDebugger>("MonetizationDebugger");
    registry.add<monetization::PrivacyPolicyPanel>("PrivacyPolicyPanel");
    registry.add<monetization::ConsentPreferencesButton>("ConsentPreferencesButton");
    // No build condition surrounds this entry or MonetizationDebugger, so both names are
    // registered wherever this function runs, not just in test builds.
    registry.add<monetization::TestAds>("TestAds");
    registry.add<monetization::EventSystemEnabler>("EventSystemEnabler");

    // SDK stand-ins' own screens
    registry.add<lq::device::DeviceToast>("DeviceToast");
    // The string again drops the namespace, so it must be unique among the names in all the groups
    // above. A further component class needs two edits in this file, its include at the top and
    // one call in this function.
    registry.add<lq::ump::UmpConsentForm>("UmpConsentForm");
}

}  // namespace lq::app
