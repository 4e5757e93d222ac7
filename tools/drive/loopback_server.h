#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace drive {

/// A static web server on a free loopback port, which can be told to misbehave.
class LoopbackServer {
 public:
  /// `Stall` answers nothing for a few seconds, and then closes the connection.
  enum class Flaw { None, Cut, Corrupt, Missing, Stall };

  explicit LoopbackServer(std::filesystem::path folder);
  ~LoopbackServer();

  std::string Address() const;
  /// From now on, for the files whose names contain `piece`.
  void SetFlaw(Flaw flaw, std::string piece);
  /// How often a file whose name contains `piece` was asked for.
  int Requests(const std::string& piece);

 private:
  void Serve(int client);
  std::string ResponseFor(const std::string& name);

  std::filesystem::path folder;
  int listener = -1, port = 0;
  std::mutex mutex;  // guards the next three
  Flaw flaw = Flaw::None;
  std::string flawed;
  std::vector<std::string> requests;
  std::thread thread;
};

}  // namespace drive
