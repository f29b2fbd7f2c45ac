/*
 * Downloads a lesson's package and puts it in place of the old one. `coDownload` decides whether a
 * transfer is needed; `coDownloadPackage` picks a source, fetches the package and, from the
 * content network, its manifest to staged paths, and then installs them. The steps pass their
 * result on through `m_isDownload`, each running only if it is still true. `_www` holds the
 * running transfer so that it can be aborted from outside the routine.
 */
#include "shell/core/json_loading.h"
#include "shell/core/lesson_launcher.h"
#include "shell/core/package_store.h"
#include "shell/core/request_log.h"
#include "shell/core/server_checker.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

// The backslashes are for the log line only; the file keeps its real path.
void logFailedSave(const String& path, const String& error) {
    logWarning(SAVE_PATH_FAIL_LOG + replaceAll(path, SLASH, BACKSLASH));
    logWarning(ERROR + error);
}

/// The account must not go to a web server, so a web address names the same host's FTP service.
String asFtpAddress(const String& address) {
    return address.starts_with("http") ? "ftp" + address.substr(address.find(':')) : address;
}

}  // namespace

bool LessonLauncher::needsDownload(const String& code) const {
    return _forceDownloadMode || !PackageStore::isInstalled(code);
}

void LessonLauncher::restartDownload() {
    // Two downloads at once would share `_www` and `m_isDownload`, and could write the same staged
    // file.
    cancelDownload();
    _currentDownloadEnumerator = run(coDownload());
}

void LessonLauncher::cancelDownload() {
    // Both are needed: the routine only watches the transfer, so stopping it alone would leave the
    // transfer running.
    _currentDownloadEnumerator.stop();
    _www.abort();
}

Routine LessonLauncher::coDownload() {
    if (!needsDownload(m_eduId)) co_return;
    co_await coDownloadPackage(m_eduId, false);
    if (!m_isDownload && isCatalogue()) logError("Bundle download failed...");
}

Routine LessonLauncher::coDownloadPackage(String code, bool onlyFromContentNetwork) {
    // Starts as a failure, so every path that fetches nothing ends as one, including an unset
    // address or no source.
    m_isDownload = false;
    // The code becomes part of a file path and an address, so anything else is turned away before
    // either is built.
    if (!PackageStore::isContentCode(code)) co_return logError("\"{0}\" is no content code.", code);
    ShowDownLoadingPanel();
    co_await seconds(0.5f);

    const Source source = chooseSource(onlyFromContentNetwork);
    if (source != Source::None) co_await coFetchPackage(code, source);
    if (m_isDownload && source == Source::ContentNetwork) co_await coFetchManifest(code);
    // Until here the old package is untouched, so a failed transfer leaves it playable.
    if (m_isDownload) installDownload(code);
    // Asked again because installing can fail too. Packages from the local network are not counted
    // as installs.
    if (m_isDownload && source != Source::LocalNetwork) {
        showDownloadProgress(1);
        JsonLoading::Instance()->AddContentInstallCount(code);
    }

    // Leaves the result on screen for a moment before the panel goes.
    co_await seconds(1.5f);
    // Replaces the path that `installDownload` may have put under this key with "True" or "False".
    Preferences::setText(formatText(ASSETBUNDLE_KEY, code), toText(m_isDownload));
    Preferences::save();
    HideDownLoadingPanel();
}

LessonLauncher::Source LessonLauncher::chooseSource(bool onlyFromContentNetwork) const {
    if (ServerChecker::Instance()->_isCDNOperation) return Source::ContentNetwork;
    if (onlyFromContentNetwork) return Source::None;
    return _isNasOperationTest ? Source::Ftp : Source::LocalNetwork;
}

Routine LessonLauncher::coFetchPackage(String code, Source source) {
    // A reply is accepted only if its body is a whole package, so a login page sent in its place
    // counts as a failure.
    HttpOptions options{.accept = &Package::isWhole};
    String address = addressOf(ServerChecker::Instance()->packagePattern(), code);
    if (source == Source::Ftp) {
        if (!isCatalogue()) logInfo("_isNasOperationTest try ");
        // The account goes only into the FTP request; the other sources get neither user nor
        // password.
        address = asFtpAddress(addressOf(NORVALE_SERVER(), code));
        options.user = NORVALE_SERVER_USERNAME();
        options.password = NORVALE_SERVER_PASSWORD();
    }
    if (address.empty()) co_return logError("The package server's address is not set.");
    if (source == Source::ContentNetwork && isCatalogue()) logInfo("asset download URL : " + address);

    const String path = PackageStore::packagePath(code);
    // The copy in `_www` lets `cancelDownload` and `onDestroy` abort the transfer this loop is
    // waiting for.
    const HttpRequest request = _www = HttpRequest::download(address, PackageStore::stagedPath(path), options);
    while (!request.isDone()) {
        if (source == Source::ContentNetwork) showDownloadProgress(request.progress());
        co_await nextFrame();
    }

    m_isDownload = request.ok();
    if (m_isDownload) co_return;
    // A failed write is told apart from a failed transfer, so the log names the file and not the
    // server.
    if (request.isStorageError()) {
        logFailedSave(path, request.error());
    } else if (source == Source::Ftp) {
        logError("_isNasOperationTest catch Could not download file : " + request.error());
    } else {
        logFailedRequest(request);
    }
}

Routine LessonLauncher::coFetchManifest(String code) {
    const HttpRequest request = HttpRequest::get(addressOf(ServerChecker::Instance()->manifestPattern(), code));
    co_await request;
    if (!request.ok()) co_return logFailedRequest(request);
    const String path = PackageStore::manifestPath(code);
    // The manifest is staged as well, and takes its place only when `installDownload` runs.
    m_isDownload = SetDownloadDataSave(toBytes(request.text()), PackageStore::stagedPath(path));
    if (!m_isDownload) co_return PackageStore::settle();
    if (isCatalogue()) Preferences::setText(formatText(ASSETBUNDLE_MANIFEST_KEY, code), path);
}

void LessonLauncher::installDownload(const String& code) {
    // A failed installation turns the whole download into a failed one, which the caller then
    // stores and reports.
    m_isDownload = PackageStore::install(code);
    if (!m_isDownload) return;
    const String path = PackageStore::packagePath(code);
    if (isCatalogue()) Preferences::setText(formatText(ASSETBUNDLE_KEY, code), path);
    logSaved(path);
}

bool LessonLauncher::SetDownloadDataSave(const Bytes& bytes, const String& path) {
    try {
        // Writing throws on failure; the fault ends here as false, so the routine can go on and
        // close its panel.
        Files::writeBytes(path, bytes);
    } catch (const Fault& fault) {
        logFailedSave(path, fault.what());
        return false;
    }
    logSaved(path);
    return true;
}

void LessonLauncher::logSaved(const String& path) const {
    if (isCatalogue()) logInfo(SAVE_PATH_SUCCESS_LOG + replaceAll(path, SLASH, BACKSLASH));
}

void LessonLauncher::showDownloadProgress(float progress) const {
    // From 0.9 the bar shows full: 0.85 stays 0.85, 0.95 becomes 1.
    if (m_downloadManager) m_downloadManager->SetLoadingBar(progress < LOAD_READY_PERCENTAGE ? progress : 1);
}

}  // namespace vq::app
