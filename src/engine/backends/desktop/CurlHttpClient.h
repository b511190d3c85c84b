#pragma once

#include <memory>

#include "engine/backends/desktop/PendingCompletions.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// HTTP and HTTPS through libcurl, on one thread that starts with the first request. Certificates are verified,
/// and a server can neither hold a request for ever nor fill the memory. Destroying it drops what is under way.
class CurlHttpClient : public HttpClient {
public:
    static constexpr std::size_t kLargestBody = 8 << 20;

    CurlHttpClient();
    ~CurlHttpClient() override;

    void send(HttpRequest request, Completion completion) override;

private:
    class Worker;

    PendingCompletions<HttpResponse> completions_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
