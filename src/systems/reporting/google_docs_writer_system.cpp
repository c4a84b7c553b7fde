/*
 * Forwards the hub's two kinds of web-log event to a writer component picked up from spawned
 * entities. Until one is found, events are dropped.
 */
#include "systems/reporting/google_docs_writer_system.h"

#include "engine/platform/time_zone.h"
#include "engine/time.h"
#include "services/web/google_docs_writer.h"

namespace Velmora {

void GoogleDocsWriterSystem::SetupEvents() {
    gameEvent->onSendEventGoogleDocs.Add(this, &GoogleDocsWriterSystem::SendEvent);
    gameEvent->onSendEventGoogleDocsDict.Add(this, &GoogleDocsWriterSystem::SendEventDict);
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        // The first component found is kept; later ones are ignored while it is held.
        if (!component) component = entity->GetComponent<GoogleDocsWriterComponent>();
    });
}

void GoogleDocsWriterSystem::SystemSetupBeforeStart() {
    const DateTime now = Time::Now();
    // Subtracting the offset gives universal time: 15:00 at two hours ahead is sent as 13:00.
    gameEvent->onSendEventGoogleDocs("GameStarted", (now - TimeZone::OffsetAtLocal(now)).ToString());
}

void GoogleDocsWriterSystem::SendEvent(const std::string& eventName, const std::string& value) {
    if (component) component->googleDocsWriteMB->Write(component->settings, eventName, value);
}

void GoogleDocsWriterSystem::SendEventDict(const std::string& eventName, const EventValues& parameters) {
    std::string text;
    // Pairs a, 1 and b, 2 become "a = 1; b = 2; ".
    for (const auto& [key, value] : parameters) text += key + " = " + value + "; ";
    SendEvent(eventName, text);
}

}  // namespace Velmora
