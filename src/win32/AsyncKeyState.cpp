#include "win32/AsyncKeyState.h"

#include <windows.h>

namespace vellora::win32 {

// GetAsyncKeyState sets the most significant bit of its answer while the key is down.
bool AsyncKeyState::Down(unsigned keyCode) const {
  return (static_cast<unsigned short>(GetAsyncKeyState(static_cast<int>(keyCode))) & 0x8000) != 0;
}

}  // namespace vellora::win32
