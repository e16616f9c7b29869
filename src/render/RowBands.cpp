/*
 * Runs bands of rows on the calling thread and fixed workers. RunBands posts a numbered Job under
 * the mutex, every taking-part thread claims bands from the shared atomic counter, and the caller
 * waits for each such worker before returning or rethrowing the first failure.
 */
#include "render/RowBands.h"

#include <algorithm>
#include <utility>

namespace vellora {

int ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

RowBands::RowBands(int threads, std::size_t minBandPixels)
    : minBandPixels_(std::max<std::size_t>(1, minBandPixels)) {
  // The caller is thread 0, so workers are numbered from 1.
  const int workers = std::max(1, threads) - 1;
  workers_.reserve(static_cast<std::size_t>(workers));
  for (int thread = 1; thread <= workers; ++thread) {
    workers_.emplace_back([this, thread] { Serve(thread); });
  }
}

RowBands::~RowBands() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobPosted_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RowBands::RunBands(int rows, int width, BandCall call, const void* work) {
  if (rows <= 0) return;
  const std::size_t pixels = static_cast<std::size_t>(rows) * static_cast<std::size_t>(width);
  const auto most = static_cast<std::size_t>(std::min(Threads() * kBandsPerThread, rows));
  // Example: 1920 x 1080 on 8 threads gives 2073600 / 32768 = 63 bands, capped at 8 * 4 = 32; 100
  // x 100 gives 0, raised to 1.
  const int bands = static_cast<int>(std::clamp<std::size_t>(pixels / minBandPixels_, 1, most));
  if (bands == 1 || workers_.empty()) {
    call(work, 0, 0, rows);
    return;
  }
  const Job job{.call = call,
                .work = work,
                .rows = rows,
                .bands = bands,
                .threads = std::min(Threads(), bands)};
  {
    const std::lock_guard lock(mutex_);
    job_ = job;
    ++jobNumber_;
    nextBand_.store(0, std::memory_order_relaxed);
    // Only workers 1 to threads - 1 take part, each decrementing this once.
    workersBusy_ = job.threads - 1;
  }
  jobPosted_.notify_all();
  TakeBands(job, 0);
  std::unique_lock lock(mutex_);
  // Waiting for every taking-part worker keeps job and work alive while any thread may still call
  // them.
  threadsDone_.wait(lock, [this] { return workersBusy_ == 0; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void RowBands::TakeBands(const Job& job, int thread) {
  // Even shares, the larger ones last.
  const auto edge = [&job](int band) {
    // Example: 10 rows in 4 bands gives edges 0, 2, 5, 7, 10.
    return static_cast<int>(std::int64_t{job.rows} * band / job.bands);
  };
  try {
    for (int band = nextBand_.fetch_add(1, std::memory_order_relaxed); band < job.bands;
         band = nextBand_.fetch_add(1, std::memory_order_relaxed)) {
      job.call(job.work, thread, edge(band), edge(band + 1));
    }
  } catch (...) {
    // Pushing the counter to the end makes every thread's next claim fail, so no new band starts.
    nextBand_.store(job.bands, std::memory_order_relaxed);
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::current_exception();
  }
}

// A worker waits for each job, takes bands when the job has a place for it, and tells when it is
// done. A worker without a place in a job may sleep through it.
void RowBands::Serve(int thread) {
  std::uint64_t served = 0;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // Comparing job numbers keeps a job posted before this wait began from being missed.
      jobPosted_.wait(lock, [&] { return stopping_ || jobNumber_ != served; });
      if (stopping_) return;
      served = jobNumber_;
      job = job_;
    }
    // A worker without a place skips the job and leaves workersBusy_ alone.
    if (thread >= job.threads) continue;
    TakeBands(job, thread);
    bool last = false;
    {
      const std::lock_guard lock(mutex_);
      last = --workersBusy_ == 0;
    }
    if (last) threadsDone_.notify_one();
  }
}

}  // namespace vellora
