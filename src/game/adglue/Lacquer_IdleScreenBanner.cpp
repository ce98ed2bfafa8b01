/*
 * Presents the idle screen: enabling it starts the fades, picks the next joke, brings up both ad
 * surfaces and marks a dialog as open. Disabling it reverses the flags at once but hides the MREC
 * later, through the global delayed-action manager. While the screen is up, the shared
 * IsDialogueOpen flag also keeps the idle timer from starting another countdown.
 */
#include "game/adglue/Lacquer_IdleScreenBanner.h"

#include <nlohmann/json.hpp>

#include "game/adglue/Lacquer_DialogueBanner.h"
#include "game/state/Lacquer_AppController.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/monetization_services.h"
#include "monetization/runtime/delayed_actions.h"
#include "platform/tween.h"

namespace {
using monetization::MonetizationServices::Ads;
constexpr float kMrecHideDelay = 1;

void fadeIn(lq::Fadeable* target, float seconds, float delay) {
    // Alpha is cleared right away, not by the tween, so the target stays invisible during the
    // delay as well.
    target->setAlpha(0);
    lq::TweenSettings s;
    s.delay = delay;
    lq::Tween::fade(target, 1, seconds, s);
}
}  // namespace

namespace lq {
void FieldCodec<Jokes>::read(const nlohmann::json& j, Jokes& v, FieldContext& c) {
    // Anything but an object is refused. A missing key is no error: the member keeps the value it
    // had.
    if (!j.is_object()) return c.fail("a joke is an object with \"jokeHeading\" and \"jokeLine\"");
    if (j.contains("jokeHeading")) codec_detail::readString(j["jokeHeading"], v.jokeHeading, c);
    if (j.contains("jokeLine")) codec_detail::readString(j["jokeLine"], v.jokeLine, c);
}
}  // namespace lq

void Lacquer_IdleScreenBanner::describe(lq::TypeBuilder<Lacquer_IdleScreenBanner>& t) {
    t.field("fadeScreenCanvasGroup", &Lacquer_IdleScreenBanner::fadeScreenCanvasGroup)
        .field("jokeHeading", &Lacquer_IdleScreenBanner::jokeHeading)
        .field("jokeLine", &Lacquer_IdleScreenBanner::jokeLine)
        .field("jokes", &Lacquer_IdleScreenBanner::jokes)
        .handler("OnClickIdleBannerScreen", &Lacquer_IdleScreenBanner::OnClickIdleBannerScreen);
}

void Lacquer_IdleScreenBanner::onEnable() {
    if (jokeHeading) fadeIn(jokeHeading.get(), 1, 0);
    // The line starts as the heading finishes: a delay of 1 s plus a fade of 2 s makes it fully
    // visible 3 s after enabling.
    if (jokeLine) fadeIn(jokeLine.get(), 2, 1);
    if (!jokes.empty()) {
        // Jokes are taken in turn, not drawn at random: from index 0, three jokes give 0, 1, 2, 0.
        // The remainder here also keeps an index beyond a shorter list in range, and the empty
        // check above prevents a division by zero.
        const Jokes& joke = jokes[static_cast<size_t>(randomJokeId) % jokes.size()];
        if (jokeHeading) jokeHeading->text = joke.jokeHeading;
        if (jokeLine) jokeLine->text = joke.jokeLine;
        randomJokeId = (randomJokeId + 1) % static_cast<int>(jokes.size());
    }
    if (fadeScreenCanvasGroup) fadeIn(fadeScreenCanvasGroup.get(), 1, 0);
    Ads::showBanner();
    Ads::showMrec(monetization::BannerPosition::Top);
    Lacquer_AppController::IsSetTopBanner = false;
    Lacquer_AppController::IsDialog = true;
    Lacquer_DialogueBanner::IsDialogueOpen = true;
}

void Lacquer_IdleScreenBanner::onDisable() {
    Lacquer_DialogueBanner::IsDialogueOpen = false;
    // Not a delayed call of this component: the screen may be gone by then.
    monetization::DelayedActionManager::add([] { Ads::hideMrec(); }, kMrecHideDelay, false);
    Lacquer_AppController::IsSetTopBanner = true;
    Lacquer_AppController::IsDialog = false;
}

void Lacquer_IdleScreenBanner::OnClickIdleBannerScreen() {
    // Changes the ad surfaces only; the screen stays active and the dialog flags stay set until
    // onDisable().
    Ads::showBanner();
    Ads::hideMrec();
}
