#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A real HTTP server on a free loopback port. It notes every request and gives them all one answer.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string port() const { return std::to_string(port_); }
    void answerWith(const std::string& body, int status = 200);
    /// Makes requests wait until `release`, or until the server stops.
    void stall() { stalled_ = true; }
    void release() { stalled_ = false; }
    void stop();

    /// Each request so far as "METHOD target body", with the target exactly as it was sent.
    std::vector<std::string> requests() const;
    /// The first of them that begins so; empty when there is none.
    std::string request(const std::string& beginning) const;

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;
    std::atomic<bool> stalled_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::string body_;
    int status_ = 200;
};
