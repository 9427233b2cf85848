#pragma once

#include <filesystem>
#include <functional>

// Pictures of the screen that the game asks for, and that whichever host draws it takes.
namespace ScreenCapture {

// Has this frame written as a PNG file of the window's size, once the frame has ended.
void Request(std::filesystem::path file);

// For the host, after each frame: calls `save` for each request. One that fails is an error in the log.
void Serve(const std::function<void(const std::filesystem::path& file)>& save);

}  // namespace ScreenCapture
