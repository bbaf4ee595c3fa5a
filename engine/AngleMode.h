#pragma once

// The angle mode as the dialog binds it: the index of the chosen button of the pair "Angle" and
// "Radian". A read in which neither is chosen gives -1, which the keypad takes as radians.
namespace AngleMode {

inline constexpr int kDegrees = 0;
inline constexpr int kRadians = 1;

}
