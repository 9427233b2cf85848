#pragma once

class Session;

// Waits out the full-screen ad that shows, so that a reward is earned, and closes it. False when none shows.
bool CloseFullScreenAd(Session& session);
