/*
 * Performs one libcurl transfer on a thread that the constructor starts and the destructor joins.
 * On that thread run sets up a Session and drives it, and libcurl's callbacks put headers and body
 * into the outcome or a file. The owner meanwhile reads atomic counters, and may touch the outcome
 * only after ended_ is set. The flag decided_ settles whether a cancel or the end of the body came
 * first.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/files.h"

namespace vq {
namespace {

constexpr long connectSeconds = 15;
// 1 GiB. A longer body fails the transfer instead of filling the memory.
constexpr size_t largestBodyInMemory = size_t(1) << 30;
/// A download's bytes stay in memory up to this size, to be compared with the file's; larger files are seldom fetched
/// again unchanged.
constexpr size_t largestComparedDownload = 4 << 20;

void* newMulti() {
    // The library must be set up before its first handle is made.
    Transfer::readyLibrary();
    return curl_multi_init();
}

/// Addresses are put together from folder and file names, which may hold blanks and Hangul.
std::string withEscapes(std::string_view url) {
    std::string escaped;
    for (const unsigned char byte : url) {
        // A percent sign is kept, so an address that is escaped already is not escaped twice. A
        // blank becomes %20, and "가" becomes %EA%B0%80.
        if (byte > ' ' && byte < 0x7f)
            escaped += static_cast<char>(byte);
        else
            escaped += {'%', "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
    }
    return escaped;
}

// The pairs ("a", "1 2") and ("b", "x&y") give "a=1%202&b=x%26y". The escaping keeps a value's own
// & and = from splitting the form.
std::string formEncoded(const Transfer::Pairs& form) {
    const auto escaped = [](const std::string& text) {
        const std::unique_ptr<char, decltype(&curl_free)> result(
            curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
        return std::string(result.get());
    };
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    return body;
}

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks gives an empty string. Header lines arrive with their line end,
    // so " text/html\r\n" becomes "text/html".
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

/// Whether `path` is a plain file that holds these very bytes.
bool holds(const String& path, std::string_view bytes) {
    std::error_code error;
    // Does not follow a symbolic link, so a link counts as different even if it leads to the same
    // bytes.
    const auto status = std::filesystem::symlink_status(path, error);
    // Comparing the sizes first spares reading a file that can't match. A missing file is not a
    // regular one and ends here too.
    if (!std::filesystem::is_regular_file(status) || Files::size(path) != int64_t(bytes.size())) return false;
    std::ifstream file(path, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(file), {}, bytes.begin(), bytes.end());
}

}  // namespace

/// What the transfer's thread holds while libcurl works.
struct Transfer::Session {
    Transfer& transfer;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    String filePath{};   ///< empty when the body stays in memory
    std::string held{};  ///< what came for the file, until it is too large to compare
    std::optional<AtomicFile> file{};
    // An exception must not pass through libcurl's C code, so onBody keeps it here and run throws
    // it again.
    std::exception_ptr writeFailure{};
    char errorText[CURL_ERROR_SIZE] = {};

    ~Session() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list goes last because the handle points to it.
        curl_multi_remove_handle(transfer.multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void configure(const Order& order) {
        curl_easy_setopt(easy, CURLOPT_URL, withEscapes(order.url).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
        // Narrower than the list above, so a server can't redirect a request to a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // libcurl would hand our own headers, which carry keys, to whichever host a redirect names.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(order.headers.empty()));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        // Limits connecting alone. A transfer that falls silent later is ended by its owner
        // through cancel().
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // Keeps libcurl from using signals for its time-outs, which would not work with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Velquin");
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_NOBODY, long(order.headOnly));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // Has libcurl copy the text, which is a temporary here. A form without fields still makes
        // the request a POST, with an empty body.
        if (order.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formEncoded(*order.form).c_str());
        if (!order.user.empty()) {
            curl_easy_setopt(easy, CURLOPT_USERNAME, order.user.c_str());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, order.password.c_str());
        }
        for (const auto& [name, value] : order.headers) {
            const std::string line = name + ": " + value;
            // A header that holds a line break is left out, as it would reach the server as more
            // than one header.
            if (line.find_first_of("\r\n") == line.npos) headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    CURLcode perform() {
        curl_multi_add_handle(transfer.multi_, easy);
        // Sleeps up to a second between steps, or until the network or cancel() wakes it. A
        // wake-up sent just before the sleep still ends it, so a cancel is not missed.
        for (int running = 1; !transfer.cancelled_; curl_multi_poll(transfer.multi_, nullptr, 0, 1000, nullptr)) {
            if (curl_multi_perform(transfer.multi_, &running) != CURLM_OK) break;
            if (const CURLMsg* message = curl_multi_info_read(transfer.multi_, &running)) return message->data.result;
        }
        // Reached after a cancel, or when the multi handle itself fails.
        return CURLE_ABORTED_BY_CALLBACK;
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    static size_t onHeader(char* data, size_t, size_t size, Session* session) {
        const std::string_view line(data, size);
        Pairs& received = session->transfer.outcome_.headers;
        // Each answer begins with such a line, so what remains at the end belongs to the last one.
        if (line.starts_with("HTTP/")) received.clear();  // those of a redirect
        if (const size_t colon = line.find(':'); colon != line.npos)
            received.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
        ++session->transfer.activity_;
        return size;
    }

    static size_t onBody(char* data, size_t, size_t size, Session* session) {
        try {
            session->take({data, size});
        } catch (...) {
            session->writeFailure = std::current_exception();
        }
        // Anything but the full size makes libcurl stop the transfer, which is how a failed write
        // or a cancel ends it from in here.
        return session->writeFailure || session->transfer.cancelled_ ? 0 : size;
    }

    void take(std::string_view bytes) {
        std::string& body = transfer.outcome_.body;
        if (!filePath.empty())
            store(bytes);
        else if (body.append(bytes).size() > largestBodyInMemory)
            throw std::length_error("The answer is too large");
        ++transfer.activity_;
        if (status() >= 300) return;  // an error page is no progress
        curl_off_t length = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl gives -1 for an unknown length, which becomes 0.
        transfer.expected_ = std::max<curl_off_t>(length, 0);
        transfer.received_ += static_cast<int64_t>(bytes.size());
    }

    void store(std::string_view bytes) {
        // Once the file is open, all further bytes go straight to it. With 4000 KiB held, a chunk
        // of 256 KiB would make 4256, over the limit of 4096, so the file is opened and gets the
        // held bytes first.
        if (!file && held.size() + bytes.size() <= largestComparedDownload) {
            held.append(bytes);
            return;
        }
        openFile();
        file->write(bytes.data(), bytes.size());
    }

    /// Beside the target, with what was held.
    void openFile() {
        // May be called again without effect, so run need not know whether store has opened the
        // file. An empty download gets its file here as well.
        if (file) return;
        file.emplace(filePath);
        file->write(held.data(), held.size());
        held = {};
    }
};

void Transfer::readyLibrary() {
    // A static local is initialised once, even when several threads arrive together; later calls
    // cost nothing.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

// The multi handle exists before the thread starts, so cancel() can wake it from the first moment
// on.
Transfer::Transfer(Order order) : multi_(newMulti()) {
    thread_ = std::thread([this, order = std::move(order)] {
        try {
            run(order);
        } catch (const std::exception& failure) {
            // An exception that left the thread would end the process. A body that is too large or
            // a file that is not accepted also arrives here, and the new outcome drops the status
            // and headers received so far.
            outcome_ = {.failure = Failure::Storage, .error = failure.what()};
        }
        // Set last: whoever sees it true also sees the finished outcome, without a lock.
        ended_ = true;
    });
}

Transfer::~Transfer() {
    cancel();
    // The thread uses the multi handle until it ends, so the join comes before the clean-up. If
    // the body was whole already, this waits for the file to be stored.
    thread_.join();
    curl_multi_cleanup(multi_);
}

bool Transfer::cancel() {
    // Whoever sets decided_ first wins. If run was first, cancelled_ stays false and the caller
    // learns that it is too late; a second cancel gets the same answer as the first.
    if (!decided_.exchange(true)) cancelled_ = true;
    curl_multi_wakeup(multi_);
    return cancelled_;
}

void Transfer::run(const Order& order) {
    Session session{*this};
    session.configure(order);
    session.filePath = order.file;
    const CURLcode result = session.perform();
    // Thrown ahead of the result, which would name just a failed write and not its cause.
    if (session.writeFailure) std::rethrow_exception(session.writeFailure);

    outcome_.status = session.status();
    // From here on a cancel is refused, so the file can't be replaced after the owner was told
    // that the transfer is cancelled.
    const bool wasCancelled = decided_.exchange(true);
    if (result != CURLE_OK || wasCancelled) {
        outcome_.failure = Failure::Network;
        outcome_.error = session.errorText[0] ? session.errorText : curl_easy_strerror(result);
    } else if (outcome_.status >= 300 && !order.url.starts_with("ftp:")) {
        // Includes a redirect that was not followed because the request had headers of its own.
        // FTP is left out, as its reply codes have other meanings.
        outcome_.failure = Failure::Http;
        outcome_.error = "HTTP " + std::to_string(outcome_.status);
    } else if (!order.file.empty()) {
        // From now on each reading of activity() gives a new number, so a slow disk is not taken
        // for a stalled transfer.
        storing_ = true;
        // A download that brings what the file already holds, as the catalogue's lists of sizes and versions do at
        // each visit, leaves it as it is and makes no file beside it: making, syncing and renaming one took some
        // 2-15 ms a visit, which headless play waits for.
        if (!session.file && !order.accept && holds(order.file, session.held)) return;
        session.openFile();
        // Throwing before the commit leaves the target as it was, and the constructor's handler
        // reports a storage failure.
        if (order.accept && !order.accept(session.file->temporaryPath()))
            throw std::runtime_error("The downloaded file is not what was asked for");
        session.file->commit(order.durability);
    }
}

}  // namespace vq
