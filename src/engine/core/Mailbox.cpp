/*
 * Keeps letters sorted by due time, so that delivery takes a run from the front.
 */
#include "engine/core/Mailbox.h"

#include "engine/core/AppSlot.h"
#include "engine/core/Time.h"

void Mailbox::Post(Callback<> callback, float realSeconds) {
    auto& letters = AppSlot<Mailbox>().letters;
    const double due = Time::Now(Clock::Real) + realSeconds;
    // The upper bound puts a letter behind those due at the same time, so equals keep the order of
    // posting.
    letters.insert(std::ranges::upper_bound(letters, due, {}, &Letter::due), {due, std::move(callback)});
}

void Mailbox::Deliver() {
    const auto firstLater =
        std::ranges::upper_bound(letters, Time::Now(Clock::Real) + Time::Tolerance, {}, &Letter::due);
    CallbackList<> due;
    for (auto letter = letters.begin(); letter != firstLater; ++letter) due.Add(std::move(letter->callback));
    // The letters leave the list before any callback runs, so a callback can post again.
    letters.erase(letters.begin(), firstLater);
    due.Raise();
}
