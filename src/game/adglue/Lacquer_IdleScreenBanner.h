#pragma once
// The idle screen: a short joke over the banner and the MREC, shown by the idle ad
// (Lacquer_AdTimerIndicationScript); a tap on it brings the banner back and hides the MREC.
//
// Contract
// - Shown: joke number randomJokeId goes into the two texts (each only when set), the
//   number moves on (wrapping after the last one, across showings); the screen fades in
//   over 1 s, the heading over 1 s, the line over 2 s after 1 s; the banner and the MREC
//   (top) are asked for; IsSetTopBanner cleared, IsDialog and IsDialogueOpen set.
// - Hidden: IsDialogueOpen cleared, the MREC hidden 1 s later (even when the screen is gone
//   by then), IsSetTopBanner set, IsDialog cleared.
// - Without jokes the texts are left as they are.
// - Main thread only.
//
// Scene fields: "fadeScreenCanvasGroup" (CanvasGroup), "jokeHeading", "jokeLine" (Texts),
// "jokes" (list of {"jokeHeading", "jokeLine"}). Handlers: "OnClickIdleBannerScreen".
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

struct Jokes {
    std::string jokeHeading;
    std::string jokeLine;
};

namespace lq {
template <>
struct FieldCodec<Jokes> {
    static void read(const nlohmann::json& j, Jokes& v, FieldContext& c);
    static void remap(Jokes&, const ObjectRemap&) {}
};
}  // namespace lq

class Lacquer_IdleScreenBanner : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_IdleScreenBanner>& t);
    void onEnable() override;
    void onDisable() override;

    void OnClickIdleBannerScreen();

    static inline int randomJokeId = 0;

    lq::Ref<lq::CanvasGroup> fadeScreenCanvasGroup;
    lq::Ref<lq::Text> jokeHeading, jokeLine;
    std::vector<Jokes> jokes;
};
