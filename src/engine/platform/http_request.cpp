/*
 * Sends one request through curl on the network lane and hands the outcome to the main thread. Its
 * state is a `Transfer` shared by the `HttpRequest`, the work and the completion step, so that it
 * lasts as long as any of them. The work fills in `error` and `text`, the completion step then
 * sets `isDone`, and until that is set the accessors throw. An empty `error` is what marks
 * success.
 */
#include "engine/platform/http_request.h"

#include <curl/curl.h>

#include <atomic>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/platform/background_work.h"

namespace Velmora {
namespace {

// 16 MiB, or 16,777,216 bytes. A longer response fails the request rather than being cut short.
constexpr size_t maxResponseBytes = 16 << 20;

/// Leaves the address's structure alone, and encodes only what no request line can hold.
std::string EncodeAddress(const std::string& url) {
    // `a b` becomes `a%20b`. A `%` passes through, so an address that is already encoded is not
    // encoded twice.
    std::string encoded;
    for (const unsigned char byte : url)
        encoded += byte > ' ' && byte < 0x7F ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    return encoded;
}

std::string EncodeForm(CURL* curl, const HttpForm& form) {
    const auto escape = [curl](const std::string& text) {
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size())), curl_free);
        return std::string(escaped ? escaped.get() : "");
    };
    // The pairs a, `1 2` and b, `x&y` give `a=1%202&b=x%26y`: escaping keeps a value's own `&`
    // from ending it.
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return body;
}

}  // namespace

struct HttpRequest::Transfer {
    std::atomic<bool> isGivenUp = false;
    /// The main thread's. Until it is set, the two texts are the network lane's.
    bool isDone = false;
    std::string error = "The request was not sent";
    std::string text;

    void Perform(const std::string& url, const std::optional<HttpForm>& form, float timeOut);

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        std::string& received = static_cast<Transfer*>(self)->text;
        // Taking fewer bytes than were offered makes curl abort the transfer with an error.
        if (received.size() + count > maxResponseBytes) return 0;
        received.append(bytes, count);
        return count;
    }
    static int ShouldStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->isGivenUp;
    }
};

void HttpRequest::Transfer::Perform(const std::string& url, const std::optional<HttpForm>& form, float timeOut) {
    // Declared before the handle, and so destroyed after it, since curl keeps a pointer to this
    // buffer.
    char details[CURL_ERROR_SIZE] = "";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    // Leaves `error` at its initial text, so that a request given up while it was queued counts as
    // failed.
    if (!curl || isGivenUp) return;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut * 1000));
    // Keeps curl from using signals for its time-outs, which would be unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, details);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Curl calls `ShouldStop` only while progress reports are on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Makes the request a POST. Curl copies the body, so the temporary string may go at once.
    if (form) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodeForm(curl, *form).c_str());

    const CURLcode result = curl_easy_perform(curl);
    error = result == CURLE_OK ? "" : details[0] ? details : curl_easy_strerror(result);
    // Drops what arrived before a transfer broke off.
    if (result != CURLE_OK) text.clear();
}

HttpRequest::HttpRequest(const std::string& url, std::optional<HttpForm> form, float timeOut)
    : transfer(std::make_shared<Transfer>()) {
    // A request refused below still runs this empty work, so that it becomes done in the same way
    // as one that was sent.
    std::function<void()> work = [] {};
    // Given no scheme, the library would take the first word for a host and look it up.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        transfer->error = "The address does not begin with http:// or https://";
    else if (Input::Reachability() == NetworkReachability::NotReachable)
        transfer->error = "The network is not reachable";
    else
        work = [sent = transfer, address = EncodeAddress(url), form, timeOut] {
            sent->Perform(address, form, timeOut);
        };
    Engine::Get<BackgroundWork>().Run(WorkLane::Network, std::move(work), [sent = transfer] { sent->isDone = true; });
}

// Does not wait: the work holds its own reference, and curl stops at its next call of
// `ShouldStop`.
HttpRequest::~HttpRequest() { transfer->isGivenUp = true; }

bool HttpRequest::IsDone() const { return transfer->isDone; }

Wait HttpRequest::WaitUntilDone() const {
    // Captures the transfer and not `this`, so the wait stays valid when the request is destroyed
    // first.
    return WaitUntil([awaited = transfer] { return awaited->isDone; });
}

const HttpRequest::Transfer& HttpRequest::Finished() const {
    if (!IsDone()) throw TracedError("The request is still under way");
    return *transfer;
}

const std::string& HttpRequest::Error() const { return Finished().error; }
const std::string& HttpRequest::Text() const { return Finished().text; }

}  // namespace Velmora
