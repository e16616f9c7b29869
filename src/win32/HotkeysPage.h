#pragma once

#include <vector>

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
}

namespace vellora::win32 {

class HotkeysPage final : public OptionsPage {
 public:
  HotkeysPage(HWND form, const PageContext& context, Program& program);

 private:
  // The controls of a row, left to right.
  struct Row {
    HWND Name = nullptr;
    HWND Modifier = nullptr;
    HWND Plus = nullptr;
    HWND Key = nullptr;
    HWND Link = nullptr;
    HWND State = nullptr;
  };

  // The columns' places for the names in the present language.
  void LayOutColumns() const;
  void PlaceState(HWND link, HWND state) const;

  std::vector<Row> rows_;
};

}  // namespace vellora::win32
