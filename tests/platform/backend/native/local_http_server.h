#pragma once
// A tiny HTTP server on 127.0.0.1 for fetch tests: fixed answers per path, one connection at a time.

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace meadow::testing {

struct HttpAnswer {
    int status = 200;
    std::string body;
    bool sendLength = true;                   // without it the body ends when the connection closes
    std::chrono::milliseconds delay{0};       // before anything is sent
    std::string location;                     // a Location header, for redirects
};

class LocalHttpServer {
public:
    // Paths without an answer get a 404.
    explicit LocalHttpServer(std::map<std::string, HttpAnswer> answers);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Address(const std::string& path) const;

private:
    void Serve();
    void Answer(int client);
    bool Wait(std::chrono::milliseconds delay) const;  // false when the server is stopping

    std::map<std::string, HttpAnswer> m_answers;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

}  // namespace meadow::testing
