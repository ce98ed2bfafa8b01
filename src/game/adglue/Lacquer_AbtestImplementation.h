#pragma once
// Screen variants by the A/B switches in the preferences store.
//
// Contract
// - Start, in order: with isbtnImage, mybtnImage shows myspritehome when "nextHometest" is
//   1, else myspritenext, and the button pulses (scale 1.1 over 0.5 s in-out quadratic and
//   back, endlessly; stopped when the component is disabled). With myabtest = selection:
//   "selectionthreeOrfour" 1 shows objectWithtest and hides ObjectWithouttest, otherwise the
//   other way round. With isSpecialScreenSelection the MREC is hidden.
// - Main thread only.
//
// Scene fields: "myabtest" (0 none, 1 btnfiftyperson, 2 selection, 3 store),
// "ObjectWithouttest", "objectWithtest" (objects), "mybtnImage" (Image), "myspritenext",
// "myspritehome" (sprites), "isbtnImage", "isSpecialScreenSelection" (bools).
#include <memory>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

enum class abtestName { none = 0, btnfiftyperson = 1, selection = 2, store = 3 };

class Lacquer_AbtestImplementation : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AbtestImplementation>& t);
    void start() override;
    void onDisable() override;

    abtestName myabtest = abtestName::none;
    lq::GameObject ObjectWithouttest, objectWithtest;
    lq::Ref<lq::Image> mybtnImage;
    std::shared_ptr<lq::Sprite> myspritenext, myspritehome;
    bool isbtnImage = false;
    bool isSpecialScreenSelection = false;

private:
    lq::TweenHandle pulse_;
};
