/*
 * Listens on a loopback port that the kernel picks and answers HTTP requests from a fixed table,
 * on one background thread. That thread polls for a client, reads the request up to its blank
 * line, looks up the path, waits out the answer's delay, sends the answer and closes the
 * connection. The destructor sets a stop flag that is checked between short polls and sleeps, so
 * the thread can end without another client arriving.
 */
#include "tests/platform/backend/native/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace meadow::testing {
namespace {

constexpr int kPollMs = 20;

bool WaitReadable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

// The idle count is not reset when bytes arrive: a client may be silent for 100 polls of 20 ms,
// about 2 seconds in all, before whatever came so far is returned.
std::string ReadRequestHead(int client) {
    std::string request;
    char buffer[4096];
    for (int idle = 0; request.find("\r\n\r\n") == std::string::npos && idle < 100;) {
        if (!WaitReadable(client)) {
            ++idle;
            continue;
        }
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    return request;
}

void SendAll(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;  // the client gave up, as fetches over their limits do
        sent += static_cast<std::size_t>(wrote);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, HttpAnswer> answers) : m_answers(std::move(answers)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads the choice back for
    // Address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // Started last, because Serve polls the listener at once.
    m_thread = std::thread([this] { Serve(); });
}

// The join comes before the close so that Serve never polls a closed descriptor.
LocalHttpServer::~LocalHttpServer() {
    m_stopping = true;
    m_thread.join();
    close(m_listener);
}

std::string LocalHttpServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LocalHttpServer::Serve() {
    while (!m_stopping) {
        if (!WaitReadable(m_listener)) continue;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    const std::string request = ReadRequestHead(client);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
    // "/a".
    const auto pathStart = request.find(' ');
    const auto pathEnd = request.find(' ', pathStart + 1);
    const std::string path =
        pathStart == std::string::npos ? "" : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    const auto found = m_answers.find(path);
    const HttpAnswer answer = found != m_answers.end() ? found->second : HttpAnswer{404, "not found"};

    if (!Wait(answer.delay)) return;
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close\r\n";
    if (answer.sendLength) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
    SendAll(client, head + "\r\n" + answer.body);
}

// Sleeps in steps of 20 ms, so a long delay does not hold up the destructor's join.
bool LocalHttpServer::Wait(std::chrono::milliseconds delay) const {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
        if (m_stopping) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return !m_stopping;
}

}  // namespace meadow::testing
