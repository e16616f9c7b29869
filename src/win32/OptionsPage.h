#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "settings/Editors.h"
#include "win32/FormWindow.h"
#include "win32/OptionsPictures.h"
#include "win32/PixelDensity.h"
#include "win32/SpinEdit.h"
#include "win32/TranslatedTexts.h"

namespace vellora::win32 {

// The look a control showed last, so that a refresh changes only what differs.
template <typename... Parts>
class Shown {
 public:
  bool Differs(bool force, const Parts&... now) {
    std::tuple<Parts...> state{now...};
    if (!force && last_ == state) return false;
    last_ = std::move(state);
    return true;
  }

 private:
  std::optional<std::tuple<Parts...>> last_;
};

// What the pages of the options window share.
struct PageContext {
  int PixelsPerInch = 96;
  HFONT Font = nullptr;
  HFONT BoldFont = nullptr;
  HFONT HeaderFont = nullptr;
  HFONT LinkFont = nullptr;
  // Runs a change the user made in a control as one reaction of the program; afterwards every
  // control of the window shows its setting again, the touched one even when its setting
  // stayed (a refused change).
  std::function<void(HWND touched, const std::function<void()>& change)> Change;
};

// One page of the options window: a header strip with the page's title and picture, and
// controls, each bound to the setting it shows and changes. The page turns the controls'
// notifications into changes of their settings and shows the settings again on Refresh.
class OptionsPage : public FormWindow {
 public:
  static constexpr int kWidth = 489;
  static constexpr int kHeight = 496;
  static constexpr int kHeaderHeight = 26;

  OptionsPage(HWND form, const PageContext& context, std::string_view title,
              OptionsPicture picture);
  ~OptionsPage() override;

  // Every control shows its setting; only what differs from what it shows is changed, the
  // touched control's look always.
  void Refresh(HWND touched = nullptr);
  void SetVisible(bool visible);
  // Every text in the present language again, from the English it was made with, and every
  // control shown again.
  void Retranslate();
  // The system's colours changed, or a contrast theme was turned on or off.
  void ThemeChanged() const;
  // Every button, check box, radio button and link, and the label before each editor, list and
  // slider, shows an access key, a key of its own on the page while its caption has a letter
  // left. Done once the page is made, and again whenever a caption changes.
  void AssignAccessKeys();
  // The arrow keys in a radio group: the focus and the choice go to the group's next enabled
  // button in that direction, round the group. False when the control is no radio button.
  bool MoveInRadioGroup(HWND control, int step);

 protected:
  int Scaled(int pixels) const;
  RECT Scaled(Box box) const;

  // A framed group with its caption and a small picture at its top right.
  HWND AddGroup(std::string_view caption, Box box, OptionsPicture picture, bool bold = false);
  // A fixed text; SS_LEFT unless another static style is given, the page's font unless
  // another is.
  HWND AddLabel(std::string_view text, Box box, DWORD style = SS_LEFT, HFONT font = nullptr);
  // A label that names an editor: available while the editor is. One line unless another style
  // is given, ending in "..." rather than losing words when it does not fit.
  HWND AddEditorLabel(std::string_view text, Box box, const Editor& editor,
                      DWORD style = SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS, HFONT font = nullptr);
  // A label that names the control made after it, with an access key: the letter after "&" is
  // underlined, and Alt with it moves the focus to that control. Available while the editor is.
  HWND AddAccessLabel(std::string_view text, Box box, const Editor& editor);
  HWND AddPicture(OptionsPicture picture, Box box);
  // BS_MULTILINE among the styles wraps the caption.
  HWND AddCheckBox(std::string_view caption, Box box, CheckBox& editor, DWORD style = 0);
  HWND AddRadioButton(std::string_view caption, Box box, RadioGroup& editor, int index);
  SpinEdit& AddSpinEdit(Box box, NumericEditor& editor, bool oneDecimal = false,
                        HFONT font = nullptr);
  // A link showing the editor's caption, hidden and disabled with it; a click, Enter or Space
  // runs the editor's reaction.
  HWND AddLink(Box box, Label& editor);
  // A button drawn as a link: blue and underlined, with the hand cursor, and a focus rectangle
  // while it has the keyboard focus. Tab reaches it; the page's command for it is BN_CLICKED.
  HWND AddLinkButton(std::string_view caption, Box box);
  // A label showing a label editor's caption, enabled with it.
  HWND AddCaption(Box box, const Label& editor);
  // A label whose text the program builds, shown again at each refresh.
  HWND AddText(Box box, std::function<std::wstring()> text, DWORD style = SS_LEFT);
  // A drop-down list of English entries, shown translated unless kept as they are.
  HWND AddDropDown(Box box, std::span<const std::string_view> entries, ListEditor& editor,
                   bool translated = true);
  // A drop-down list whose entries carry pictures, entryHeight pixels high.
  HWND AddPictureList(Box box, std::span<const std::string_view> entries,
                      std::span<const OptionsPicture> pictures, int entryHeight,
                      ListEditor& editor);
  // The named colours with swatches, after an entry that opens the colour dialog.
  HWND AddColourList(Box box, ListEditor& editor, bool translated = true);
  HWND AddSlider(Box box, Slider& editor);
  // A push button, with a picture at the left of its caption when it has one; BS_MULTILINE
  // among the styles wraps the caption.
  HWND AddButton(std::string_view caption, Box box, std::optional<OptionsPicture> picture,
                 std::function<void()> click, DWORD style = 0);

