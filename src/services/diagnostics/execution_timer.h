#pragma once

#include "game.h"
#include "platform/core/date_time.h"

namespace services {

/// A stopwatch for a stretch of code. It logs its times when it is disposed of, or else when it goes out of scope.
class ExecutionTimer {
 public:
  explicit ExecutionTimer(std::string title) : title(std::move(title)) {}
  ExecutionTimer(const ExecutionTimer&) = delete;
  ~ExecutionTimer() { Dispose(); }

  /// Notes a checkpoint.
  void Flash(std::string name = {}) { checkpoints.push_back({Milliseconds(), std::move(name)}); }
  void Dispose();
  /// The line that it would log now.
  std::string Report() const;

 private:
  struct Checkpoint {
    double time;  // milliseconds since the start
    std::string name;
  };

  double Milliseconds() const;

  DateTime start = DateTime::Now();
  std::string title;
  List<Checkpoint> checkpoints;
  bool disposed = false;
};

}  // namespace services
