#pragma once

#include <string>

// Shows a few words over everything for a moment, in place of the toast before it. It takes no input.
void ShowLocalToast(const std::string& text);
