/*
 * Gathers the commands of all topics in one table, then reads a script and runs each line before
 * it reads the next. The first failure ends the run.
 */
#include "Script.h"

#include <fmt/core.h>

namespace {

Commands AllCommands() {
    Commands commands;
    AddInputCommands(commands);
    AddLevelCommands(commands);
    AddPictureCommands(commands);
    AddCheckCommands(commands);
    AddReportCommands(commands);
    return commands;
}

void RunLine(const Commands& commands, const std::string& line, Session& session) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;

    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no command " + name);
    command->second(session, arguments);
    // Checked after the command has run, as only the command knows how many arguments it takes.
    if (!arguments.IsEmpty()) throw std::runtime_error("too many arguments: " + arguments.Text());
}

}  // namespace

void RunScript(std::istream& script, Session& session) {
    const Commands commands = AllCommands();
    int number = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            ++number;
            RunLine(commands, line, session);
        }
        // Inside the `try`, so that a failure while quitting is reported too, under the number of
        // the last line read.
        session.Finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
}
