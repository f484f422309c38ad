#include "platform/engine/FrameQueue.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

void FrameQueue::Post(Step step) {
    items_.push_back({Time::frameCount(), std::move(step)});
}

void FrameQueue::Run(std::string_view what) {
    // A step running the queue again finds only work queued this frame, which is not due yet.
    if (items_.empty() || running_) {
        return;
    }
    struct Running {
        explicit Running(bool& flag) : flag(flag) { flag = true; }
        ~Running() { flag = false; }
        bool& flag;
    } running(running_);
    const int frame = Time::frameCount();
    // Runs every frame while work waits, so the two lists trade places and keep their room
    // instead of being made anew.
    std::swap(items_, runningItems_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runningItems_.size(); ++i) {
        Item& item = runningItems_[i];
        bool finished = false;
        if (item.frame < frame) {
            try {
                finished = item.step();
            } catch (const std::exception& error) {
                Log::Line("Exception in " + std::string(what) + ": " + error.what());
                finished = true;
            }
        }
        if (!finished) {
            if (kept != i) {
                runningItems_[kept] = std::move(item);
            }
            ++kept;
        }
    }
    runningItems_.erase(runningItems_.begin() + static_cast<std::ptrdiff_t>(kept),
                        runningItems_.end());
    for (Item& item : items_) {
        runningItems_.push_back(std::move(item));
    }
    items_.clear();
    std::swap(items_, runningItems_);
}

}  // namespace engine