  // Puts the picture of the buttons' list at the index on the button: the normal and busy
  // pictures of "Take snapshot", then those of the toggle button while the glass shows and
  // while it is hidden.
  void SetButtonPicture(HWND button, int index);

  // Ties a control to its settings: what it shows at each refresh (forced for a touched
  // control), and what its notifications do.
  void OnRefresh(HWND control, std::function<void(bool force)> refresh);
  void OnCommand(HWND control, std::function<void(WORD code)> command);
  void OnDrawItem(HWND control, std::function<void(const DRAWITEMSTRUCT&)> draw);
  // Available while the editor is.
  void EnableWith(HWND control, const Editor& editor);
  // A caption the page shows itself rather than a fixed text: where the control's access key is
  // chosen from. After showing a new caption, the page calls CaptionChanged.
  void CaptionFrom(HWND control, std::function<std::wstring()> caption);
  void CaptionChanged();

  // Text colours other than the window text's, asked for at each painting.
  void SetTextColour(HWND control, std::function<COLORREF()> colour);
  // Runs the user's change of the control through the window.
  void Change(HWND touched, const std::function<void()>& change) const;

  // A control showing the English text in the present language, again at each Retranslate.
  HWND CreateControl(const wchar_t* className, std::string_view text, DWORD style, Box box,
                     HFONT font = nullptr, DWORD exStyle = 0);
  HICON Icon(OptionsPicture picture, int size);

  const PageContext& context_;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void WMPaint();
  LRESULT WMCtlColor(HDC dc, HWND control);
  bool WMSetCursor(HWND control);
  void WMCommand(WORD code, HWND control);
  LRESULT WMNotify(const NMHDR& header);
  void WMHScroll(HWND control);
  void WMDrawItem(const DRAWITEMSTRUCT& item);
  void WMMeasureItem(MEASUREITEMSTRUCT& item) const;
  void PickColour(HWND list, ListEditor& editor);
  // A drop-down list showing the entry that entryOf gives for the editor's value; picking an
  // entry picks its index.
  HWND AddListControl(Box box, DWORD style, std::span<const std::string_view> entries,
                      bool translated, ListEditor& editor, int (*entryOf)(int value));
  void FillList(HWND list) const;
  void DrawLink(const DRAWITEMSTRUCT& item) const;
  void DrawEntry(const DRAWITEMSTRUCT& item, const std::function<void(RECT&)>& drawPicture) const;

  // The controls that show an access key, with the caption each shows without its key, in the
  // order they were made.
  std::vector<std::pair<HWND, std::function<std::wstring()>>> KeyedControls();

  std::string title_;
  // The controls in the order they were made, which is the order of Tab.
  std::vector<HWND> made_;
  std::map<HWND, std::function<std::wstring()>> captionSources_;
  bool keysAssigned_ = false;
  // The English texts of the controls and of the entries of the lists, and whether each list's
  // entries are translated.
  TranslatedTexts texts_;
  struct ListEntries {
    std::vector<std::string> English;
    bool Translated = true;
  };
  std::map<HWND, ListEntries> lists_;
  // The groups in the order they were made: the next one lies just above the last.
  std::vector<HWND> groups_;
  OptionsPicture picture_;
  int nextId_ = 1000;
  std::vector<std::pair<HWND, std::function<void(bool)>>> refreshers_;
  std::map<HWND, std::function<void(WORD)>> commands_;
  std::map<HWND, std::function<void(const DRAWITEMSTRUCT&)>> drawers_;
  std::map<HWND, std::function<COLORREF()>> textColours_;
  std::map<HWND, Slider*> sliders_;
  // Each radio group's buttons in their order.
  std::map<const RadioGroup*, std::vector<HWND>> radioGroups_;
  std::vector<HWND> links_;
  std::vector<std::unique_ptr<SpinEdit>> spinEdits_;
  std::map<std::pair<OptionsPicture, int>, std::unique_ptr<PictureIcon>> icons_;
  // Item heights of owner-drawn lists by control id, asked for while the list is created.
  std::map<UINT, int> itemHeights_;
};

}  // namespace vellora::win32
