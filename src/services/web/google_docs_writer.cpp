/*
 * Labels an event, its value and the device's identifier, posts them as one text to a web address
 * and waits for the answer frame by frame.
 */
#include "services/web/google_docs_writer.h"

#include "base/log.h"
#include "engine/platform/http_request.h"
#include "services/providers.h"

namespace Velmora {

// The strings are held by value, since the routine is still running after its caller has returned.
Routine GoogleDocsWriter::Write(std::string webAppUrl, std::string text, bool useDebug) {
    const HttpRequest request(webAppUrl, HttpForm{{"text", text}});
    while (!request.IsDone()) co_await NextFrame();
    if (!useDebug) co_return;
    if (request.IsSucceeded())
        Log::Info("Successfully written to:\nURL: {}\n\nText: {}", webAppUrl, text);
    else
        Log::Warning("Error: {}{}", request.Error(), webAppUrl);
}

Routine GoogleDocsWriterSettings::Write(const std::string& eventName, const std::string& value, bool useDebug) const {
    return GoogleDocsWriter::Write(
        webApUrl, EVENT_PREFIX + eventName + VALUE_PREFIX + value + ID_PREFIX + DeviceIdentifier(), useDebug);
}

}  // namespace Velmora
