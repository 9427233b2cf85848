#pragma once

class Session;
class Target;

// Closes what is in the way, and takes the buttons that lead towards a level, until a tap would reach the goal.
// Throws at a dead end.
void FindWay(Session& session, const Target& goal);
// From anywhere in either mode to a level that can be played: the open one as it stands, if there is one.
void FindLevel(Session& session);
