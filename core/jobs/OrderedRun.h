#pragma once
// Work on a list of items, done by a pool of worker threads and handed to the
// calling thread in list order. The caller sees exactly what a loop over the
// list would give it, one item after the other; only the time differs. A
// pool of one worker is the same path with one thread.
//
// Workers take items in list order and run at most a few items ahead of the
// one the caller waits for, so finished results never pile up.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velvara::core {

// The number of workers when none is asked for: one per core, or as many
// as the environment variable VELVARA_WORKERS says (1 to 256).
int workersForThisMachine();

// Names the calling thread "velvara worker", so that the pool's threads are
// told apart from the image library's own in a debugger, a crash report or
// a list of the program's threads.
void nameWorkerThread();

// How often the calling thread looks up from waiting for an item.
inline constexpr std::chrono::milliseconds kOrderedRunWaitStep{100};

template <typename Outcome>
struct OrderedWork {
  // Runs in a worker thread and must not touch anything the calling thread
  // uses meanwhile. What it throws (memory that ran out) is no end of the
  // program: the item's turn comes as for any other item, with the outcome
  // failed makes of the exception.
  std::function<Outcome(std::size_t)> work;
  std::function<Outcome(std::size_t, std::exception_ptr)> failed;
  // Runs in the calling thread for i = 0, 1, ... in order; false stops the
  // run: no item after i is started any more, the workers finish what they
  // hold, and discard(j, outcome) is called in the calling thread for every
  // item j > i that was done all the same, so its effects can be undone.
  std::function<bool(std::size_t, Outcome&)> deliver;
  std::function<void(std::size_t, Outcome&)> discard;
  // Optional: runs in the calling thread every kOrderedRunWaitStep while it
  // waits for the item whose turn it is, so that a window stays alive; false
  // stops the run as deliver's false does, that item included.
  std::function<bool()> waiting;
  // Optional: runs once when the run stops before its end (deliver or
  // waiting said so, or something the calling thread ran threw), before the
  // workers are waited for: it ends work that would not end by itself.
  std::function<void()> interrupt;
};

template <typename Outcome>
void runInOrder(std::size_t count, int workers, const OrderedWork<Outcome>& run) {
  if (count == 0) return;
  if (workers < 1) workers = workersForThisMachine();
  const std::size_t ahead = 2 * static_cast<std::size_t>(workers);

  // Item i is done into slot i % ahead: no worker runs ahead + 1 items past
  // the one the caller waits for. The slots are made here, so that a worker
  // needs no memory beyond its own work to hand in what it did, and a worker
  // that ran out of memory can still hand in its failure.
  struct Slot {
    std::size_t index = 0;
    bool done = false;
    std::optional<Outcome> outcome;
    std::exception_ptr failure;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;
  std::size_t waitedFor = 0;
  bool stopped = false;
  std::vector<Slot> slots(ahead);

  auto worker = [&] {
    nameWorkerThread();
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopped || next >= count || next < waitedFor + ahead; });
      if (stopped || next >= count) return;
      const std::size_t index = next++;
      lock.unlock();
      std::optional<Outcome> outcome;
      std::exception_ptr failure;
      try {
        outcome.emplace(run.work(index));
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      Slot& slot = slots[index % ahead];
      slot.index = index;
      slot.outcome = std::move(outcome);
      slot.failure = std::move(failure);
      slot.done = true;
      changed.notify_all();
    }
  };
  std::vector<std::jthread> threads;
  bool finished = false;
  // Stops the workers and waits for them; a run that ends early is
  // interrupted first, so that no worker is waited for without end.
  const auto joinWorkers = [&] {
    {
      std::lock_guard lock(mutex);
      stopped = true;
    }
    changed.notify_all();
    if (!finished && run.interrupt) run.interrupt();
    threads.clear();
  };
  // However the caller's loop ends.
  struct JoinAtExit {
    const decltype(joinWorkers)& join;
    ~JoinAtExit() { join(); }
  } joinAtExit{joinWorkers};
  for (int i = 0; i < workers && static_cast<std::size_t>(i) < count; ++i) threads.emplace_back(worker);

  const auto isDone = [&](std::size_t index) {
    const Slot& slot = slots[index % ahead];
    return slot.done && slot.index == index;
  };
  // Ends the run before item index is delivered: what the workers did from
  // it on is undone (work that failed did nothing to undo).
  const auto stopAt = [&] {
    joinWorkers();
    finished = true;
    for (Slot& late : slots) {
      if (late.done && late.outcome) run.discard(late.index, *late.outcome);
    }
  };
  for (std::size_t index = 0; index < count; ++index) {
    std::unique_lock lock(mutex);
    while (!changed.wait_for(lock, kOrderedRunWaitStep, [&] { return isDone(index); })) {
      if (!run.waiting) continue;
      lock.unlock();
      const bool goOn = run.waiting();
      lock.lock();
      if (goOn) continue;
      lock.unlock();
      stopAt();
      return;
    }
    Slot& slot = slots[index % ahead];
    std::optional<Outcome> outcome = std::move(slot.outcome);
    std::exception_ptr failure = std::move(slot.failure);
    slot = Slot();
    waitedFor = index + 1;
    changed.notify_all();
    lock.unlock();
    if (failure) outcome.emplace(run.failed(index, std::move(failure)));
    if (!run.deliver(index, *outcome)) {
      stopAt();
      return;
    }
  }
  finished = true;
}

}  // namespace velvara::core
