/*
 * Runs a real HTTP or FTP server over a folder as a child process, for as long as the object
 * lives. The derived constructors supply only a function from port and scratch folder to a command
 * line; the base constructor calls it anew for each attempt, then forks, executes and polls the
 * port until it answers.
 */
#include "tools/drive/folder_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/drive/loopback_socket.h"

namespace vq {
namespace {

// With daemon and master process off, nginx stays in the forked process itself, so killing that
// one process ends the server. Doubled braces are fmt escapes; the two single pairs take the port
// and the root.
constexpr auto nginxConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    access_log off;
    client_body_temp_path .;
    proxy_temp_path .;
    fastcgi_temp_path .;
    uwsgi_temp_path .;
    scgi_temp_path .;
    server {{
        listen 127.0.0.1:{};
        root "{}";
    }}
}}
)";

}  // namespace

FolderServer::FolderServer(std::string scheme, const Command& command)
    : scheme_(std::move(scheme)), scratch_(std::filesystem::temp_directory_path() / "velquin-server-XXXXXX") {
    // mkdtemp replaces the X's in place, so scratch_ then holds the real folder name.
    if (!::mkdtemp(scratch_.data())) throw std::system_error(errno, std::generic_category(), scratch_);
    // Another process may take the port between our choosing it and the server's binding it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = LoopbackSocket().bindToFreePort();
        if (start(command(port_, scratch_))) return;
    }
    // Throwing here skips the destructor, so the scratch folder stays and the output named in the
    // message can still be read.
    throw std::runtime_error(fmt::format("the {} server did not start: see {}/output", scheme_, scratch_));
}

FolderServer::~FolderServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

std::string FolderServer::url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme_, port_, path);
}

bool FolderServer::start(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    const std::string output = scratch_ + "/output";

    process_ = ::fork();
    if (process_ < 0) return false;
    if (process_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        const int log = ::open(output.c_str(), O_WRONLY | O_CREAT, 0600);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }

    using namespace std::chrono_literals;
    // Allows about 4000 rounds of 5 ms. A child that has exited, for example with 127 after a
    // failed execv, ends the wait at once.
    for (auto waited = 0ms; waited < 20s; waited += 5ms) {
        if (::waitpid(process_, nullptr, WNOHANG) == process_) return false;
        if (LoopbackSocket().connectTo(port_)) return true;
        std::this_thread::sleep_for(5ms);
    }
    stop();
    return false;
}

void FolderServer::stop() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
}

WebServer::WebServer(const std::string& folder)
    : FolderServer("http", [&](int port, const std::string& scratch) -> std::vector<std::string> {
          // The temporary stream closes at the end of this statement, so the configuration is
          // fully written before nginx starts.
          std::ofstream(scratch + "/nginx.conf")
              << fmt::format(nginxConfiguration, port, std::filesystem::absolute(folder).string());
          return {"/usr/sbin/nginx", "-p", scratch, "-c", "nginx.conf", "-e", "stderr"};
      }) {}

FtpServer::FtpServer(const std::string& folder, const std::string& user, const std::string& password)
    : FolderServer("ftp", [&](int port, const std::string&) -> std::vector<std::string> {
          return {
              "/usr/bin/python3",      "-mpyftpdlib",        "--interface=127.0.0.1", fmt::format("--port={}", port),
              "--directory=" + folder, "--username=" + user, "--password=" + password};
      }) {}

}  // namespace vq
