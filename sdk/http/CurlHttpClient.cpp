#include "sdk/http/CurlHttpClient.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/core/HttpUrl.hpp"
#include "sdk/http/CurlLibrary.hpp"

namespace sdk {

namespace {

// The transfers a redirect may lead to, and the only ones a request may start with.
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
// A longer chain ends in a curl error, which the caller sees as a ConnectionError.
constexpr long MAX_REDIRECTS = 5;
// How long the worker sleeps between looks at its queue while transfers run; new requests and shutdown
// wake it at once, so this only bounds how late a cancellation is noticed.
constexpr int BUSY_WAIT_MS = 50;
// Without transfers there is nothing to cancel, so the worker may sleep longer.
constexpr int IDLE_WAIT_MS = 1000;

// Only a started client calls curl, and it starts only when the library is there (`Started`).
const CurlLibrary& Curl() {
    return *CurlLibrary::Get();
}

struct EasyDeleter {
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};

// curl reads 0 as its default connect timeout, or as no limit on the total time. A zero or
// negative duration is therefore raised to 1 ms.
long Millis(std::chrono::milliseconds ms) {
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(ms.count(), 1));
}

struct UrlDeleter {
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};

// Scheme, host and port (the default one filled in), lower case; empty when `url` cannot be parsed.
std::string Origin(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> handle(Curl().url());
    if (!handle || Curl().url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (Curl().url_get(handle.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK || !text) return {};
        origin.append(text).append("|");
        Curl().free(text);
    }
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

bool SameOrigin(const std::string& a, const std::string& b) {
    const std::string origin = Origin(a);
    return !origin.empty() && origin == Origin(b);
}

}  // namespace

/// The thread that owns every curl handle. The main thread only queues jobs and wakes it.
class CurlHttpClient::Worker {
public:
    using Sink = std::function<void(uint64_t, HttpResponse)>;

    explicit Worker(Sink sink) : sink_(std::move(sink)), multi_(Curl().multi_init()) {
        if (multi_) thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        if (multi_) Curl().multi_wakeup(multi_.get());
        if (thread_.joinable()) thread_.join();
    }

    bool Running() const { return thread_.joinable(); }

    void Add(uint64_t id, HttpRequest request, std::shared_ptr<const std::atomic<bool>> cancelled) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(Job{id, std::move(request), std::move(cancelled)});
        }
        Curl().multi_wakeup(multi_.get());
    }

private:
    struct Job {
        uint64_t id;
        HttpRequest request;
        std::shared_ptr<const std::atomic<bool>> cancelled;
    };
    struct Transfer {
        Job job;
        std::unique_ptr<CURL, EasyDeleter> easy;
        std::unique_ptr<curl_slist, ListDeleter> headers;
        std::string body;
        bool tooLarge = false;
        int redirects = 0;
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    };

    // curl calls this for each piece of the body. The limit is tested before storing: with
    // maxBodyBytes 1000 and 900 bytes held, a piece of 100 is kept and one of 101 aborts the
    // transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.job.request.maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;  // anything but `bytes` aborts the transfer with CURLE_WRITE_ERROR
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    void Run() {
        std::vector<Job> jobs;
        while (true) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                jobs.swap(incoming_);
            }
            for (Job& job : jobs) Start(std::move(job));
            jobs.clear();
            DropCancelled();

