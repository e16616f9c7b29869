/*
 * Handles WM_CLOSE by calling FormClose and returning zero; other messages go to DefaultHandler.
 */
#include "win32/HiddenForm.h"

namespace vellora::win32 {

LRESULT HiddenForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    FormClose();
    return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

}  // namespace vellora::win32
