/*
 * Builds one plain-text message in memory and sends it through libcurl, blocking the caller until
 * the server has taken it or an error is raised. The buffer, the receiver list and the session are
 * locals declared in that order, so on return the session goes before what it reads from.
 */
#include "engine/net/mail.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

#include "engine/core/settings.h"
#include "engine/core/text.h"

namespace vq {
namespace {
const Setting mailServer("mail_server", "", "The host that takes outgoing mail. Empty: none is sent.");
}

void sendMail(const String& sender, const String& receiver, const String& subject, const String& body) {
    // A line break in one of these would end its header and make the rest count as further headers
    // or as the body.
    if ((sender + receiver + subject).find_first_of("\r\n") != String::npos) fail("a mail header holds a line break");
    if (mailServer.text().empty()) fail("no mail server is set");

    // The body's line ends are made alike before they become pairs: "a\r\nb\nc" turns into
    // "a\r\nb\r\nc". Without the inner step an existing pair would become \r\r\n.
    String message = "From: " + sender + "\r\nTo: " + receiver + "\r\nSubject: " + subject +
                     "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" +
                     replaceAll(replaceAll(body, "\r\n", "\n"), "\n", "\r\n");
    const std::unique_ptr<FILE, decltype(&fclose)> source(fmemopen(message.data(), message.size(), "r"), fclose);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> receivers(
        curl_slist_append(nullptr, receiver.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session(curl_easy_init(), curl_easy_cleanup);

    curl_easy_setopt(session.get(), CURLOPT_URL, ("smtp://" + mailServer.text()).c_str());
    curl_easy_setopt(session.get(), CURLOPT_MAIL_FROM, sender.c_str());
    curl_easy_setopt(session.get(), CURLOPT_MAIL_RCPT, receivers.get());
    // No read function is set, so libcurl calls fread on this FILE, which reads straight from the
    // message.
    curl_easy_setopt(session.get(), CURLOPT_READDATA, source.get());
    curl_easy_setopt(session.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(session.get(), CURLOPT_NOSIGNAL, 1L);
    // Covers the whole exchange, not just connecting, and so limits how long the caller is held
    // up.
    curl_easy_setopt(session.get(), CURLOPT_TIMEOUT, 30L);
    if (const CURLcode error = curl_easy_perform(session.get())) {
        fail(String("the mail was not sent: ") + curl_easy_strerror(error));
    }
}

}  // namespace vq
