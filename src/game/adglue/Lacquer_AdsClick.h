#pragma once
// A tappable 2D object that passes the tap on: when touch 0 begins over its 2D collider,
// the message SendMessageToTraget goes to TragetObject (each of its components with a
// handler of that name runs it).
//
// Contract: main thread only; nothing without a target, a message name or a collider.
//
// Scene fields: "TragetObject" (object), "SendMessageToTraget" (string).
#include <string>

#include "platform/component_type.h"
#include "platform/scene.h"

class Lacquer_AdsClick : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AdsClick>& t);
    void update() override;

    lq::GameObject TragetObject;
    std::string SendMessageToTraget;
};
