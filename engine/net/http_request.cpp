/*
 * Keeps each request as a state shared by its handles and a list of running ones, while the
 * state's Transfer works on a thread of its own. The static makers go through startRequest, which
 * starts the transfer and lists the state. Once a frame, pollRequests copies the progress over
 * and, at the end, the outcome. Aborts, stalls and shutdown all go through fail. The getters just
 * read the state, so what they return changes when a poll, an abort or a wait has run.
 */
#include "engine/net/http_request.h"

#include <strings.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/frame_hook.h"
#include "engine/core/time.h"
#include "engine/net/network.h"
#include "engine/net/patience.h"
#include "engine/net/transfer.h"

namespace vq {

using Failure = Transfer::Failure;

struct HttpRequest::State {
    String url;
    bool done = false;
    Transfer::Outcome outcome;
    String body;
    int64_t received = 0, total = 0;

    std::unique_ptr<Transfer> transfer;
    Patience patience;
    int64_t activity = 0;
    float silentSeconds = 0, stallSeconds = 0;

    // Cancelling comes first: when cancel() reports that the whole body is there, nothing changes
    // here and a later poll takes over the real outcome. A state without a transfer fails at once.
    void fail(std::string error) {
        if (done || (transfer && !transfer->cancel())) return;
        outcome = {.failure = Failure::Network, .error = std::move(error)};
        done = true;
    }

    /// Takes over what the transfer's thread has reached; `seconds` have passed since the last call.
    void poll(float seconds) {
        // Read once, before anything else. If the thread ended in the middle of this call and the
        // end were asked for again below, the transfer would be dropped with its outcome not yet
        // taken over.
        const bool ended = transfer->hasEnded();
        if (!done) {
            received = transfer->received();
            total = transfer->expected();
            const int64_t latest = transfer->activity();
            // Silence adds up while the activity count stands still. With frames of 0.5 s and a
            // limit of 2, four silent polls give 2.0, which still passes, and the fifth fails the
            // request.
            silentSeconds = std::exchange(activity, latest) == latest ? silentSeconds + seconds : 0;
            if (ended) {
                outcome = std::move(transfer->outcome());
                body = std::move(outcome.body);
                done = true;
            } else if (silentSeconds > stallSeconds) {
                fail("Request timed out");
            }
        }
        // A cancelled transfer stays until its thread is through, so that the join in its
        // destructor does not hold up the frame.
        if (ended) transfer.reset();
    }
};

namespace {

using RequestState = std::shared_ptr<HttpRequest::State>;

/// Those whose thread still runs.
std::vector<RequestState> runningRequests;

void pollRequests() {
    for (const RequestState& request : runningRequests) {
        const Transfer* transfer = request->transfer.get();
        // wait() may have polled this one to its end since the last frame.
        if (!transfer) continue;
        if (Application::isHeadless())
            request->patience.waitFor([&] { return transfer->hasEnded(); }, [&] { return transfer->activity(); });
        request->poll(Time::unscaledDelta());
    }
    std::erase_if(runningRequests, [](const RequestState& request) { return !request->transfer; });
}

void endRequests() {
    for (const RequestState& request : std::exchange(runningRequests, {})) {
        request->fail("Request aborted");
        // Joins the thread, so that it does not run on past shutdown.
        request->transfer.reset();
    }
}

const FrameHook pollHook(Stage::Input, pollRequests);
const FrameHook endHook(Stage::Shutdown, endRequests);

Transfer::Pairs plainPairs(const HttpFields& fields) {
    Transfer::Pairs pairs;
    for (const auto& [name, value] : fields) pairs.emplace_back(name, value);
    return pairs;
}

RequestState startRequest(const String& url, Transfer::Order order, const HttpOptions& options) {
    order.url = url;
    order.headers = plainPairs(options.headers);
    order.user = options.user;
    order.password = options.password;
    if (options.accept) order.accept = [accept = options.accept](const std::string& path) { return accept(path); };
    if (Network::isCutOff(url)) order.url = "offline:";  // fails on a later frame, as a real one would

    const auto request = std::make_shared<HttpRequest::State>();
    // The address as asked for, even where the order now holds the offline one.
    request->url = url;
    request->stallSeconds = options.stallSeconds;
    request->transfer = std::make_unique<Transfer>(std::move(order));
    return runningRequests.emplace_back(request);
}

}  // namespace

HttpRequest::HttpRequest() : state_(std::make_shared<State>()) { state_->fail("No request was made"); }

HttpRequest HttpRequest::get(const String& url, const HttpOptions& options) {
    return HttpRequest(startRequest(url, {}, options));
}

HttpRequest HttpRequest::head(const String& url, const HttpOptions& options) {
    return HttpRequest(startRequest(url, {.headOnly = true}, options));
}

HttpRequest HttpRequest::post(const String& url, const HttpFields& form, const HttpOptions& options) {
    return HttpRequest(startRequest(url, {.form = plainPairs(form)}, options));
}

HttpRequest HttpRequest::download(const String& url, const String& file, const HttpOptions& options) {
    return HttpRequest(startRequest(url, {.file = std::string(file), .durability = options.durability}, options));
}

// Counts the list, so an aborted request still counts until its thread has ended and a frame has
// polled it.
int HttpRequest::running() { return int(runningRequests.size()); }

HttpRequest HttpRequest::succeeded() {
    HttpRequest request;
    // The default handle is done already, so clearing its outcome is enough to turn the failure
    // into a success.
    request.state_->outcome = {};
    return request;
}

bool HttpRequest::isDone() const { return state_->done; }
// The outcome shows no failure while the transfer still runs, hence the check of isDone().
bool HttpRequest::ok() const { return isDone() && state_->outcome.failure == Failure::None; }
bool HttpRequest::isNetworkError() const { return state_->outcome.failure == Failure::Network; }
bool HttpRequest::isHttpError() const { return state_->outcome.failure == Failure::Http; }
bool HttpRequest::isStorageError() const { return state_->outcome.failure == Failure::Storage; }
String HttpRequest::error() const { return state_->outcome.error; }
const String& HttpRequest::url() const { return state_->url; }
int HttpRequest::status() const { return state_->outcome.status; }
const String& HttpRequest::text() const { return state_->body; }
int64_t HttpRequest::receivedBytes() const { return state_->received; }

String HttpRequest::header(const String& name) const {
    for (const auto& [key, value] : state_->outcome.headers)
        if (::strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

int64_t HttpRequest::totalBytes() const {
    if (state_->total > 0 || !ok()) return state_->total;
    // The answer to a HEAD request brings no body, so the total stays 0 and the header is asked
    // instead. An absent or negative value gives 0.
    return std::max(std::atoll(header("Content-Length").c_str()), 0LL);
}

float HttpRequest::progress() const {
    if (ok()) return 1;
    // 25 of 100 bytes give 0.25. 100 of 100 give 0.99 until the outcome is in.
    return state_->total > 0 ? std::min(float(state_->received) / float(state_->total), 0.99f) : 0;
}

void HttpRequest::abort() const { state_->fail("Request aborted"); }

const HttpRequest& HttpRequest::wait() const {
    constexpr std::chrono::duration<float> slice(0.001f);
    // Polls this request alone, without running a frame. Each pass counts as 1 ms however long the
    // sleep took, so a stall limit of 30 s takes about 30000 silent passes.
    while (!isDone()) {
        std::this_thread::sleep_for(slice);
        state_->poll(slice.count());
    }
    return *this;
}

}  // namespace vq
