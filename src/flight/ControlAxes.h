#pragma once

#include "platform/input/InputAxis.h"

// The input axes the ship and the walking character share, named once: two-finger drags and
// the WASD and arrow keys to move, one-finger drags to look.
namespace Orvenna::controlaxes {

inline const input::InputAxis Horizontal{2,
                                         false,
                                         input::FingerGesture::HorizontalDrag,
                                         1.0f,
                                         input::KeyCode::A,
                                         input::KeyCode::D,
                                         input::KeyCode::LeftArrow,
                                         input::KeyCode::RightArrow,
                                         100.0f};
inline const input::InputAxis Depth{2,
                                    false,
                                    input::FingerGesture::HorizontalDrag,
                                    1.0f,
                                    input::KeyCode::S,
                                    input::KeyCode::W,
                                    input::KeyCode::DownArrow,
                                    input::KeyCode::UpArrow,
                                    100.0f};
inline const input::InputAxis Pitch{1, true, input::FingerGesture::VerticalDrag, -0.1f};
inline const input::InputAxis Yaw{1, true, input::FingerGesture::HorizontalDrag, 0.1f};

}  // namespace Orvenna::controlaxes
