#pragma once

#include <cstddef>
#include <functional>

namespace web {

class WebRequest;

// The one transfer engine behind every WebRequest. The frame loop calls Step once per
// frame; it moves all transfers on without waiting and ends those that completed or whose
// time is up on the engine clock.
class Transfers {
public:
    // The engine clock in seconds; an empty function restores the steady real-time clock.
    static void SetClock(std::function<double()> clock);
    static double Now();

    static void Step();
    static std::size_t InFlight();

    // Aborts every request still in flight and restores the real-time clock.
    static void ResetStatics();

private:
    friend class WebRequest;
    static bool Add(WebRequest& request);
    static void Remove(WebRequest& request);
    static void ReadCompletions();
    static void ExpireDeadlines(double now);
};

}  // namespace web
