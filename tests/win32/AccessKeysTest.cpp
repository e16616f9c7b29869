// The access keys of the options window and the zone window: every button, check box, radio
// button and link, and the label right before each editor, list and slider, shows one, in every
// language; a key repeats on
// a page only for a caption whose letters the page's other keys have all taken.

#include <gtest/gtest.h>
#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "ProgramForms.h"
#include "i18n/AccessKeys.h"
#include "i18n/Language.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

using testing::ChildrenOf;
using testing::ClassOf;
using testing::TextOf;

LONG_PTR StyleOf(HWND control) { return GetWindowLongPtrW(control, GWL_STYLE); }

bool ShowsCaption(HWND control) {
  if (ClassOf(control) != L"Button" || (StyleOf(control) & (BS_ICON | BS_BITMAP)) != 0) {
    return false;
  }
  const auto type = StyleOf(control) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_CHECKBOX ||
         type == BS_RADIOBUTTON || type == BS_OWNERDRAW;
}

bool IsEditor(HWND control) {
  const std::wstring name = ClassOf(control);
  if (name == L"Edit")
    return (StyleOf(control) & (ES_MULTILINE | ES_READONLY)) != (ES_MULTILINE | ES_READONLY);
  return name == L"ComboBox" || name == TRACKBAR_CLASSW;
}

std::string Quoted(HWND control) {
  return ToUtf8(ClassOf(control)) + " \"" + ToUtf8(TextOf(control)) + "\"";
}

// What is wrong with a page's keys: a control without one, a key marked where no letter of the
// caption shows it (such as after its last letter), an editor without its label right before
// it, a key repeated by a caption that had a letter no other key took.
std::vector<std::string> KeyFaults(HWND page) {
  std::vector<std::string> faults;
  std::vector<HWND> keyed;
  const std::vector<HWND> children = ChildrenOf(page);
  for (std::size_t at = 0; at < children.size(); ++at) {
    const HWND control = children[at];
    if (ShowsCaption(control) && !TextOf(control).empty()) keyed.push_back(control);
    if (!IsEditor(control)) continue;
    const HWND label = at > 0 ? children[at - 1] : nullptr;
    if (label == nullptr || ClassOf(label) != L"Static" || TextOf(label).empty()) {
      faults.push_back("no label right before " + Quoted(control));
    } else {
      keyed.push_back(label);
    }
  }
  std::map<wchar_t, int> uses;
  for (const HWND control : keyed) {
    if (const auto key = MarkedAccessKey(TextOf(control)))
      ++uses[*key];
    else
      faults.push_back("no key: " + Quoted(control));
    if (MarkedAccessKey(TextOf(control)) && !KeyMarkedOnALetter(TextOf(control))) {
      faults.push_back("a key not on one of its letters: " + Quoted(control));
    }
  }
  for (const HWND control : keyed) {
    const std::wstring text = TextOf(control);
    const auto key = MarkedAccessKey(text);
    if (!key || uses[*key] == 1) continue;
    for (const wchar_t letter : CandidateKeys(ShownCaption(text))) {
      if (uses.count(letter) == 0) {
        faults.push_back("a repeated key while letters were free: " + Quoted(control));
        break;
      }
    }
  }
  return faults;
}

class AccessKeysTest : public testing::FormsInEveryLanguage {};

TEST_F(AccessKeysTest, EveryPageShowsItsKeysInEveryLanguage) {
  for (const std::string_view language : kLanguageCodes) {
    testing::UseLanguage(language);
    forms.options.Retranslate();
    forms.zone.Retranslate();
    std::vector<HWND> windows{forms.zone.Handle()};
    for (const HWND page : ChildrenOf(forms.options.Handle())) {
      if (ClassOf(page) == L"TOptionsPage") windows.push_back(page);
    }
    for (const HWND window : windows) {
      for (const std::string& fault : KeyFaults(window)) ADD_FAILURE() << language << ": " << fault;
    }
  }
}

}  // namespace
}  // namespace vellora::win32
