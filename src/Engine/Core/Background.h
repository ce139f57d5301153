#pragma once

#include <functional>

// Work for a few threads beside the main one, such as decoding pictures. What runs there touches nothing of the scene,
// the assets or the application, and hands its results over through data of its own.
namespace Vantor::Background {

// Runs `work` on one of the threads, which start with the first call, in the order given. What it throws is lost:
// work that can fail keeps its error for the main thread.
void Run(std::function<void()> work);

// Waits until all work that was run has ended, also what it ran in turn.
void WaitUntilIdle();

} // namespace Vantor::Background
