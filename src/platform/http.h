#pragma once
/// Web requests that never hold up a step: `get` returns at once, a worker thread does the transfer, and the caller
/// looks at the handle each step until it is done.
///
/// Only http and https are spoken, also after a redirect. Every transfer has a time limit and a size limit; past
/// either it is stopped and reported. Destroying the `Http` cancels what is still running.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// One request, filled in by the worker. Until `done` the other fields read as empty.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    bool done() const { return done_.load(std::memory_order_acquire); }
    /// Done, with a 2xx answer read whole.
    bool ok() const { return done() && error_.empty(); }
    /// The HTTP status of the last answer, 0 when none came.
    int status() const { return done() ? status_ : 0; }
    const std::string& body() const { return done() ? body_ : nothing(); }
    /// Why the request failed, empty when it did not: a refused address, no answer, a time or size limit passed,
    /// a status other than 2xx, or cancelled.
    const std::string& error() const { return done() ? error_ : nothing(); }
    const std::string& url() const { return url_; }

    /// Called once by the worker: the fields are written before `done` turns true, and never after.
    void finish(int status, std::string body, std::string error);

private:
    static const std::string& nothing();

    std::string url_;
    std::atomic<bool> done_ = false;
    int status_ = 0;
    std::string body_;
    std::string error_;
};

class Http {
public:
    struct Limits {
        std::chrono::milliseconds timeout{15'000};
        std::size_t maxBytes = 4 * 1024 * 1024;
        long maxRedirects = 5;
    };

    explicit Http(Limits limits);
    Http() : Http(Limits{}) {}
    /// Cancels every request still running, which then reads as done with the error "cancelled", and waits for the
    /// worker to stop.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Starts a GET. An address that is not http or https fails at once.
    std::shared_ptr<const HttpRequest> get(std::string_view url);

    const Limits& limits() const { return limits_; }

private:
    struct Worker;

    Limits limits_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
