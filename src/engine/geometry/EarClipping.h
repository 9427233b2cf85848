#pragma once

#include <glm/vec2.hpp>
#include <vector>

using Ring = std::vector<glm::dvec2>;

// Cuts an outline with holes into triangles, three points to each, all turning anticlockwise: as many triangles as
// there are corners, less two, and two more for each hole. The rings may turn either way; none may cross another,
// though they may touch.
std::vector<glm::dvec2> ClipEars(const Ring& outline, const std::vector<Ring>& holes);
