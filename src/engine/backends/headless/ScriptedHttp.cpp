/*
 * Matches requests against a list of rules and posts each response to the director, so a
 * completion never runs inside `send`. A responder runs when its request is delivered, so held
 * requests are answered by the rules in force at their release.
 */
#include "engine/backends/headless/ScriptedHttp.h"

#include "engine/core/Director.h"

namespace engine {
namespace {

// An empty `urlPart` matches every address but the empty one, which matches nothing.
bool goesTo(const HttpRequest& request, const std::string& urlPart) {
    return !request.url.empty() && request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void ScriptedHttp::on(std::string urlPart, Responder responder) {
    // Inserted at the front because `responseTo` stops at the first match.
    rules_.emplace(rules_.begin(), std::move(urlPart), std::move(responder));
}

void ScriptedHttp::answer(std::string urlPart, std::string body, int status) {
    on(std::move(urlPart), [response = HttpResponse{status, std::move(body)}](const HttpRequest&) { return response; });
}

void ScriptedHttp::releaseAnswers() {
    holding_ = false;
    // The list is emptied before the loop, so a responder that sends again cannot disturb the
    // walk.
    for (auto& [request, completion] : std::exchange(held_, {})) deliver(request, std::move(completion));
}

std::vector<HttpRequest> ScriptedHttp::requestsTo(const std::string& urlPart) const {
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : requests_) {
        if (goesTo(request, urlPart)) matching.push_back(request);
    }
    return matching;
}

void ScriptedHttp::send(HttpRequest request, Completion completion) {
    if (!request.url.empty()) requests_.push_back(request);
    if (holding_) {
        held_.emplace_back(std::move(request), std::move(completion));
    } else {
        deliver(request, std::move(completion));
    }
}

HttpResponse ScriptedHttp::responseTo(const HttpRequest& request) const {
    for (const auto& [urlPart, responder] : rules_) {
        if (goesTo(request, urlPart)) return responder(request);
    }
    return {};
}

void ScriptedHttp::deliver(const HttpRequest& request, Completion completion) const {
    HttpResponse response = responseTo(request);
    // Set after the responder has run, so the request's tag replaces whatever tag the script gave.
    response.tag = request.tag;
    if (completion) director().post([response, completion = std::move(completion)] { completion(response); });
}

}  // namespace engine
