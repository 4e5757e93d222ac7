/*
 * Serves the files of one folder from a background thread, one connection at a time. Serve reads a
 * request and ResponseFor builds the answer, bent by the flaw that is set. The caller's thread
 * sets flaws and counts requests meanwhile, so both sides take the mutex. An empty response is the
 * sign for a stall.
 */
#include "loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/strings.h"
#include "script.h"

namespace drive {

using platform::Contains;

// Long enough that the game ticks on with the request unanswered, short of the client's own patience.
constexpr std::chrono::seconds kStall{2};

LoopbackServer::LoopbackServer(std::filesystem::path served)
    : folder(std::move(served)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one; getsockname then writes it into this same
  // address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, any, size) != 0 || listen(listener, SOMAXCONN) != 0 || getsockname(listener, any, &size) != 0) {
    close(listener);
    Fail("cannot listen on the loopback interface");
  }
  port = ntohs(address.sin_port);
  // Started last, when the listener is ready. The loop ends when accept fails, and each client is
  // closed however Serve returns.
  thread = std::thread([this] {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Serve(client);
  });
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread out of accept, so that join can return. The descriptor is closed only after
  // that, while no thread uses it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string LoopbackServer::Address() const { return fmt::format("http://127.0.0.1:{}", port); }

void LoopbackServer::SetFlaw(Flaw chosen, std::string piece) {
  const std::lock_guard lock(mutex);
  flaw = chosen;
  flawed = std::move(piece);
}

int LoopbackServer::Requests(const std::string& piece) {
  const std::lock_guard lock(mutex);
  return static_cast<int>(std::ranges::count_if(requests, [&](const auto& name) { return Contains(name, piece); }));
}

void LoopbackServer::Serve(int client) {
  std::string request;
  while (!Contains(request, "\r\n\r\n")) {
    char block[1024];
    const ssize_t count = recv(client, block, sizeof block, 0);
    if (count <= 0) return;
    request.append(block, count);
  }
  const auto words = platform::Split(request, ' ');
  if (words.Count() < 2) return;
  // Only the last part of the path counts: "/a/b/x.zip" asks for "x.zip".
  const std::string response = ResponseFor(std::filesystem::path(words[1]).filename());
  if (response.empty()) return std::this_thread::sleep_for(kStall);
  // With this flag, a client that has hung up causes an error here, not a SIGPIPE that ends the
  // process.
  send(client, response.data(), response.size(), MSG_NOSIGNAL);
}

std::string LoopbackServer::ResponseFor(const std::string& name) {
  const std::lock_guard lock(mutex);
  requests.push_back(name);
  const Flaw suffered = Contains(name, flawed) ? flaw : Flaw::None;
  if (suffered == Flaw::Stall) return "";
  const bool found = suffered != Flaw::Missing && std::filesystem::is_regular_file(folder / name);
  std::string body = "There is no such file.";
  if (found) {
    std::ifstream file(folder / name, std::ios::binary);
    body.assign(std::istreambuf_iterator<char>(file), {});
  }

  const std::string head = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                                       found ? "200 OK" : "404 Not Found", body.size());
  // The head already announces the full length: of 1000 bytes promised, 500 are sent.
  if (suffered == Flaw::Cut) body.resize(body.size() / 2);
  // In a zip this byte is a date, which unpacking ignores: only the hash can tell.
  if (suffered == Flaw::Corrupt && body.size() > 12) body[12] ^= 1;
  return head + body;
}

}  // namespace drive
