#pragma once
// Animators: components that play the states of a controller asset on their object and
// its children. The controller format is described in docs/animation.md.
//
// Contract
// - Main thread only. The engine advances animators in the frame's Animation phase, after
//   tweens, by the game's delta time times `speed`; a disabled animator, or one on an
//   inactive object, does not advance (and fires no events).
// - The controller ("controller" field: a resource path, loaded as
//   "<path>.controller.json") is read at awake, or by setController(). The pose of every
//   property its clips key is recorded then; that is the default pose rebind() restores.
//   A missing or broken controller logs one line and leaves the animator still.
// - A state is entered at time 0 and its pose is first written at the next advance.
//   Keys interpolate linearly and hold their end values; "active" keys switch at their
//   times. A non-looping state holds its last pose, or goes on to its "next" state.
// - Events call the handler by name, with its optional argument, on every component of
//   the animator's object (as GameObject::sendMessage does), once per pass of the state,
//   in the frame its time is reached. A handler may call play(), setTrigger() or rebind();
//   the events left in the interrupted pass then do not fire.
// - play() of an unknown state and setTrigger() of a trigger no transition uses log one
//   line and change nothing. A trigger stays set until a transition consumes it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/component_type.h"

namespace lq {

// Float properties that clips may key by name ("color.r", "fill"...). Drawing components
// implement it beside Component; "alpha" also reaches any Fadeable (platform/tween.h).
class AnimatedFloats {
public:
    virtual ~AnimatedFloats() = default;
    // False when the component has no property of that name.
    virtual bool animatedFloat(std::string_view property, float& value) const = 0;
    virtual bool setAnimatedFloat(std::string_view property, float value) = 0;
};

class AnimatorController;  // the loaded asset, defined by the engine

class Animator : public Component {
public:
    static void describe(TypeBuilder<Animator>& t);
    Animator();
    ~Animator() override;

    // Restarts the named state at time 0.
    void play(std::string_view state);
    void setTrigger(std::string_view trigger);
    // Writes the default pose back, clears the triggers and enters the default state.
    void rebind();
    // Replaces the controller (a resource path) and records the default pose anew.
    void setController(std::string_view path);
    // The current state's name; "" without a controller.
    std::string_view currentState() const;

    std::string controller;
    float speed = 1;  // negative values are taken as 0

    void awake() override;

private:
    friend struct AnimatorAccess;
    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace lq
