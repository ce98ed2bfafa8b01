/*
 * Raises the count first, so the label, the preference and the log line all carry the same new
 * total; an unset label is skipped.
 */
#include "examples/DemoCounter.h"

#include "platform/log.h"
#include "platform/prefs.h"

void DemoCounter::describe(lq::TypeBuilder<DemoCounter>& t) {
    t.field("label", &DemoCounter::label_).field("prefKey", &DemoCounter::prefKey_).handler("Count", &DemoCounter::count);
}

void DemoCounter::count() {
    ++taps_;
    const std::string shown = "Taps: " + std::to_string(taps_);
    if (lq::Text* label = label_.get()) label->text = shown;
    lq::PlayerPrefs::setInt(prefKey_, taps_);
    lq::log::info("DemoCounter: " + shown);
}
