#pragma once

// The minute counter that paces interstitial ads, which the 3D scenes' controllers run each
// frame. Their instance fields and class thresholds are passed in, so that both counters keep
// the names their scenes give them while the rule is written once.
namespace adpacing {

struct Counter {
    // Counted minutes since the last due time.
    float& time;
    // The rating request of this scene instance is done.
    bool& sendOnce;
    // The next advance keeps the current threshold.
    bool& doubleFibo;
    // The current and the previous threshold, in minutes.
    int& fibo;
    int& fiboMinus1;
};

// Minutes before a threshold at which the ads are asked to load.
inline constexpr float PreloadLead = 0.1f;

// One frame of deltaSeconds: nothing while an ad is due or a tutorial runs; otherwise the
// minutes grow, the first counting frame asks for the rating (unless it was given), a
// threshold reached makes an ad due and advances the threshold, and 0.1 minute before it the
// ads are asked to load once.
void CountFrame(Counter counter, float deltaSeconds);

// 2, 2, 3, 3, 5, 5, 8, 8 ...: every other call moves to the next Fibonacci number.
void NextThreshold(Counter counter);

}  // namespace adpacing
