/*
 * Serves one connection at a time on a background thread: accept, read the request, copy the
 * current answer, send it, close. The constructor has the socket listening before it starts the
 * thread, so an address from Url can be used at once. Answer and the thread share the answer's
 * bytes under a mutex. The destructor ends the accept loop through the listener and then joins.
 */
#include "common/raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace zavudu::fuzz {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // tolower is undefined for negative values, which a plain char may hold for bytes from 0x80 up.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// The announced body length of a request head, or 0.
size_t ContentLength(const std::string& head) {
  static constexpr std::string_view name = "content-length:";
  const std::string lower = Lower(head);
  const size_t at = lower.find(name);
  // strtoul skips the blanks and stops at the first non-digit: "content-length: 12" gives 12, and
  // a value without digits gives 0.
  return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + name.size(), nullptr, 10);
}

/// Reads the request's head and body, so that the client has sent everything before the answer.
void ReadRequest(int socket) {
  std::string received;
  char buffer[4096];
  size_t end = std::string::npos;
  // With the blank line at offset 100 and an announced body of 7 bytes, reading goes on until 100
  // + 4 + 7 = 111 bytes are in.
  while (end == std::string::npos || received.size() < end + 4 + ContentLength(received)) {
    const ssize_t got = recv(socket, buffer, sizeof(buffer), 0);
    // The peer closed or the read failed; Serve still sends its answer.
    if (got <= 0) return;
    received.append(buffer, static_cast<size_t>(got));
    // Searches everything received so far, because the separator may be split between two reads.
    if (end == std::string::npos) end = received.find("\r\n\r\n");
  }
}

void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer an error
    // here instead of a SIGPIPE that would end the process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

}  // namespace

struct RawServer::State {
  int listener = -1;
  int port = 0;
  std::mutex mutex;
  std::string answer;
  std::thread thread;

  void Serve() {
    for (;;) {
      const int socket = accept(listener, nullptr, nullptr);
      if (socket < 0) return;
      ReadRequest(socket);
      std::string bytes;
      {
        // Held for the copy only, so a slow client does not block Answer; a new answer applies
        // from the next copy on.
        std::lock_guard lock(mutex);
        bytes = answer;
      }
      SendAll(socket, bytes);
      shutdown(socket, SHUT_RDWR);
      close(socket);
    }
  }
};

RawServer::RawServer() : state_(std::make_unique<State>()) {
  state_->listener = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the system for a free one, which getsockname reads back below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (bind(state_->listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(state_->listener, 16) != 0 ||
      getsockname(state_->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("loopback server cannot listen");
  }
  state_->port = ntohs(address.sin_port);
  // The raw pointer stays valid because the destructor joins the thread before `state_` is
  // released.
  state_->thread = std::thread([state = state_.get()] { state->Serve(); });
}

RawServer::~RawServer() {
  // Wakes the thread if it is blocked in accept, which then fails and ends Serve; without that the
  // join would wait forever.
  shutdown(state_->listener, SHUT_RDWR);
  close(state_->listener);
  state_->thread.join();
}

std::string RawServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

bool RawServer::StaysOnLoopback(std::string_view bytes) {
  const std::string lower = Lower(bytes);
  // Checks every occurrence, in the body too and inside longer names such as "content-location".
  for (size_t at = lower.find("location"); at != std::string::npos;
       at = lower.find("location", at + 1)) {
    size_t value = lower.find_first_not_of(" \t", at + 8);
    if (value == std::string::npos || lower[value] != ':') continue;
    value = lower.find_first_not_of(" \t", value + 1);
    // "location: /a" passes; "//host" and "/\host" do not, since a client may take them for
    // another host. A "/" that ends the bytes is refused as well.
    const bool path = value != std::string::npos && value + 1 < lower.size() &&
                      lower[value] == '/' && lower[value + 1] != '/' && lower[value + 1] != '\\';
    if (!path) return false;
  }
  return true;
}

void RawServer::Answer(std::string_view bytes) {
  std::lock_guard lock(state_->mutex);
  state_->answer = bytes;
}

}  // namespace zavudu::fuzz
