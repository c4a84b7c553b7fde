#include "engine/platform/background_work.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "engine/time.h"

namespace Velmora {

class BackgroundWork::Worker {
public:
    struct Job {
        std::function<void()> work;
        std::function<void()> then;
        std::exception_ptr failure;
        /// The frame in which it was given.
        int64_t frame = 0;
    };

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            isEnding = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Add(Job job) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
        changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        while (!waiting.empty()) {
            // A job that the lane's thread has not taken yet runs here: this thread would only sleep meanwhile, and
            // on a busy machine waking the other one can take longer than the job.
            if (!isRunning)
                RunFirst(lock);
            else
                changed.wait(lock);
        }
    }

    /// The done jobs given before this frame. They are done in the order given, so those are the first.
    std::list<Job> TakeDone(int64_t givenBefore) {
        const std::lock_guard lock(mutex);
        auto end = done.begin();
        while (end != done.end() && end->frame < givenBefore) ++end;
        std::list<Job> taken;
        taken.splice(taken.end(), done, done.begin(), end);
        return taken;
    }

private:
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return !isRunning && (isEnding || !waiting.empty()); });
            if (waiting.empty()) return;
            RunFirst(lock);
        }
    }

    /// Runs the oldest job without the lock. Whichever thread runs it, one job of the lane runs at a time, in order.
    void RunFirst(std::unique_lock<std::mutex>& lock) {
        isRunning = true;
        Job& job = waiting.front();
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            job.failure = std::current_exception();
        }
        lock.lock();
        isRunning = false;
        done.splice(done.end(), waiting, waiting.begin());
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    /// The running job stays at the front until it is done.
    std::list<Job> waiting;
    bool isRunning = false;
    std::list<Job> done;
    bool isEnding = false;
    std::thread thread{&Worker::Serve, this};
};

BackgroundWork::BackgroundWork() = default;
BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Run(WorkLane lane, std::function<void()> work, std::function<void()> then) {
    auto& worker = workers[static_cast<size_t>(lane)];
    if (!worker) worker = std::make_unique<Worker>();
    worker->Add({std::move(work), std::move(then), nullptr, Time::FrameCount()});
}

void BackgroundWork::WaitUntilIdle() {
    for (const auto& worker : workers)
        if (worker) worker->WaitUntilIdle();
}

void BackgroundWork::WaitUntilIdle(WorkLane lane) {
    if (const auto& worker = workers[static_cast<size_t>(lane)]) worker->WaitUntilIdle();
}

void BackgroundWork::DeliverResults() { DeliverGivenBefore(INT64_MAX); }

// A job given earlier in this frame, by a task that went on before it, may or may not be done by now, as the lane's
// thread happens to run: it waits for the next frame either way, so that a host which waits for the work before each
// frame plays the same however busy the machine is.
void BackgroundWork::BeginFrame() { DeliverGivenBefore(Time::FrameCount()); }

void BackgroundWork::DeliverGivenBefore(int64_t frame) {
    // All are taken first: a job that one of them starts must not depend on luck to be delivered in this frame.
    std::list<Worker::Job> done;
    for (const auto& worker : workers)
        if (worker) done.splice(done.end(), worker->TakeDone(frame));
    for (const Worker::Job& job : done) {
        if (job.failure) Log::Exception(job.failure);
        if (job.then) Log::Guard(job.then);
    }
}

}  // namespace Velmora
