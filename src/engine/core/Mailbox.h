#pragma once

#include <vector>

#include "engine/core/Callback.h"

// Where the outside services leave their answers. They are delivered early in a later frame, in the order due.
class Mailbox {
public:
    static void Post(Callback<> callback, float realSeconds = 0);
    void Deliver();

private:
    struct Letter {
        double due;
        Callback<> callback;
    };
    std::vector<Letter> letters;
};
