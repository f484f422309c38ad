#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Work that answers on a later frame, never inside the call that queued it: each step runs
// once a frame, from the frame after it was queued, until it reports that it has finished.
// The owner steps the queue from a frame hook.
class FrameQueue {
public:
    // Returns true once the work is over; false to run again next frame.
    using Step = std::function<bool()>;

    void Post(Step step);
    // Runs each due step once, in the order queued; steps queued meanwhile wait for the
    // next frame, after the ones still waiting. A step that throws is logged under what and
    // dropped. what is only read then, so a steady queue builds no text each frame.
    void Run(std::string_view what);
    std::size_t Pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    struct Item {
        int frame = 0;
        Step step;
    };
    std::vector<Item> items_;
    // The work of the run under way; empty between runs.
    std::vector<Item> runningItems_;
    bool running_ = false;
};

}  // namespace engine
