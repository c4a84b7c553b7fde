/*
 * Serves one fixed response from a single thread, which takes connections one after another. Each
 * request is recorded under the mutex before its answer goes out, so a client that has its answer
 * will find its request in the list.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Velmora {
namespace {

/// Nothing for a client that hangs up first or does not speak HTTP.
std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    const std::string lengthHeader = "Content-Length: ";
    std::string text;
    char bytes[4096];
    for (ssize_t count; (count = recv(connection, bytes, sizeof bytes, 0)) > 0;) {
        text.append(bytes, count);
        // HTTP methods start with a capital letter and a TLS greeting does not, so a client of the
        // wrong kind is dropped instead of waited for.
        if (text[0] < 'A' || text[0] > 'Z') break;
        const size_t headEnd = text.find("\r\n\r\n");
        if (headEnd == std::string::npos) continue;
        const size_t lengthAt = text.find(lengthHeader);
        // Without the header the search gives npos, which is not below headEnd, so the length is
        // 0. A match inside the body is ruled out likewise.
        const size_t length = lengthAt < headEnd ? std::stoul(text.substr(lengthAt + lengthHeader.size())) : 0;
        const std::string body = text.substr(headEnd + 4);
        if (body.size() >= length) return LoopbackServer::Request{text.substr(0, text.find('\r')), body};
    }
    return std::nullopt;
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& body, int status, const std::string& headers)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy named in the environment would otherwise get the requests.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system choose a free one. getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, general, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, general, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    port = ntohs(address.sin_port);

    const std::string response =
        fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                    body.size(), body);
    // Started last, since the thread uses the listener. An empty response tells Serve to stay
    // silent.
    thread = std::thread(&LoopbackServer::Serve, this, status == silent ? "" : response);
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends the thread's loop. The descriptor is closed only
    // after the join, when nothing uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Address() const { return fmt::format("http://127.0.0.1:{}", port); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve(const std::string& response) {
    std::vector<int> unanswered;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::optional<Request> request = ReadRequest(connection);
        if (request) {
            const std::lock_guard lock(mutex);
            requests.push_back(*request);
        }
        if (request && response.empty()) {
            // Kept open so that the client goes on waiting, as closing would tell it that no
            // answer will come.
            unanswered.push_back(connection);
            continue;
        }
        // MSG_NOSIGNAL keeps a client that has hung up from ending the test process with SIGPIPE.
        if (request) send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : unanswered) close(connection);
}

}  // namespace Velmora
