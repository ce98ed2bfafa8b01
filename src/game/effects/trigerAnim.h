#pragma once
// The cheering character: it visits its list of places one after another, cheering at each
// (its animator's trigger "start"; the cheer animation calls end() when it finishes).
//
// Contract
// - Start: the statics take its places, animator and transform (the last one started is
//   the one PlayCheer moves); the trigger "start" fires; the object is deactivated.
// - PlayCheer(): during a cheer, to position[count]; otherwise count = 0 and to
//   position[0]; the character's object is activated (an inactive animator would never
//   cheer nor call end), "start" fires, play is set. Nothing without a character or places.
// - end(): count + 1; while places remain PlayCheer() again, otherwise play is cleared and
//   the character hidden.
// - Main thread only.
//
// Scene fields: "position" (world points). Handlers: "end".
#include <vector>

#include "platform/animation.h"
#include "platform/component_type.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

class trigerAnim : public lq::Component {
public:
    static void describe(lq::TypeBuilder<trigerAnim>& t);
    void start() override;

    static void PlayCheer();
    void end();

    std::vector<lq::Vec3> position;

    static inline lq::Ref<lq::Animator> anim;
    static inline bool play = false;
    static inline std::vector<lq::Vec3> _position;
    static inline lq::Transform _transform;
    static inline int count = 0;
};
