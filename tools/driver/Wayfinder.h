#pragma once

class Session;

// Taps its way from anywhere in either mode to a level that can be played: the open one as it stands, if there is one.
// Throws at a dead end.
void FindLevel(Session& session);
