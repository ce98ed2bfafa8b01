#pragma once
// A screen's report hook that reports nothing: ReportEvent only logs
// "Report Event././././././."; a tap on the object (unless islandScape) and nextLandScape()
// (after logging "Scene Name : " + the active scene's name) call it with the active scene's
// name.
//
// Contract: main thread only.
//
// Scene fields: "islandScape" (bool). Handlers: "ReportEvent" (string), "nextLandScape".
#include <string>

#include "platform/component_type.h"
#include "platform/event_system.h"

class Lacquer_AppMetricaReportEvent : public lq::Component, public lq::PointerClickHandler {
public:
    static void describe(lq::TypeBuilder<Lacquer_AppMetricaReportEvent>& t);
    void onPointerClick(const lq::PointerEventData&) override;

    void ReportEvent(const std::string& myevent);
    void nextLandScape();

    bool islandScape = false;
};
