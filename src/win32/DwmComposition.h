#pragma once

#include <windows.h>

#include "platform/Ports.h"

namespace vellora::win32 {

// Desktop composition through the DWM library, looked up at run time because a system may
// have none.
class DwmComposition final : public Composition {
 public:
  DwmComposition();
  ~DwmComposition() override;
  DwmComposition(const DwmComposition&) = delete;
  DwmComposition& operator=(const DwmComposition&) = delete;

  bool Enabled() const override;
  // The system may refuse; Enabled tells what it did.
  void Enable(bool on) override;

 private:
  using IsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
  using EnableCompositionFn = HRESULT(WINAPI*)(UINT);

  HMODULE library_ = nullptr;
  IsCompositionEnabledFn isCompositionEnabled_ = nullptr;
  EnableCompositionFn enableComposition_ = nullptr;
};

}  // namespace vellora::win32