            int running = 0;
            Curl().multi_perform(multi_.get(), &running);
            int left = 0;
            while (CURLMsg* message = Curl().multi_info_read(multi_.get(), &left)) {
                if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
            }
            Curl().multi_poll(multi_.get(), nullptr, 0, transfers_.empty() ? IDLE_WAIT_MS : BUSY_WAIT_MS,
                              nullptr);
        }
        for (const std::unique_ptr<Transfer>& transfer : transfers_) {
            Curl().multi_remove_handle(multi_.get(), transfer->easy.get());
        }
        transfers_.clear();
    }

    void Start(Job job) {
        if (job.cancelled->load()) {
            sink_(job.id, HttpResponse::Failure(HttpResult::ConnectionError, "cancelled"));
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        transfer->easy.reset(Curl().easy_init());
        CURL* easy = transfer->easy.get();
        if (!easy) {
            sink_(transfer->job.id,
                  HttpResponse::Failure(HttpResult::ConnectionError, "cannot create a transfer"));
            return;
        }
        Configure(*transfer);
        if (Curl().multi_add_handle(multi_.get(), easy) != CURLM_OK) {
            sink_(transfer->job.id,
                  HttpResponse::Failure(HttpResult::ConnectionError, "cannot start a transfer"));
            return;
        }
        transfers_.push_back(std::move(transfer));
    }

    // Sets every option of the transfer's handle from its request; the total limit counts from the first hop.
    static void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy.get();
        const HttpRequest& request = transfer.job.request;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - transfer.started);
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        // A POST follows no redirect by itself: its body (and the key in its query) must not go to another
        // host, so Complete follows only those that stay on the same origin.
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == HttpMethod::Post ? 0L : 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(request.connectTimeout));
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(request.totalTimeout - elapsed));
        // Refuses an announced length past the limit before any of it arrives; OnBody stops the rest.
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, &transfer);

        curl_slist* list = nullptr;
        for (const HttpHeader& header : request.headers) {
            list = Curl().slist_append(list, (header.first + ": " + header.second).c_str());
        }
        if (request.method == HttpMethod::Post) {
            // Without this curl waits up to a second for a "100 Continue" before sending a larger body.
            list = Curl().slist_append(list, "Expect:");
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(request.body.size()));
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        } else {
            Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        transfer.headers.reset(list);
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    }

    // A POST answered with a redirect: followed on the same origin (303 and the old 301/302 as a GET without
    // the body, 307/308 as the same POST), refused elsewhere. True when the transfer goes on.
    bool FollowPostRedirect(Transfer& transfer, long status, HttpResponse& refusal) {
        char* location = nullptr;
        Curl().easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (!location) return false;
        const std::string target = location;  // owned by the handle: copied before the handle is reset
        HttpRequest& request = transfer.job.request;
        if (!SameOrigin(request.url, target)) {
            refusal = HttpResponse::Failure(HttpResult::ProtocolError, "redirect to another origin refused",
                                            static_cast<int>(status));
            return false;
        }
        if (++transfer.redirects > MAX_REDIRECTS) {
            refusal = HttpResponse::Failure(HttpResult::ProtocolError, "too many redirects",
                                            static_cast<int>(status));
            return false;
        }
        request.url = target;
        if (status != 307 && status != 308) {
            request.method = HttpMethod::Get;
            request.body.clear();
        }
        transfer.body.clear();
        Curl().easy_reset(transfer.easy.get());
        Configure(transfer);
        if (Curl().multi_add_handle(multi_.get(), transfer.easy.get()) == CURLM_OK) return true;
        refusal = HttpResponse::Failure(HttpResult::ConnectionError, "cannot start a transfer");
        return false;
    }

    void DropCancelled() {
        auto cancelled = [this](const std::unique_ptr<Transfer>& transfer) {
            if (!transfer->job.cancelled->load()) return false;
            Curl().multi_remove_handle(multi_.get(), transfer->easy.get());
            sink_(transfer->job.id, HttpResponse::Failure(HttpResult::ConnectionError, "cancelled"));
            return true;
        };
        transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(), cancelled), transfers_.end());
    }

    void Complete(CURL* easy, CURLcode code) {
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [easy](const std::unique_ptr<Transfer>& t) { return t->easy.get() == easy; });
        if (it == transfers_.end()) return;
        Curl().multi_remove_handle(multi_.get(), easy);
        if ((*it)->job.request.method == HttpMethod::Post && code == CURLE_OK) {
            long status = 0;
            Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 300 && status < 400) {
                HttpResponse refusal;
                if (FollowPostRedirect(**it, status, refusal)) return;
                if (refusal.result != HttpResult::InProgress) {
                    const uint64_t id = (*it)->job.id;
                    transfers_.erase(it);
                    sink_(id, std::move(refusal));
                    return;
                }
            }
        }
        std::unique_ptr<Transfer> transfer = std::move(*it);
        transfers_.erase(it);
        sink_(transfer->job.id, MakeResponse(*transfer, code));
    }

    static HttpResponse MakeResponse(Transfer& transfer, CURLcode code) {
        long status = 0;
        Curl().easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response;
        response.statusCode = static_cast<int>(std::clamp(status, 0L, 999L));
        if (code == CURLE_OK) {
            response.body = std::move(transfer.body);
            if (status >= 400) {
                response.result = HttpResult::ProtocolError;
                response.error = fmt::format("HTTP status {}", status);
            } else {
                response.result = HttpResult::Success;
            }
            return response;
        }
        // curl's generic text, not its detailed one: that names the host, and callers log this text.
        const std::string detail = Curl().easy_strerror(code);
        if (transfer.tooLarge) {
            response.result = HttpResult::DataProcessingError;
            response.error = fmt::format("answer larger than {} bytes", transfer.job.request.maxBodyBytes);
        } else if (code == CURLE_FILESIZE_EXCEEDED) {
            response.result = HttpResult::DataProcessingError;
            response.error = fmt::format("answer larger than {} bytes", transfer.job.request.maxBodyBytes);
        } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
            response.result = HttpResult::DataProcessingError;
            response.error = detail;
        } else {
            response.result = HttpResult::ConnectionError;
            response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            response.error = detail;
        }
        return response;
    }

    // Called on the worker thread, so it may touch only what is allowed there.
    Sink sink_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    std::mutex mutex_;
    std::vector<Job> incoming_;                         // guarded by mutex_
    bool stopping_ = false;                             // guarded by mutex_
    std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
    std::thread thread_;
};

