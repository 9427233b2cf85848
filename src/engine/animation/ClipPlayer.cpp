/*
 * Moves a clip's time forward each frame, shows the pose for it and then runs the events it has
 * passed. Poses and events can call back into Play or Stop, so stopCount rises on each Stop, and
 * the loops compare it to learn that their clip is no longer current. Comparing the clip pointer
 * would miss a restart of the same clip.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/core.h>

void ClipPlayer::Describe(Fields& fields) {
    fields.Required("clips", clips);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("speed", speed);
    fields.Optional("clock", clock);
    fields.Action("Play", {this, [this] { Play(clips.at(0).name); }});
    fields.Action("Stop", {this, &ClipPlayer::Stop});
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipPlayer::Play(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw ContentError(fmt::format("{} has no clip \"{}\"", Path(), name));
    // The name is looked up before this, so an unknown one leaves the current clip playing.
    Stop();
    clip = &*found;
    time = 0;
    nextEvent = 0;
    startFrame = Time::FrameCount();
    isPlaying = true;
    ShowPose();
}

void ClipPlayer::Stop() {
    ++stopCount;
    isPlaying = false;
    Clip* stopped = std::exchange(clip, nullptr);
    if (!stopped) return;
    for (ObjectTracks& tracks : stopped->tracks) tracks.PutBack();
}

std::string ClipPlayer::ClipName() const { return clip ? clip->name : std::string(); }

void ClipPlayer::OnFrame() {
    // This frame's time passed before the clip was started.
    if (!isPlaying || startFrame == Time::FrameCount()) return;
    time += Time::Delta(clock) * std::max(speed, 0.0f);
    const double duration = clip->duration;
    if (time + Time::Tolerance >= duration) {
        if (clip->loop) {
            // The rest of this pass's events run before the wrap. With duration 1, time 1.05 runs
            // those up to 1, then goes on from 0.05.
            if (!RunEvents(duration)) return;
            // A time just short of the end is raised to it, so that it wraps to 0.
            time = std::fmod(std::max(time, duration), duration);
            nextEvent = 0;
        } else {
            time = duration;
            // The clip pointer stays set, so the last pose holds and Stop can still put it back.
            isPlaying = false;
        }
    }
    if (ShowPose()) RunEvents(time + Time::Tolerance);
}

bool ClipPlayer::ShowPose() {
    const int stopsBefore = stopCount;
    for (ObjectTracks& tracks : clip->tracks) {
        tracks.Show(clip->PoseTime(time, speed));
        if (stopCount != stopsBefore) return false;
    }
    return true;
}

bool ClipPlayer::RunEvents(double until) {
    const int stopsBefore = stopCount;
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= until) {
        // The index moves on before the call, so an action that restarts the clip keeps its reset
        // to 0.
        clip->events[nextEvent++].actions.Invoke();
        if (stopCount != stopsBefore) return false;
    }
    return true;
}
