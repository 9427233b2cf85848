#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class Mix;

// Plays a mix on the default device. Finding that can take long, so it is opened on a thread of its own.
class SoundCard {
public:
    enum class Status { Opening, Playing, Missing };

    explicit SoundCard(Mix& mix);
    ~SoundCard();

    Status GetStatus() const { return status; }
    // Once it is `Missing`.
    const std::string& Error() const { return error; }

private:
    void Open(Mix& mix);

    std::atomic<Status> status = Status::Opening;
    std::string error;
    std::uint32_t device = 0;
    std::thread opener;
};
