/*
 * Hands out indices through one shared counter to a loop that the caller and its helper threads
 * run. The lowest failed index both stops the loops and picks the exception to keep.
 */
#include "codec/FanOut.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace ls11 {

unsigned HardwareThreads() {
    // hardware_concurrency() may return 0 when the number is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

void ForEachIndex(std::size_t count, unsigned threads,
                  const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstFailed{count};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto run = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            // Once a failure at 5 is seen, no higher index starts, but a lower one already taken
            // still finishes and can replace it.
            if (i >= count || i > firstFailed.load(std::memory_order_relaxed)) return;
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (i < firstFailed.load(std::memory_order_relaxed)) {
                    firstFailed.store(i, std::memory_order_relaxed);
                    failure = std::current_exception();
                }
            }
        }
    };
    {
        // The caller is one of the threads: 8 threads for 3 indices start 2 helpers.
        const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), count) - 1;
        std::vector<std::jthread> started;
        try {
            started.reserve(helpers);
            while (started.size() < helpers) started.emplace_back(run);
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the calling one still takes whatever is left.
        } catch (const std::bad_alloc&) {
        }
        // Leaving the block joins the helpers, so failure can then be read without the lock.
        run();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ls11
