#include "platform/imagelib/SeparateDecoding.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/imagelib/PictureFile.h"
#include "platform/imagelib/VipsSupport.h"

extern char** environ;

namespace velvara::imagelib::detail {
namespace {

constexpr const char* kFailed = "the JPEG 2000 decoder failed on this file";

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

using Clock = std::chrono::steady_clock;

std::atomic<std::chrono::milliseconds> baseLimit{std::chrono::seconds(30)};
std::atomic<std::chrono::milliseconds> limitPerMebibyte{std::chrono::seconds(2)};

// Whether decodes are stopped (see StoppedDecodes), and a pipe whose reading
// end is readable exactly while they are, so that a decode waiting for its
// helper wakes at once. Without the pipe a stop only refuses new decodes.
class DecodeStops {
 public:
  static DecodeStops& instance() {
    static DecodeStops stops;
    return stops;
  }

  void stop() {
    std::lock_guard lock(mutex_);
    if (count_++ == 0 && ends_[1] >= 0) {
      const char byte = 1;
      while (::write(ends_[1], &byte, 1) < 0 && errno == EINTR) {
      }
    }
  }
  void resume() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0 && ends_[0] >= 0) {
      char byte = 0;
      while (::read(ends_[0], &byte, 1) < 0 && errno == EINTR) {
      }
    }
  }
  bool stopped() {
    std::lock_guard lock(mutex_);
    return count_ > 0;
  }
  // Readable while decodes are stopped; -1 when there is no pipe.
  int signal() const { return ends_[0]; }

 private:
  DecodeStops() {
    if (::pipe2(ends_.data(), O_CLOEXEC | O_NONBLOCK) != 0) ends_ = {-1, -1};
  }

  std::mutex mutex_;
  int count_ = 0;
  std::array<int, 2> ends_{};
};

// Why a decode ended before its helper did.
enum class Cut { None, TimedOut, Stopped };

// Milliseconds until deadline for poll, at least 0.
int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

// Waits until fd is readable, up to deadline and while decodes are not
// stopped; false with cut set otherwise.
bool waitReadable(int fd, Clock::time_point deadline, Cut& cut) {
  const int stops = DecodeStops::instance().signal();
  for (;;) {
    if (Clock::now() >= deadline) {
      cut = Cut::TimedOut;
      return false;
    }
    std::array<pollfd, 2> fds{pollfd{fd, POLLIN, 0}, pollfd{stops, POLLIN, 0}};
    const int ready = ::poll(fds.data(), stops >= 0 ? 2 : 1, millisecondsUntil(deadline));
    if (ready < 0 && errno != EINTR) return true;
    if (stops >= 0 && (fds[1].revents & POLLIN) != 0) {
      cut = Cut::Stopped;
      return false;
    }
    if (ready > 0) return true;
  }
}

// Our helper process, waited for once; killed and waited for when it is let
// go unwaited, so it never outlives the call or is left a zombie.
class ChildProcess {
 public:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait();
  }

  // The wait status; -1 when it cannot be had.
  int wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
      if (errno != EINTR) {
        status = -1;
        break;
      }
    }
    pid_ = -1;
    return status;
  }

  // The wait status once the process has ended by itself, up to deadline
  // and while decodes are not stopped; else it is killed, waited for, and
  // cut says why.
  int waitUntil(Clock::time_point deadline, Cut& cut) {
    const int stops = DecodeStops::instance().signal();
    // It has closed its output and ends at once, as a rule: it is looked at
    // again after a millisecond, then less and less often.
    int step = 1;
    for (;;) {
      int status = 0;
      const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
      if (ended == pid_) {
        pid_ = -1;
        return status;
      }
      if (ended < 0 && errno != EINTR) return wait();
      if (DecodeStops::instance().stopped()) cut = Cut::Stopped;
      if (Clock::now() >= deadline) cut = Cut::TimedOut;
      if (cut != Cut::None) {
        ::kill(pid_, SIGKILL);
        return wait();
      }
      pollfd stopSignal{stops, POLLIN, 0};
      ::poll(&stopSignal, stops >= 0 ? 1 : 0, std::min(step, millisecondsUntil(deadline)));
      step = std::min(step * 2, 50);
    }
  }

 private:
  pid_t pid_;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }

  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::vector<std::string> argumentsFor(const std::string& helper, const DecodeRequest& request) {
  std::vector<std::string> arguments = {helper, taskName(request.task), request.path};
  if (request.task == DecodeTask::Resized) {
    arguments.push_back(std::to_string(request.width));
    arguments.push_back(std::to_string(request.height));
  }
  return arguments;
}

// Starts the helper with its standard output on a new pipe, whose reading
// end is returned; errno's text when it cannot start.
pid_t startHelper(const std::string& helper, const DecodeRequest& request, UniqueFd& output, std::string& problem) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
    problem = std::strerror(errno);
    return -1;
  }
  output.reset(ends[0]);
  UniqueFd writeEnd(ends[1]);
  FileActions actions;
  // Both pipe ends close on exec; dup2 gives the child its own standard
  // output without that flag.
  if (posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO) != 0) {
    problem = "out of memory";
    return -1;
  }
  std::vector<std::string> arguments = argumentsFor(helper, request);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The helper starts with no signal blocked and SIGPIPE at its default,
  // whatever the calling thread has set: its own crash must end it.
  SpawnAttributes attributes;
  sigset_t none, pipe;
  sigemptyset(&none);
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  posix_spawnattr_setsigmask(attributes.get(), &none);
  posix_spawnattr_setsigdefault(attributes.get(), &pipe);
  posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t child = -1;
  int error = posix_spawn(&child, helper.c_str(), actions.get(), attributes.get(), argv.data(), environ);
  if (error != 0) {
    problem = std::strerror(error);
    return -1;
  }
  return child;
}

