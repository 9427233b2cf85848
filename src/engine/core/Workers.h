#pragma once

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
};
