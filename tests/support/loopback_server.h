// A web server on 127.0.0.1 for the length of a test. It gives one answer to every request, and keeps the requests.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmora {

class LoopbackServer {
public:
    /// As the status, for a server that takes the request and never answers.
    static constexpr int silent = 0;

    struct Request {
        /// "GET /path HTTP/1.1"
        std::string line;
        std::string body;
    };

    /// `headers` are whole lines, each with its "\r\n".
    explicit LoopbackServer(const std::string& body = {}, int status = 200, const std::string& headers = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string Address() const;
    std::vector<Request> Requests() const;

private:
    void Serve(const std::string& response);

    int listener;
    int port;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace Velmora
