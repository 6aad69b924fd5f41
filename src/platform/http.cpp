/*
 * Fetches web addresses on one background thread and hands each result back through a shared
 * HttpRequest. `get` queues the request and wakes the worker, whose loop takes the queue over,
 * gives each request a Transfer on a curl multi handle, and finishes it once curl reports the end.
 * Caller and worker share the queue and the stop flag under a mutex, while the list of active
 * transfers is touched by the worker thread alone. Results cross back without a lock, through the
 * request's atomic done flag.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "platform/web_address.h"

namespace platform {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr const char* userAgent = "Vantrope";
// Upper bound on one wait, not a fixed delay: socket activity, curl's own timers or a wakeup end
// the poll sooner.
constexpr int idlePollMs = 1000;
constexpr long firstSuccess = 200;
constexpr long firstNonSuccess = 300;
constexpr std::string_view cancelled = "cancelled";

// Several Http objects share this one initialisation, which has to come before any other curl
// call.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// The worker's side of one request while it runs.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

// Curl calls this for each piece of the body. It also catches answers that declare no length up
// front. With a limit of 1000 and 900 bytes held, a piece of 100 is still accepted, while one of
// 101 sets `tooLarge` and is dropped whole.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // anything short of `bytes` stops the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// The order matters. A stop from `receive` reaches here as a plain write error, so `tooLarge` is
// tested first to name the real cause. The status counts only when the transfer itself went well:
// 204 gives an empty text, meaning success, and 304 gives "HTTP status 304".
std::string describeFailure(const Transfer& transfer, CURLcode code, long status, const Http::Limits& limits) {
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("the answer is larger than the limit of {} bytes", limits.maxBytes);
    }
    if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        return fmt::format("refused an address that is not http or https ({})", transfer.errorText);
    }
    if (code == CURLE_OPERATION_TIMEDOUT) return fmt::format("no whole answer within {} ms", limits.timeout.count());
    if (code != CURLE_OK) return transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    if (status < firstSuccess || status >= firstNonSuccess) return fmt::format("HTTP status {}", status);
    return "";
}

}  // namespace

const std::string& HttpRequest::nothing() {
    static const std::string empty;
    return empty;
}

// The flag is stored last, with release order. It pairs with the acquire load in `done`, so a
// thread that sees true also sees the three fields complete.
void HttpRequest::finish(int status, std::string body, std::string error) {
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
}

/// One thread that runs every transfer through one multi handle.
struct Http::Worker {
    explicit Worker(const Limits& limits) : limits(limits), multi(curl_multi_init()) {
        // Started in the body rather than the initialiser list, because `run` uses the mutex, the
        // queue and the list, which are declared after `thread` and must exist first.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        // The worker uses the multi handle until `run` returns, and detaches its transfers on the
        // way out, so the join has to come before the cleanup.
        thread.join();
        curl_multi_cleanup(multi);
    }

    void add(std::shared_ptr<HttpRequest> request) {
        {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(request));
        }
        curl_multi_wakeup(multi);
    }

    void run() {
        while (!takeQueued()) {
            int running = 0;
            curl_multi_perform(multi, &running);
            finishCompleted();
            // Curl remembers a wakeup sent before the wait begins, so a request queued since
            // `takeQueued` ends this poll at once instead of waiting out the interval.
            curl_multi_poll(multi, nullptr, 0, idlePollMs, nullptr);
        }
        for (auto& transfer : active) {
            curl_multi_remove_handle(multi, transfer.easy);
            transfer.request->finish(0, {}, std::string(cancelled));
        }
        active.clear();
    }

    /// Starts the requests that `get` queued; true once the worker is to stop, leaving the queue to be cancelled.
    bool takeQueued() {
        std::deque<std::shared_ptr<HttpRequest>> taken;
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                for (auto& request : queued) request->finish(0, {}, std::string(cancelled));
                queued.clear();
                return true;
            }
            // Swapping keeps the lock short: the transfers are set up after it is released, so
            // `get` is not held up by them.
            taken.swap(queued);
        }
        for (auto& request : taken) start(std::move(request));
        return false;
    }

    void start(std::shared_ptr<HttpRequest> request) {
        // Curl keeps raw pointers to this element for the body and the error text, so it must not
        // move or go away before its handle is cleaned up.
        auto& transfer = active.emplace_back();
        transfer.request = std::move(request);
        transfer.maxBytes = limits.maxBytes;
        transfer.easy = curl_easy_init();
        auto* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request->url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        // The option above covers the first address only; this one applies the same list to
        // redirect targets.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
        // Counts the whole transfer, redirects included, not just time spent idle.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        // Keeps curl from using signals for its timeouts, which would affect the whole process and
        // not just this thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_multi_add_handle(multi, easy);
    }

    void finishCompleted() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::find_if(active.begin(), active.end(), [&](const Transfer& transfer) {
                return transfer.easy == message->easy_handle;
            });
            if (found == active.end()) continue;
            // The result is read before the handle is removed, since removal invalidates
            // `message`. Erasing comes last because it destroys the Transfer, which cleans up the
            // easy handle, and that must have left the multi handle by then.
            finish(*found, message->data.result);
            curl_multi_remove_handle(multi, found->easy);
            active.erase(found);
        }
    }

    void finish(Transfer& transfer, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        auto error = describeFailure(transfer, code, status, limits);
        if (!error.empty()) engine::log::info("GET {} failed: {}", transfer.request->url(), error);
        // A complete answer with a failing status, such as a 404 page, keeps its body beside the
        // error.
        if (code != CURLE_OK || transfer.tooLarge) transfer.body.clear();  // never hand on half an answer
        transfer.request->finish(static_cast<int>(status), std::move(transfer.body), std::move(error));
    }

    const Limits limits;
    CURLM* multi;
    std::thread thread;
    std::mutex mutex;
    bool stopping = false;                            // guarded by `mutex`
    std::deque<std::shared_ptr<HttpRequest>> queued;  // guarded by `mutex`
    std::list<Transfer> active;                       // the worker's own; a list keeps each transfer in place
};

// Curl must be initialised before the Worker exists, as its constructor creates the multi handle.
Http::Http(Limits limits) : limits_(limits) {
    initialiseCurlOnce();
    worker_ = std::make_unique<Worker>(limits_);
}

// Defined here because Worker is a complete type only in this file, and destroying `worker_` needs
// that.
Http::~Http() = default;

// Caller and worker share ownership, so dropping the returned handle early does not end the
// transfer. A refused address is finished on the calling thread and never queued, so each request
// still has a single writer.
std::shared_ptr<const HttpRequest> Http::get(std::string_view url) {
    auto request = std::make_shared<HttpRequest>(std::string(url));
    if (!isWebAddress(url)) {
        auto error = fmt::format("only http and https addresses are fetched, not \"{}\"", url);
        engine::log::error("GET refused: {}", error);
        request->finish(0, {}, std::move(error));
        return request;
    }
    worker_->add(request);
    return request;
}

}  // namespace platform
