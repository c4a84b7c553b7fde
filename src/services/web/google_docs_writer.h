// An event log on the web: each event is posted as a form with the one field "text". A post that fails is dropped.
#pragma once

#include <string>

#include "ecs/component.h"
#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

namespace GoogleDocsWriter {
/// `useDebug` logs the outcome.
Routine Write(std::string webAppUrl, std::string text, bool useDebug);
}  // namespace GoogleDocsWriter

struct GoogleDocsWriterSettings final : Asset {
    static constexpr const char* EVENT_PREFIX = "\n[EVENT] ";
    static constexpr const char* VALUE_PREFIX = "\n[VALUE] ";
    static constexpr const char* ID_PREFIX = "\n[ID] ";

    std::string webApUrl;

    Routine Write(const std::string& eventName, const std::string& value, bool useDebug) const;
    void Describe(Fields& fields) override { fields("webApUrl", webApUrl); }
};

/// Runs the posts.
class GoogleDocsWriterMB final : public Behaviour {
public:
    Ref<GoogleDocsWriterSettings> settings;

    void Write(Ref<GoogleDocsWriterSettings> endpoint, const std::string& eventName, const std::string& value) {
        StartRoutine(endpoint->Write(eventName, value, false));
    }
    void Write(const std::string& eventName, const std::string& value) { Write(settings, eventName, value); }

    void Describe(Fields& fields) override { fields("settings", settings); }
};

struct GoogleDocsWriterComponent final : IComponent {
    Ref<GoogleDocsWriterSettings> settings;
    Ref<GoogleDocsWriterMB> googleDocsWriteMB;

    void Describe(Fields& fields) override { fields("settings", settings)("googleDocsWriteMB", googleDocsWriteMB); }
};

}  // namespace Velmora
