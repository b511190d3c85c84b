#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::string tag;
    /// Whole header lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
};

struct HttpResponse {
    /// 0 when no answer came at all.
    int status = 0;
    std::string body;
    std::string tag;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends requests without holding up a frame; posts to one address go out one after the other, in order. A request
/// to an empty address fails and sends nothing.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    /// The completion, which may be empty, runs on the engine's thread in a later frame.
    virtual void send(HttpRequest request, Completion completion) = 0;
};

}  // namespace engine
