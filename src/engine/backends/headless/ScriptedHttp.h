#pragma once

#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {

/// A network that records every request and answers from a script, in the next frame. A request that no
/// rule matches fails as it does offline; one to an empty address is not even recorded.
class ScriptedHttp : public HttpClient {
public:
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    /// Answers the requests that have this text in their address. The latest matching rule wins.
    void on(std::string urlPart, Responder responder);
    void answer(std::string urlPart, std::string body, int status = 200);

    /// Keeps all answers back, like a slow server, until `releaseAnswers`.
    void holdAnswers() { holding_ = true; }
    void releaseAnswers();

    const std::vector<HttpRequest>& requests() const { return requests_; }
    std::vector<HttpRequest> requestsTo(const std::string& urlPart) const;
    void forgetRequests() { requests_.clear(); }

    void send(HttpRequest request, Completion completion) override;

private:
    HttpResponse responseTo(const HttpRequest& request) const;
    void deliver(const HttpRequest& request, Completion completion) const;

    std::vector<std::pair<std::string, Responder>> rules_;
    std::vector<HttpRequest> requests_;
    std::vector<std::pair<HttpRequest, Completion>> held_;
    bool holding_ = false;
};

}  // namespace engine
