/*
 * Listens on a loopback port and answers connections one at a time on its own thread. The
 * constructor binds and listens before it starts that thread, so Url can be used as soon as the
 * object exists; the destructor ends the accept loop and joins.
 */
#include "broken_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zavudu::testing {

BrokenHost::BrokenHost(std::string reply) : reply_(std::move(reply)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  // The port was left at zero, so the system picks a free one and getsockname reads it back.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("no loopback socket");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

BrokenHost::~BrokenHost() {
  // Shutting the listener down makes a blocked accept fail, which ends Serve; without that the
  // join could wait forever.
  shutdown(listener_, SHUT_RDWR);
  close(listener_);
  thread_.join();
}

std::string BrokenHost::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void BrokenHost::Serve() {
  for (;;) {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    ++connections_;
    std::string request;
    char buffer[4096];
    // Searches all the bytes so far, since the blank line may be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    // A client that has already gone gives an error here instead of a SIGPIPE that would end the
    // test process.
    if (!reply_.empty()) send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    close(connection);
  }
}

}  // namespace zavudu::testing
