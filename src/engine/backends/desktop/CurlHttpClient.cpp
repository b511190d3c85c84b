/*
 * Runs HTTP requests on one background thread through a libcurl multi handle and hands each
 * outcome to the completion registered under its number. send wraps a request in a Transfer and
 * queues it with the Worker, whose loop moves it from waiting_ to running_, drives it and finishes
 * it. The mutex guards waiting_ alone, since running_ is touched by the worker thread only. A post
 * waits while a request to the same URL is running.
 */
#include "engine/backends/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/backends/desktop/Owned.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kWholeRequestSeconds = 45;
constexpr long kMostRedirects = 5;
// The longest sleep when nothing happens. A new request or a stop cuts it short through
// curl_multi_wakeup.
constexpr int kIdleMilliseconds = 60'000;

/// One request on its way. It must stay where it is, since libcurl points into it.
class Transfer {
public:
    // libcurl keeps pointers to the body, the header list and this object, so all of them must
    // live as long as the handle. A request that starts on https may be redirected to https only.
    Transfer(int number, HttpRequest request) : number_(number), request_(std::move(request)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_TIMEOUT, kWholeRequestSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a request waits for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Appending returns the head of the list, so the old head is released first and the result
        // taken back. A reset without the release would free a list that is still in use.
        for (const std::string& line : request_.headers) {
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.c_str());
        }
    }
    Transfer(const Transfer&) = delete;

    int number() const { return number_; }
    CURL* handle() const { return handle_.get(); }

    /// A post may overwrite what an earlier one stored, so it must not overtake it.
    bool mustFollow(const Transfer& earlier) const {
        return request_.method == HttpRequest::Method::Post && request_.url == earlier.request_.url;
    }

    /// An answer that broke off counts as none.
    HttpResponse takeResponse(CURLcode outcome) {
        if (outcome != CURLE_OK) return {.tag = request_.tag};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body_), request_.tag};
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    // Returning anything but `count` makes libcurl end the transfer with an error, and
    // takeResponse then drops the partial body. The limit is checked before appending, so body_
    // never grows past it.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body_;
        if (body.size() + count > CurlHttpClient::kLargestBody) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    int number_;
    HttpRequest request_;
    std::string body_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    // Declared last so that it is cleaned up first, while everything it points to still exists.
    Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

}  // namespace

class CurlHttpClient::Worker {
public:
    explicit Worker(const PendingCompletions<HttpResponse>& completions) : completions_(completions) {}

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void work(std::stop_token stop) {
        // Without this, destroying the worker could wait out a whole idle poll before the thread
        // is joined.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            int stillRunning = 0;
            curl_multi_perform(multi_.get(), &stillRunning);
            // Finished transfers leave running_ before waiting ones are looked at, so a post held
            // back by one of them starts in the same round.
            finishDone();
            startWaiting();
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // Handles must leave the multi handle before either is cleaned up. Their completions are
        // not called.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : waiting_) {
            if (isHeldBack(*transfer)) continue;
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_.get(), handle);
            running_[handle] = std::move(transfer);
        }
        std::erase(waiting_, nullptr);
    }

    // Looking at running_ is enough to keep posts in order. With posts A and B to one URL waiting
    // and nothing running, A enters running_ first, and B then finds it there and waits.
    bool isHeldBack(const Transfer& transfer) const {
        return std::ranges::any_of(running_, [&](const auto& entry) { return transfer.mustFollow(*entry.second); });
    }

    void finishDone() {
        int messagesLeft = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &messagesLeft)) {
            // The extracted entry owns the transfer until the end of this round. Its result is
            // read before the handle is removed, because removal invalidates the message.
            const auto entry = running_.extract(message->easy_handle);
            Transfer& transfer = *entry.mapped();
            completions_.finish(transfer.number(), transfer.takeResponse(message->data.result));
            curl_multi_remove_handle(multi_.get(), transfer.handle());
        }
    }

    const PendingCompletions<HttpResponse>& completions_;
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    // Declared last so that the thread starts once the other members exist and is joined before
    // they go.
    std::jthread thread_{[this](std::stop_token stop) { work(stop); }};
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request, Completion completion) {
    const int number = completions_.add(std::move(completion));
    if (request.url.empty()) return completions_.finish(number, {.tag = request.tag});
    if (!worker_) {
        // libcurl has to be set up before the first Transfer creates its handle below. worker_ is
        // checked without a lock, so calls to send must not overlap.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::make_unique<Worker>(completions_);
    }
    worker_->add(std::make_unique<Transfer>(number, std::move(request)));
}

}  // namespace engine
