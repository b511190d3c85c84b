/*
 * Runs an HTTP server in a thread of its own, so that client code is tested through real sockets.
 * Its handler notes the request and fills in the answer under the mutex that also guards the
 * test's access to both. The constructor returns only once the server runs, and stopping releases
 * stalled handlers before the thread is joined.
 */
#include "platform/LoopbackServer.h"

#include <httplib.h>

namespace {

template <class Condition>
void sleepWhile(Condition condition) {
    while (condition()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request.method + " " + request.target + " " + request.body);
            response.status = status_;
            response.set_content(body_, "text/plain");
        }
        // Waits after the lock is gone, or `requests` and `answerWith` would block during a stall.
        sleepWhile([this] { return stalled_.load(); });
    };
    server_->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    sleepWhile([this] { return !server_->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    stop();
}

void LoopbackServer::stop() {
    release();
    server_->stop();
    // The destructor calls `stop` again after a test has done so, and a thread can be joined only
    // once.
    if (listener_.joinable()) listener_.join();
}

void LoopbackServer::answerWith(const std::string& body, int status) {
    const std::lock_guard lock(mutex_);
    body_ = body;
    status_ = status;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::string LoopbackServer::request(const std::string& beginning) const {
    for (const std::string& request : requests()) {
        if (request.starts_with(beginning)) return request;
    }
    return "";
}
