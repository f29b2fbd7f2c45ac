#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vq {

/// A real server program that serves a folder on the loopback interface while this object lives.
/// It is listening when the constructor returns; if it cannot be started, the constructor throws.
class FolderServer {
public:
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;
    ~FolderServer();

    /// "SCHEME://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = "") const;

protected:
    /// Gives the command line for a port and a scratch folder.
    using Command = std::function<std::vector<std::string>(int port, const std::string& scratch)>;
    FolderServer(std::string scheme, const Command& command);

private:
    bool start(const std::vector<std::string>& arguments);
    void stop();

    std::string scheme_;
    std::string scratch_;
    int port_ = 0;
    int process_ = 0;
};

/// nginx.
class WebServer : public FolderServer {
public:
    explicit WebServer(const std::string& folder);
};

/// pyftpdlib, with one read-only account.
class FtpServer : public FolderServer {
public:
    FtpServer(const std::string& folder, const std::string& user, const std::string& password);
};

}  // namespace vq
