#include "platform/engine/FrameQueue.h"

#include <exception>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

void FrameQueue::Post(Step step) {
    items_.push_back({Time::frameCount(), std::move(step)});
}

void FrameQueue::Run(std::string_view what) {
    if (items_.empty()) {
        return;
    }
    const int frame = Time::frameCount();
    std::vector<Item> due = std::move(items_);
    items_.clear();
    std::vector<Item> waiting;
    for (Item& item : due) {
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
            waiting.push_back(std::move(item));
        }
    }
    for (Item& item : items_) {
        waiting.push_back(std::move(item));
    }
    items_ = std::move(waiting);
}

}  // namespace engine