// Reads up to size bytes, waiting for them until deadline and while decodes
// are not stopped; 0 at the end, on a failure or when cut.
std::size_t readWithin(int fd, std::uint8_t* data, std::size_t size, Clock::time_point deadline, Cut& cut) {
  for (;;) {
    if (cut != Cut::None || !waitReadable(fd, deadline, cut)) return 0;
    const ssize_t got = ::read(fd, data, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR && errno != EAGAIN) return 0;
  }
}

std::string cutShort(Cut cut, std::chrono::milliseconds limit) {
  if (cut == Cut::Stopped) return "the JPEG 2000 decoder was stopped";
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
  return "the JPEG 2000 decoder took longer than " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds") +
         " and was ended";
}

}  // namespace

bool decodedSeparately(const std::string& path) { return PictureFile(path).isJpeg2000(); }

std::string decoderHelperPath() {
  const char* configured = std::getenv("VELVARA_DECODE_HELPER");
  if (configured != nullptr && *configured != '\0') return configured;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (self.parent_path() / "velvara-decode").string();
}

std::chrono::milliseconds decoderTimeLimit(std::uintmax_t fileBytes) {
  constexpr std::uintmax_t kMebibyte = 1024 * 1024;
  const auto mebibytes = static_cast<std::int64_t>((fileBytes + kMebibyte - 1) / kMebibyte);
  return baseLimit.load() + limitPerMebibyte.load() * mebibytes;
}

void setDecoderTimeLimit(std::chrono::milliseconds base, std::chrono::milliseconds perMebibyte) {
  baseLimit = base;
  limitPerMebibyte = perMebibyte;
}

Status decodeSeparately(const DecodeRequest& request, DecodeReply& reply) {
  if (!isReady()) return failureStatus(ErrorCode::NotInitialised, {});
  if (request.task == DecodeTask::Resized) {
    if (request.width <= 0 || request.height <= 0) return failureStatus(ErrorCode::BadParameters, "size");
    if (static_cast<std::int64_t>(request.width) * request.height > kMaxPixels) {
      return failureStatus(ErrorCode::TooLarge, std::to_string(request.width) + " x " + std::to_string(request.height));
    }
  }
  if (DecodeStops::instance().stopped()) return failureStatus(ErrorCode::ReadError, cutShort(Cut::Stopped, {}));
  const std::string helper = decoderHelperPath();
  if (helper.empty()) return failureStatus(ErrorCode::ReadError, "the JPEG 2000 decoder could not be found");
  std::error_code sizeError;
  const std::uintmax_t fileBytes = std::filesystem::file_size(request.path, sizeError);
  const std::chrono::milliseconds limit = decoderTimeLimit(sizeError ? 0 : fileBytes);
  const Clock::time_point deadline = Clock::now() + limit;
  UniqueFd output;
  std::string problem;
  pid_t started = startHelper(helper, request, output, problem);
  if (started < 0) {
    return failureStatus(ErrorCode::ReadError, "the JPEG 2000 decoder " + helper + " could not be started: " + problem);
  }
  ChildProcess child(started);
  DecodeReply answer;
  const int fd = output.get();
  Cut cut = Cut::None;
  problem = readReply(
      [fd, deadline, &cut](std::uint8_t* data, std::size_t size) { return readWithin(fd, data, size, deadline, cut); },
      request, answer);
  // A helper still writing after a refused answer ends on the closed pipe.
  output.reset();
  int status = cut == Cut::None ? child.waitUntil(deadline, cut) : -1;
  if (cut != Cut::None) return failureStatus(ErrorCode::ReadError, cutShort(cut, limit));
  if (status < 0) return failureStatus(ErrorCode::ReadError, std::string(kFailed) + " (it could not be waited for)");
  if (WIFSIGNALED(status) && (problem.empty() || WTERMSIG(status) != SIGPIPE)) {
    return failureStatus(ErrorCode::ReadError,
                         std::string(kFailed) + " (it ended by signal " + std::to_string(WTERMSIG(status)) + ")");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return failureStatus(ErrorCode::ReadError, std::string(kFailed) + " (it ended with exit status " +
                                                   std::to_string(WEXITSTATUS(status)) + ")");
  }
  if (!problem.empty()) return failureStatus(ErrorCode::ReadError, std::string(kFailed) + " (" + problem + ")");
  reply = std::move(answer);
  return reply.status;
}

}  // namespace velvara::imagelib::detail

namespace velvara::imagelib {

StoppedDecodes::StoppedDecodes() { detail::DecodeStops::instance().stop(); }

StoppedDecodes::~StoppedDecodes() { detail::DecodeStops::instance().resume(); }

}  // namespace velvara::imagelib
