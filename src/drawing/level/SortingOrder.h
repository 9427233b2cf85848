#pragma once

// What lies over what in a picture. The templates of the dots (6), markers (8), pens (12) and effects (14) fit in.
namespace SortingOrder {

inline constexpr int Paper = -1, Fill = 0, Pattern = 1, Brush = 2, Bonus = 3, Stroke = 4, Detail = 5, DrawnLine = 7,
                     Icon = 9;

}  // namespace SortingOrder