// curl, its TLS library and the worker thread start with the first request: a run that sends none (or not
// yet: the first frame) does not wait for them or carry their memory.
CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::Worker* CurlHttpClient::Started() {
    if (!worker_) {
        // Without libcurl there is no worker: every request is refused as "could not start".
        if (!CurlLibrary::Get()) return nullptr;
        worker_ = std::make_unique<Worker>([this](uint64_t id, HttpResponse response) {
            completions_.Post(
                [this, id, response = std::move(response)]() mutable { Finish(id, std::move(response)); });
        });
    }
    return worker_.get();
}

CurlHttpClient::~CurlHttpClient() {
    // The worker goes first, so nothing can be posted after the Clear. Cancelling then covers the
    // calls that were not delivered.
    worker_.reset();
    completions_.Clear();
    for (auto& [id, call] : inFlight_) call.Cancel();
    inFlight_.clear();
}

HttpCall CurlHttpClient::Send(HttpRequest request, HttpCompletion completion) {
    HttpCall call = HttpCall::Begin(std::move(completion));
    const uint64_t id = nextId_++;
    inFlight_.emplace(id, call);

    std::string refusal;
    if (!IsHttpUrl(request.url)) {
        refusal = "only http and https addresses are allowed";
    } else if (!std::all_of(request.headers.begin(), request.headers.end(), IsSendableHeader)) {
        refusal = "a request header has an invalid name or a line break";
    } else if (Worker* worker = Started(); !worker || !worker->Running()) {
        refusal = "the HTTP client could not start";
    }
    if (!refusal.empty()) {
        completions_.Post(
            [this, id, refusal] { Finish(id, HttpResponse::Failure(HttpResult::ConnectionError, refusal)); });
    } else {
        worker_->Add(id, std::move(request), call.CancelFlag());
    }
    return call;
}

void CurlHttpClient::Finish(uint64_t id, HttpResponse response) {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return;
    HttpCall call = std::move(it->second);
    // Erased before delivery: the completion may call Send, and an insertion into the map can
    // invalidate the iterator.
    inFlight_.erase(it);
    call.Deliver(std::move(response));
}

int CurlHttpClient::Poll() {
    return completions_.Drain();
}

size_t CurlHttpClient::InFlight() const {
    // An entry stays in the map until Finish runs, so calls that already read as done are left out
    // of the count.
    return static_cast<size_t>(std::count_if(inFlight_.begin(), inFlight_.end(),
                                             [](const auto& entry) { return !entry.second.Done(); }));
}

}  // namespace sdk
