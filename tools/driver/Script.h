#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>

#include "Arguments.h"
#include "Session.h"

// The commands by name; docs/driver.md describes them. Each topic's file adds its own.
using Commands = std::map<std::string, std::function<void(Session& session, Arguments& arguments)>>;

void AddInputCommands(Commands& commands);
void AddLevelCommands(Commands& commands);
void AddPictureCommands(Commands& commands);
void AddCheckCommands(Commands& commands);
void AddReportCommands(Commands& commands);

// Runs a command a line, as the lines come, and then quits the game. What it throws begins with the line's number.
void RunScript(std::istream& script, Session& session);
