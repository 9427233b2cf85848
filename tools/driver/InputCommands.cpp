/*
 * Gives scripts their hands: waiting, pointer and wheel input, and changes to the application's
 * state such as pausing, going offline and relaunching. Each command reads its arguments and
 * passes them to the session, where targets are first awaited.
 */
#include "Ads.h"
#include "Monkey.h"
#include "Script.h"

void AddInputCommands(Commands& commands) {
    commands["wait"] = [](Session& session, Arguments& arguments) { session.RunSeconds(arguments.Seconds()); };
    // Only waits; nothing is pressed.
    commands["until"] = [](Session& session, Arguments& arguments) { arguments.NextTarget().AwaitReachable(session); };
    commands["tap"] = [](Session& session, Arguments& arguments) {
        session.Tap(arguments.NextTarget().AwaitReachable(session));
    };
    commands["press"] = [](Session& session, Arguments& arguments) {
        session.Press(arguments.NextTarget().AwaitPlace(session));
    };
    commands["move"] = [](Session& session, Arguments& arguments) {
        session.MoveTo(arguments.NextTarget().AwaitPlace(session));
    };
    commands["release"] = [](Session& session, Arguments&) { session.Release(); };
    commands["drag"] = [](Session& session, Arguments& arguments) {
        // Both targets are read before the finger goes down, so a line without its second target
        // fails without leaving a press behind.
        const Target from = arguments.NextTarget(), to = arguments.NextTarget();
        session.Press(from.AwaitReachable(session));
        // Looked up only now, since the press may have moved or revealed the place.
        session.MoveTo(to.AwaitPlace(session));
        session.Release();
    };
    commands["wheel"] = [](Session& session, Arguments& arguments) {
        session.TurnWheel(static_cast<float>(arguments.Number()));
    };

    // The answer is dropped on purpose of the script: with no ad showing, the command does nothing
    // and passes.
    commands["close-ad"] = [](Session& session, Arguments&) { CloseFullScreenAd(session); };

    commands["pause"] = [](Session& session, Arguments&) { session.SetPaused(true); };
    commands["resume"] = [](Session& session, Arguments&) { session.SetPaused(false); };
    commands["offline"] = [](Session& session, Arguments&) { session.SetOnline(false); };
    commands["online"] = [](Session& session, Arguments&) { session.SetOnline(true); };
    commands["relaunch"] = [](Session& session, Arguments&) { session.Relaunch(); };

    // A stream of its own, so that the game draws the same numbers with it as without.
    commands["monkey"] = [random = std::optional<RandomStream>()](Session& session, Arguments& arguments) mutable {
        // Seeded at first use, with the complement of the session's seed. Later `monkey` commands
        // carry on in the same stream, so they do not repeat the first one's acts.
        if (!random) random.emplace(~session.Seed());
        session.SetPaused(false);
        PlayMonkey(session, *random, arguments.Seconds());
    };
}
