/*
 * Funnels a tap and a handler call into ReportEvent(), which writes one fixed log line and ignores
 * its argument.
 */
#include "game/adglue/Lacquer_AppMetricaReportEvent.h"

#include "platform/log.h"
#include "platform/scenes.h"

void Lacquer_AppMetricaReportEvent::describe(lq::TypeBuilder<Lacquer_AppMetricaReportEvent>& t) {
    t.field("islandScape", &Lacquer_AppMetricaReportEvent::islandScape)
        .handler("ReportEvent", &Lacquer_AppMetricaReportEvent::ReportEvent)
        .handler("nextLandScape", &Lacquer_AppMetricaReportEvent::nextLandScape);
}

void Lacquer_AppMetricaReportEvent::onPointerClick(const lq::PointerEventData&) {
    // With islandScape set a tap is ignored, which leaves nextLandScape() as the way in; that one
    // does not check the flag.
    if (!islandScape) ReportEvent(lq::SceneManager::activeSceneName());
}

void Lacquer_AppMetricaReportEvent::ReportEvent(const std::string&) {
    lq::log::info("Report Event././././././.");
}

void Lacquer_AppMetricaReportEvent::nextLandScape() {
    lq::log::info("Scene Name : " + lq::SceneManager::activeSceneName());
    ReportEvent(lq::SceneManager::activeSceneName());
}
