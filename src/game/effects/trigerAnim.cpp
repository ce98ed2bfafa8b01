/*
 * Runs a cheer as a loop between PlayCheer(), which moves and shows the character, and end(),
 * which counts the place as done and calls back. The static state must first be filled by start().
 */
#include "game/effects/trigerAnim.h"

namespace {

void cheer() {
    if (lq::Animator* animator = trigerAnim::anim.get()) animator->setTrigger("start");
}

}  // namespace

void trigerAnim::describe(lq::TypeBuilder<trigerAnim>& t) {
    t.field("position", &trigerAnim::position).handler("end", &trigerAnim::end);
}

void trigerAnim::start() {
    _position = position;
    anim = gameObject().getComponent<lq::Animator>();
    _transform = transform();
    play = false;
    count = 0;
    cheer();
    gameObject().setActive(false);
}

void trigerAnim::PlayCheer() {
    if (!_transform || _position.empty()) return;
    // With three places count runs 0, 1, 2; end() then makes it 3 and clears play, so the next
    // call begins at 0.
    if (!play || count >= static_cast<int>(_position.size())) count = 0;
    _transform.setPosition(_position[static_cast<std::size_t>(count)]);
    _transform.gameObject().setActive(true);
    cheer();
    play = true;
}

void trigerAnim::end() {
    ++count;
    if (count < static_cast<int>(_position.size())) {
        PlayCheer();
        return;
    }
    play = false;
    gameObject().setActive(false);
}
