#pragma once

// Work on the rows of a picture, split into bands of consecutive rows that threads work on at the
// same time: the calling thread and the workers each take the next band left until none is.
// There are a few bands for each thread, so that a thread the system holds up for a while leaves
// its share to the others. The workers start with the pool, once, and wait between runs; a run
// allocates nothing. A pool of one thread runs everything on the calling thread, as a program
// without the pool would.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vellora {

// The processors this program may run on, at least 1.
int ProcessorCount();

class RowBands {
 public:
  // A band gets this many pixels at least: a smaller picture is worked on in fewer bands, as
  // waking a thread costs more than its share would save.
  static constexpr std::size_t kMinBandPixels = std::size_t{1} << 15;
  // The most bands of a run for each thread.
  static constexpr int kBandsPerThread = 4;

  // threads: the threads of a run, the calling thread included; at least 1.
  explicit RowBands(int threads, std::size_t minBandPixels = kMinBandPixels);
  RowBands(const RowBands&) = delete;
  RowBands& operator=(const RowBands&) = delete;
  ~RowBands();

  int Threads() const { return static_cast<int>(workers_.size()) + 1; }

  // Calls work(thread, rowBegin, rowEnd) once for each band of the rows [0, rows) of a picture
  // `width` pixels wide, and returns when every band is done. `thread` numbers the thread that
  // works on the band, from 0 to Threads() - 1: what work keeps for each thread is never used by
  // two bands at once. An exception of a band comes out of Run once all bands are done; the
  // bands not yet begun are then left undone.
  template <typename Work>
  void Run(int rows, int width, const Work& work) {
    RunBands(rows, width, &CallWork<Work>, &work);
  }

 private:
  using BandCall = void (*)(const void* work, int thread, int rowBegin, int rowEnd);

  template <typename Work>
  static void CallWork(const void* work, int thread, int rowBegin, int rowEnd) {
    (*static_cast<const Work*>(work))(thread, rowBegin, rowEnd);
  }

  struct Job {
    BandCall call = nullptr;
    const void* work = nullptr;
    int rows = 0;
    int bands = 0;
    int threads = 0;  // the threads that take part, the calling thread included
  };

  void RunBands(int rows, int width, BandCall call, const void* work);
  // Takes the job's next band until none is left, catching what a band throws.
  void TakeBands(const Job& job, int thread);
  void Serve(int thread);

  std::size_t minBandPixels_;
  std::mutex mutex_;
  std::condition_variable jobPosted_;
  std::condition_variable threadsDone_;
  Job job_;
  std::uint64_t jobNumber_ = 0;
  std::atomic<int> nextBand_ = 0;
  int workersBusy_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> workers_;
};

}  // namespace vellora
