/*
 * Owns one IPv4 stream socket for its object's lifetime; binding and connecting share one address
 * helper, so both stay on this machine.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vq {

/// A TCP socket on 127.0.0.1, closed with its owner.
class LoopbackSocket {
public:
    // Close-on-exec keeps the descriptor out of any program this process execs.
    LoopbackSocket() : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    // A copy would close the same descriptor twice, perhaps after the system had reused its
    // number.
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

    /// Binds to a port that the system chooses, and returns it.
    int bindToFreePort() {
        sockaddr_in address = addressOf(0);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Bound with port 0, the socket gets its real port from the system, which getsockname
        // writes back into `address`; `||` stops at the first failure, so errno is that call's.
        if (::bind(descriptor_, generic, size) != 0 || ::getsockname(descriptor_, generic, &size) != 0)
            throw std::system_error(errno, std::generic_category(), "no free loopback port");
        return ntohs(address.sin_port);
    }

    // False on any failure, with the reason left in errno.
    bool connectTo(int port) {
        const sockaddr_in address = addressOf(port);
        return ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

private:
    static sockaddr_in addressOf(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    int descriptor_;
};

}  // namespace vq
