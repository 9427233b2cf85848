#pragma once

#include <cstddef>
#include <functional>

// Threads that wait for work, started once for the whole game. Starting threads for each piece of work would cost more
// than many a piece, and no thread can start at all while another is loading a library, as the graphics driver is for
// much of the launch.
class Workers {
public:
    // Starts them, unless they have started already, as the first `Post` would. Call it before the graphics driver
    // loads.
    static void Start();
    // How many there are.
    static int Count();
    // Has one of them run `work`, in the order posted. It must not wait for other work.
    static void Post(std::function<void()> work);
    // Runs `task` for every index below `count`, on this thread and on up to `helpers` workers, and returns when all
    // have run, throwing the first exception that any threw. A worker that comes late finds nothing left to do.
    static void ShareOut(std::size_t count, int helpers, std::function<void(std::size_t index)> task);
};
