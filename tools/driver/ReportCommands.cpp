/*
 * Script commands that tell the caller about the running game. Some print their answer as JSON on
 * standard output, one value a line; others save a screenshot or a sound file. Their place in a
 * script matters: `listen` runs the game for as long as it records, and `stats` empties what it
 * reports, while `painted` keeps its list.
 */
#include <bit>
#include <fstream>
#include <iostream>

#include "Script.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Ui.h"

namespace {

// `std::endl` flushes, so a program that reads through a pipe gets the answer at once.
void Print(const Json& line) { std::cout << line.Dump() << std::endl; }

Json State() {
    Json::Array buttons;
    for (const Object* control : LiveControls()) {
        const Rect rect = Ui::ScreenRect(*control);
        const Json::Array box{RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()),
                              RoundToInt(rect.Height())};
        buttons.emplace_back(Json::Members{{"target", TargetName(*control)}, {"rect", box}});
    }
    const std::vector<std::string> texts = VisibleTexts();
    return Json::Members{{"scene", Scenes::ActiveName()},
                         {"timeScale", Time::Scale()},
                         {"buttons", buttons},
                         {"texts", Json::Array(texts.begin(), texts.end())}};
}

Json Painted(const std::vector<PaintedArea>& areas) {
    Json::Array list;
    for (const PaintedArea& area : areas) {
        list.emplace_back(Json::Members{{"level", area.level}, {"area", area.area}, {"painted", area.share}});
    }
    return list;
}

void SaveWave(const std::string& path, const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t Pcm = 1, Channels = 2, Bits = 16, BytesPerFrame = Channels * Bits / 8;
    // HeaderBytes is what the first size field counts besides the samples: 4 for "WAVE", 8 + 16
    // for the format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t Rate = Audio::SampleRate, FormatBytes = 16, HeaderBytes = 36;
    const auto soundBytes = static_cast<std::uint32_t>(samples.size() * sizeof samples[0]);
    static_assert(std::endian::native == std::endian::little);

    std::ofstream file(path, std::ios::binary);
    // Writes the bytes of each value as they lie in memory. The types of the constants therefore
    // set the widths of the header's fields, and the byte order has to be the one asserted above.
    const auto write = [&file](auto... values) {
        (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    file << "RIFF";
    write(HeaderBytes + soundBytes);
    file << "WAVEfmt ";
    write(FormatBytes, Pcm, Channels, Rate, Rate * BytesPerFrame, BytesPerFrame, Bits);
    file << "data";
    write(soundBytes);
    file.write(reinterpret_cast<const char*>(samples.data()), soundBytes);
    // A failed open or write stays marked on the stream, so this one check covers them all.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void AddReportCommands(Commands& commands) {
    commands["state"] = [](Session&, Arguments&) { Print(State()); };
    commands["where"] = [](Session& session, Arguments& arguments) {
        const Vec2 place = arguments.NextTarget().AwaitPlace(session);
        Print(Json::Array{RoundToInt(place.x), RoundToInt(place.y)});
    };
    commands["stats"] = [](Session& session, Arguments&) { Print(session.stats.TakeReport()); };
    commands["painted"] = [](Session& session, Arguments&) { Print(Painted(session.paintedAreas)); };
    commands["shot"] = [](Session& session, Arguments& arguments) { session.SaveScreenshot(arguments.Text()); };
    commands["listen"] = [](Session& session, Arguments& arguments) {
        // Read one by one into locals, because C++ does not fix the order in which a call
        // evaluates its arguments.
        const double seconds = arguments.Seconds();
        const std::string file = arguments.Text();
        SaveWave(file, session.Listen(seconds));
    };
}
