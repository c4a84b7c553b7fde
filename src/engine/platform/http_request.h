// One HTTP or HTTPS request, made off the main thread with a time-out and certificate checks. It is sent when it is
// made, its result arrives at the start of a frame, and destroying it gives it up.
//
//     const HttpRequest request(url);
//     co_await request.WaitUntilDone();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/coroutine.h"

namespace Velmora {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
public:
    static constexpr float defaultTimeOut = 15;

    /// A POST of the form when there is one, and otherwise a GET. `timeOut` is in seconds.
    explicit HttpRequest(const std::string& url, std::optional<HttpForm> form = {}, float timeOut = defaultTimeOut);
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const;
    Wait WaitUntilDone() const;

    // These three throw until it is done.
    /// False for no connection, an error status and a broken transfer alike.
    bool IsSucceeded() const { return Error().empty(); }
    const std::string& Error() const;
    /// Empty after a failure.
    const std::string& Text() const;

private:
    struct Transfer;
    const Transfer& Finished() const;

    std::shared_ptr<Transfer> transfer;
};

}  // namespace Velmora
