/*
 * Builds an options page: a child window of the form, with a painted header strip and controls
 * that are bound to the editors of settings. Each Add method makes its control through
 * CreateControl and registers a command handler, which passes user actions on through Change to
 * the page context. It also registers a refresher, which writes the editor's state back into the
 * control when forced or when Shown's Differs reports a change. Refresh runs every refresher and
 * forces the one whose control was just touched. Retranslate refills translated lists, forces
 * every refresher and assigns access keys again. The window procedure sends commands, drawing,
 * measuring, slider and up-down messages to the handler registered for each control.
 */
#include "win32/OptionsPage.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "settings/ColourChoices.h"
#include "win32/AccessKeyCaptions.h"
#include "win32/ContrastTheme.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr COLORREF kHeaderFill = RGB(0xDD, 0xE8, 0xF5);
constexpr COLORREF kHeaderLine = RGB(0xA9, 0xC1, 0xDE);
constexpr int kGroupPicture = 16;
constexpr int kGroupPictureInset = 8;
constexpr int kButtonPicture = 22;
// Room for the entries of a drop-down list below its box.
constexpr int kDroppedHeight = 240;
constexpr int kColourItemHeight = 16;
constexpr int kSwatchWidth = 24;

// SW_SHOWNA shows the control without activating it, so focus and activation stay where they are.
void SetShown(HWND control, bool visible) { ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE); }

COLORREF ColourOnScreen(vellora::Colour value) {
  // Negative values name a system colour by its index in the low byte.
  return value < 0 ? GetSysColor(value & 0xFF) : static_cast<COLORREF>(value);
}

// The entry of a colour list that shows the value: its named colour, or the custom entry.
int ColourEntry(int value) {
  // Entry 0 is the custom entry, so the named colour at index i of kColourChoices sits at entry i
  // + 1, and a value that matches no choice maps to 0. When two choices share a value, the first
  // one wins.
  const auto named =
      std::find_if(kColourChoices.begin(), kColourChoices.end(),
                   [&](const ColourChoice& choice) { return choice.Value == value; });
  return named == kColourChoices.end() ? 0 : static_cast<int>(named - kColourChoices.begin()) + 1;
}

// A drop-down list's entry is its value.
int SameEntry(int value) { return value; }

}  // namespace

// The page sits to the right of the tree. The box is in unscaled units and is scaled to the
// context's density. WS_EX_CONTROLPARENT lets the dialog manager tab into the page's controls, and
// COLOR_BTNFACE + 1 is the Win32 way to ask for a system-colour brush as a class background.
OptionsPage::OptionsPage(HWND form, const PageContext& context, std::string_view title,
                         OptionsPicture picture)
    : context_(context), title_(title), picture_(picture) {
  const RECT bounds = Scaled(Box{172, 8, kWidth, kHeight});
  CreateForm({.ClassName = L"TOptionsPage",
              .Style = WS_CHILD | WS_CLIPCHILDREN,
              .ExStyle = WS_EX_CONTROLPARENT,
              .Bounds = bounds,
              .Parent = form,
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
}

OptionsPage::~OptionsPage() {
  // The spin edits restore their boxes' procedures while the boxes still exist.
  spinEdits_.clear();
}

int OptionsPage::Scaled(int pixels) const { return win32::Scaled(pixels, context_.PixelsPerInch); }

RECT OptionsPage::Scaled(Box box) const { return win32::Scaled(box, context_.PixelsPerInch); }

// The touched control's refresher is forced, so it rewrites its control even when the editor's
// state equals what it last showed, for example after a change the editor refused. Spin edits are
// refreshed unconditionally, by their own Refresh.
void OptionsPage::Refresh(HWND touched) {
  for (const auto& [control, refresh] : refreshers_) refresh(control == touched);
  for (const auto& spin : spinEdits_) spin->Refresh();
}

// Only group boxes follow the contrast theme here.
void OptionsPage::ThemeChanged() const {
  for (const HWND group : groups_) FollowContrastTheme(group);
}

void OptionsPage::SetVisible(bool visible) { ShowWindow(window_, visible ? SW_SHOW : SW_HIDE); }

// Each control takes the next id from nextId_. AddPictureList and AddColourList read that id just
// before calling here. The window is created with no text; texts_ keeps the text so that
// Retranslate can rewrite it. made_ records the creation order, which KeyedControls relies on to
// pair a label with the editor made right after it.
HWND OptionsPage::CreateControl(const wchar_t* className, std::string_view text, DWORD style,
                                Box box, HFONT font, DWORD exStyle) {
  const RECT bounds = Scaled(box);
  const HWND control = CreateWindowExW(
      exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
      bounds.right - bounds.left, bounds.bottom - bounds.top, window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId_++)), GetModuleHandleW(nullptr), nullptr);
  // A failed creation throws, so the page is never left with a null control in its maps.
  if (control == nullptr) ThrowLastError("CreateWindowExW(" + ToUtf8(className) + ")");
  // Without a font the context's normal font is used. FALSE skips an immediate redraw, since the
  // control is new.
  SendMessageW(control, WM_SETFONT,
               reinterpret_cast<WPARAM>(font != nullptr ? font : context_.Font), FALSE);
  texts_.Add(control, text);
  made_.push_back(control);
  return control;
}

void OptionsPage::Retranslate() {
  texts_.Retranslate();
  // Refilling a list clears its selection. The forced refreshers below select the editor's entry
  // again. Lists kept in English are left alone.
  for (const auto& [list, entries] : lists_) {
    if (entries.Translated) FillList(list);
  }
  for (const auto& [control, refresh] : refreshers_) refresh(true);
  AssignAccessKeys();
  // The whole page is repainted, because WMPaint translates the title anew on each paint.
  InvalidateRect(window_, nullptr, TRUE);
}

namespace {

std::wstring ClassName(HWND control) {
  // Longer class names are cut to 31 characters. A failed call returns 0, which gives an empty
  // name.
  wchar_t name[32];
  return std::wstring(name, static_cast<std::size_t>(GetClassNameW(control, name, 32)));
}

// A button that shows its caption: a push button, a check box, a radio button or a link.
bool ShowsCaption(HWND control) {
  // The name is compared exactly with the one the system reports, not with the spelling the
  // control was created with.
  if (ClassName(control) != L"Button") return false;
  const auto style = GetWindowLongPtrW(control, GWL_STYLE);
  // A button that shows an icon or bitmap shows no caption, so it gets no access key.
  if ((style & (BS_ICON | BS_BITMAP)) != 0) return false;
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_CHECKBOX:
    case BS_RADIOBUTTON:
    // Owner-drawn buttons are the link buttons of AddLinkButton. Group boxes and every other type
    // fall to the default.
    case BS_OWNERDRAW:
      return true;
    default:
      return false;
  }
}

// A control the user changes a value in: an edit box (a read-only text of several lines is none),
// a list or a slider.
bool IsEditor(HWND control) {
  const std::wstring name = ClassName(control);
  if (name == L"Edit") {
    const auto style = GetWindowLongPtrW(control, GWL_STYLE);
    // An edit box counts as an editor unless it is both multiline and read-only.
    return (style & ES_MULTILINE) == 0 || (style & ES_READONLY) == 0;
  }
  return name == L"ComboBox" || name == TRACKBAR_CLASSW;
}

}  // namespace

// Walks the controls in the order they were made. A control with a caption source, such as a link,
// takes that source first. Otherwise a static counts only when the control made right after it is
// an editor, and a button counts only when it shows its caption. A control without a text in
// texts_ is skipped.
std::vector<std::pair<HWND, std::function<std::wstring()>>> OptionsPage::KeyedControls() {
  std::vector<std::pair<HWND, std::function<std::wstring()>>> keyed;
  for (std::size_t at = 0; at < made_.size(); ++at) {
    const HWND control = made_[at];
    const auto source = captionSources_.find(control);
    if (source != captionSources_.end()) {
      keyed.emplace_back(control, source->second);
      continue;
    }
    const bool labelsEditor =
        ClassName(control) == L"Static" && at + 1 < made_.size() && IsEditor(made_[at + 1]);
    if (!labelsEditor && !ShowsCaption(control)) continue;
    if (!texts_.TextOf(control)) continue;
    // The caption is read each time the function is called, so it follows retranslation.
    keyed.emplace_back(control, [this, control] { return texts_.TextOf(control).value_or(L""); });
  }
  return keyed;
}

void OptionsPage::AssignAccessKeys() {
  std::vector<std::pair<HWND, std::wstring>> captions;
  for (const auto& [control, caption] : KeyedControls()) captions.emplace_back(control, caption());
  ShowWithAccessKeys(captions);
  // From now on CaptionChanged assigns the keys again whenever a link's caption changes. Before
  // this it does nothing.
  keysAssigned_ = true;
}

// The list's entries in the present language, or in English when it keeps them so.
void OptionsPage::FillList(HWND list) const {
  // at throws for a list that AddListControl did not register. The English entries are kept and
  // translated anew on each fill.
  const ListEntries& entries = lists_.at(list);
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries.English) {
    const std::wstring shown = entries.Translated ? TranslatedText(entry) : ToUtf16(entry);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  }
}

// Icons are cached per picture and pixel size, so one picture drawn at two sizes makes two icons.
// The returned handle belongs to the cache.
HICON OptionsPage::Icon(OptionsPicture picture, int size) {
  auto& icon = icons_[{picture, size}];
  if (!icon) icon = std::make_unique<PictureIcon>(picture, size);
  return icon->Handle();
}

HWND OptionsPage::AddGroup(std::string_view caption, Box box, OptionsPicture picture, bool bold) {
  // A group box paints only its frame and caption; transparent, it leaves the page painting
  // its inside, so that a control hidden on it leaves no picture behind.
  const HWND group = CreateControl(L"BUTTON", caption, BS_GROUPBOX | WS_CLIPSIBLINGS, box,
                                   bold ? context_.BoldFont : nullptr, WS_EX_TRANSPARENT);
  // Below every other control, so that its frame never paints over what lies on it, but above
  // the groups made before, which may hold it.
  const HWND lastGroup = groups_.empty() ? nullptr : groups_.back();
  // The window just above the last group, so that the new group is placed right above that group.
  // With groups A then B, A goes to the bottom and B sits directly above A but below every other
  // control. When the last group is already topmost, HWND_TOP is used.
  const HWND above = lastGroup != nullptr ? GetWindow(lastGroup, GW_HWNDPREV) : nullptr;
  SetWindowPos(group, lastGroup == nullptr ? HWND_BOTTOM : (above != nullptr ? above : HWND_TOP), 0,
               0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  groups_.push_back(group);
  FollowContrastTheme(group);
  // The mark sits at the top right of the group, inset from its right edge. For Left 10 and Width
  // 200 its left is 10 + 200 − 16 − 8 = 186.
  const HWND mark = AddPicture(picture, {box.Left + box.Width - kGroupPicture - kGroupPictureInset,
                                         box.Top, kGroupPicture, kGroupPicture});
  // The mark is raised above the group so that the frame never hides it.
  SetWindowPos(mark, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return group;
}

HWND OptionsPage::AddLabel(std::string_view text, Box box, DWORD style, HFONT font) {
  // SS_NOPREFIX makes an ampersand in the text show as it is.
  return CreateControl(L"STATIC", text, style | SS_NOPREFIX, box, font);
}

HWND OptionsPage::AddEditorLabel(std::string_view text, Box box, const Editor& editor, DWORD style,
                                 HFONT font) {
  const HWND label = AddLabel(text, box, style, font);
  EnableWith(label, editor);
  return label;
}

HWND OptionsPage::AddAccessLabel(std::string_view text, Box box, const Editor& editor) {
  // Unlike AddLabel, no SS_NOPREFIX is set, so an ampersand in the text marks an access key.
  const HWND label = CreateControl(L"STATIC", text, SS_LEFT, box);
  EnableWith(label, editor);
  return label;
}

void OptionsPage::EnableWith(HWND control, const Editor& editor) {
  // The editor is held by reference, so it must outlive the page. The label is enabled or disabled
  // only when forced or when Differs reports a change.
  OnRefresh(control, [control, &editor, shown = Shown<bool>()](bool force) mutable {
    if (shown.Differs(force, editor.Enabled)) EnableWindow(control, editor.Enabled);
  });
}

HWND OptionsPage::AddPicture(OptionsPicture picture, Box box) {
  const HWND control = CreateControl(L"STATIC", {}, SS_ICON | SS_CENTERIMAGE, box);
  // The icon's size is the box's width, scaled.
  SendMessageW(control, STM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(Icon(picture, Scaled(box.Width))));
  // Setting the picture sizes the control to it; the box keeps its place.
  const RECT bounds = Scaled(box);
  SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  return control;
}

HWND OptionsPage::AddCheckBox(std::string_view caption, Box box, CheckBox& editor, DWORD style) {
  // BS_CHECKBOX does not check itself. The mark changes only when the refresher sees the editor's
  // new state after Toggle.
  const HWND control = CreateControl(L"BUTTON", caption, BS_CHECKBOX | WS_TABSTOP | style, box);
  OnCommand(control, [this, control, &editor](WORD code) {
    if (code == BN_CLICKED) Change(control, [&editor] { editor.Toggle(); });
  });
  OnRefresh(control, [control, &editor, shown = Shown<bool, bool>()](bool force) mutable {
    if (!shown.Differs(force, editor.Checked(), editor.Enabled)) return;
    SendMessageW(control, BM_SETCHECK, editor.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    EnableWindow(control, editor.Enabled);
  });
  return control;
}

// A radio group is one stop of the Tab key: its chosen button, or its first while none is.
HWND OptionsPage::AddRadioButton(std::string_view caption, Box box, RadioGroup& editor, int index) {
  // BS_RADIOBUTTON does not check itself either. The check follows editor.Select through the
  // refresher.
  const HWND control = CreateControl(L"BUTTON", caption, BS_RADIOBUTTON | WS_TABSTOP, box);
  // Every button of one RadioGroup shares this vector, keyed by the editor's address.
  std::vector<HWND>& group = radioGroups_[&editor];
  group.push_back(control);
  OnCommand(control, [this, control, &editor, index](WORD code) {
    if (code == BN_CLICKED) Change(control, [&editor, index] { editor.Select(index); });
  });
  OnRefresh(control, [control, &editor, &group, index,
                      shown = Shown<bool, bool, bool>()](bool force) mutable {
    // At creation the group holds only the buttons made so far. Later refreshes see the whole
    // group.
    bool noneChecked = true;
    for (std::size_t button = 0; button < group.size(); ++button) {
      noneChecked = noneChecked && !editor.IsChecked(static_cast<int>(button));
    }
    const bool checked = editor.IsChecked(index);
    if (!shown.Differs(force, checked, editor.Enabled, noneChecked)) return;
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    // With three buttons and none chosen, only index 0 is a tab stop. With index 2 chosen, only
    // button 2 is.
    const bool stop = checked || (noneChecked && index == 0);
    SetWindowLongPtrW(control, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    EnableWindow(control, editor.Enabled);
  });
  return control;
}

// Finds the group that holds the control and walks it by step, wrapping around. For three buttons
// at index 0 with step −1, the next is (0 − 1 + 3) % 3 = 2. Disabled buttons are skipped, and at
// most count − 1 others are tried. BM_CLICK sends BN_CLICKED, which selects the button through its
// command. True is returned whenever the control belongs to a group, even when no other button is
// enabled, so the key is used up.
bool OptionsPage::MoveInRadioGroup(HWND control, int step) {
  for (auto& [editor, group] : radioGroups_) {
    const auto at = std::find(group.begin(), group.end(), control);
    if (at == group.end()) continue;
    const int count = static_cast<int>(group.size());
    int index = static_cast<int>(at - group.begin());
    for (int tried = 1; tried < count; ++tried) {
      index = (index + step + count) % count;
      const HWND next = group[static_cast<std::size_t>(index)];
      if (!IsWindowEnabled(next)) continue;
      SetFocus(next);
      SendMessageW(next, BM_CLICK, 0, 0);
      return true;
    }
    return true;
  }
  return false;
}

SpinEdit& OptionsPage::AddSpinEdit(Box box, NumericEditor& editor, bool oneDecimal, HFONT font) {
  // A minus sign is allowed when there is no minimum or the minimum is below zero. A minimum of 0
  // forbids it.
  const bool allowsNegative = !editor.Min() || *editor.Min() < 0;
  SpinEdit& spin = *spinEdits_.emplace_back(std::make_unique<SpinEdit>(allowsNegative, oneDecimal));
  spin.Create(window_, nextId_++, font != nullptr ? font : context_.Font);
  spin.Place(Scaled(box));
  spin.Bind(editor);
  const HWND edit = spin.Edit();
  // The edit box joins made_, so a static made just before it labels it and gets an access key.
  made_.push_back(edit);
  OnCommand(edit, [this, &spin, edit](WORD code) {
    if (code == EN_CHANGE) Change(edit, [&spin] { spin.TextChanged(); });
    // Finishing the edit on losing focus does not go through Change. Only text changes do.
    if (code == EN_KILLFOCUS) spin.FinishEditing();
  });
  // This refresher handles only enablement. The value comes from the spin's own Refresh.
  OnRefresh(edit, [&spin, &editor, shown = Shown<bool>()](bool force) mutable {
    if (!shown.Differs(force, editor.Enabled)) return;
    EnableWindow(spin.Edit(), editor.Enabled);
    EnableWindow(spin.Arrows(), editor.Enabled);
  });
  return spin;
}

HWND OptionsPage::AddLink(Box box, Label& editor) {
  const HWND control = AddLinkButton({}, box);
  // The access key follows the editor's live caption rather than a text in texts_.
  CaptionFrom(control, [&editor] { return ToUtf16(editor.Caption); });
  OnCommand(control, [this, control, &editor](WORD code) {
    if (code == BN_CLICKED) Change(control, [&editor] { editor.Click(); });
  });
  OnRefresh(control,
            [this, control, &editor, shown = Shown<std::string, bool, bool>()](bool force) mutable {
              if (!shown.Differs(force, editor.Caption, editor.Visible, editor.Enabled)) return;
              SetWindowTextW(control, ToUtf16(editor.Caption).c_str());
              SetShown(control, editor.Visible);
              EnableWindow(control, editor.Enabled);
              // The caption changed, so the access keys are assigned again. This does nothing
              // during the first refresh at creation, before keys exist.
              CaptionChanged();
            });
  return control;
}

HWND OptionsPage::AddCaption(Box box, const Label& editor) {
  const HWND control = AddLabel({}, box);
  OnRefresh(control, [control, &editor, shown = Shown<std::string, bool>()](bool force) mutable {
    if (!shown.Differs(force, editor.Caption, editor.Enabled)) return;
    SetWindowTextW(control, ToUtf16(editor.Caption).c_str());
    EnableWindow(control, editor.Enabled);
  });
  return control;
}

HWND OptionsPage::AddText(Box box, std::function<std::wstring()> text, DWORD style) {
  const HWND control = AddLabel({}, box, style);
  OnRefresh(control,
            [control, text = std::move(text), shown = Shown<std::wstring>()](bool force) mutable {
              // The text function is called on every refresh, but the window text is set only when
              // forced or changed.
              const std::wstring now = text();
              if (shown.Differs(force, now)) SetWindowTextW(control, now.c_str());
            });
  return control;
}

HWND OptionsPage::AddListControl(Box box, DWORD style, std::span<const std::string_view> entries,
                                 bool translated, ListEditor& editor, int (*entryOf)(int value)) {
  // A combo box's height includes its dropped list. A box 21 units high becomes 261 before
  // scaling.
  box.Height += kDroppedHeight;
  const HWND control =
      CreateControl(WC_COMBOBOXW, {}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | style, box);
  // The entries are copied into owned strings, so the span need not outlive the call.
  lists_[control] = {{entries.begin(), entries.end()}, translated};
  FillList(control);
  OnCommand(control, [this, control, &editor](WORD code) {
    if (code != CBN_SELCHANGE) return;
    const int entry = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    Change(control, [&editor, entry] { editor.Pick(entry); });
  });
  OnRefresh(control, [control, &editor, entryOf, shown = Shown<int, bool>()](bool force) mutable {
    if (!shown.Differs(force, editor.Value(), editor.Enabled)) return;
    // entryOf maps the editor's value to an entry: SameEntry for plain lists, ColourEntry for
    // colour lists.
    SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(entryOf(editor.Value())), 0);
    EnableWindow(control, editor.Enabled);
    // The redraw makes an owner-drawn custom entry repaint its swatch when the value changes.
    InvalidateRect(control, nullptr, TRUE);
  });
  return control;
}

HWND OptionsPage::AddDropDown(Box box, std::span<const std::string_view> entries,
                              ListEditor& editor, bool translated) {
  return AddListControl(box, 0, entries, translated, editor, SameEntry);
}

HWND OptionsPage::AddPictureList(Box box, std::span<const std::string_view> entries,
                                 std::span<const OptionsPicture> pictures, int entryHeight,
                                 ListEditor& editor) {
  // The height is keyed by the id the list is about to take, because CreateControl inside
  // AddListControl consumes nextId_. A fixed owner-drawn combo box asks for its item height while
  // it is being created, so the height has to be stored first.
  itemHeights_[static_cast<UINT>(nextId_)] = Scaled(entryHeight);
  const HWND control =
      AddListControl(box, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, entries, true, editor, SameEntry);
  // The picture is two scaled units smaller than the entry.
  const int size = Scaled(entryHeight) - Scaled(2);
  // The pictures span is captured as a view, so the data behind it must outlive the list. Its
  // entries are indexed by entry number.
  OnDrawItem(control, [this, pictures, size](const DRAWITEMSTRUCT& item) {
    DrawEntry(item, [&](RECT& picture) {
      picture.right = picture.left + size;
      // The picture is centred vertically in the inset rectangle.
      DrawIconEx(item.hDC, picture.left, picture.top + (picture.bottom - picture.top - size) / 2,
                 Icon(pictures[item.itemID], size), size, size, 0, nullptr, DI_NORMAL);
    });
  });
  return control;
}

HWND OptionsPage::AddColourList(Box box, ListEditor& editor, bool translated) {
  itemHeights_[static_cast<UINT>(nextId_)] = Scaled(kColourItemHeight);
  // The custom entry comes first, then the named colours, which matches the + 1 in ColourEntry.
  std::vector<std::string_view> entries{kCustomColourEntry};
  for (const ColourChoice& choice : kColourChoices) entries.push_back(choice.Name);
  const HWND control = AddListControl(box, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, entries, translated,
                                      editor, ColourEntry);
  // The first entry opens the colour dialog, the others are colours.
  OnCommand(control, [this, control, &editor](WORD code) {
    // This handler replaces the one AddListControl registered, because OnCommand keeps one command
    // per control. An index of −1, meaning no selection, is ignored.
    if (code != CBN_SELCHANGE) return;
    const int entry = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    if (entry == 0) {
      PickColour(control, editor);
    } else if (entry > 0) {
      const vellora::Colour value = kColourChoices[static_cast<std::size_t>(entry - 1)].Value;
      Change(control, [&editor, value] { editor.Pick(value); });
    }
  });
  OnDrawItem(control, [this, &editor](const DRAWITEMSTRUCT& item) {
    const int entry = static_cast<int>(item.itemID);
    // The custom entry shows the list's colour when no named colour is it.
    const std::optional<vellora::Colour> swatch =
        entry > 0 ? std::optional(kColourChoices[static_cast<std::size_t>(entry - 1)].Value)
        : ColourEntry(editor.Value()) == 0 ? std::optional(editor.Value())
                                           : std::nullopt;
    DrawEntry(item, [&](RECT& picture) {
      picture.right = picture.left + Scaled(kSwatchWidth);
      if (!swatch) return;
      const HBRUSH fill = CreateSolidBrush(ColourOnScreen(*swatch));
      FillRect(item.hDC, &picture, fill);
      DeleteObject(fill);
      FrameRect(item.hDC, &picture, GetSysColorBrush(COLOR_WINDOWTEXT));
    });
  });
  return control;
}

// An entry of an owner-drawn list: its background, the picture drawn into the rectangle at
// its left (which the drawing narrows to the picture's width), and its text.
void OptionsPage::DrawEntry(const DRAWITEMSTRUCT& item,
                            const std::function<void(RECT&)>& drawPicture) const {
  // An item id of −1 has no entry, so nothing is drawn.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int inset = Scaled(2);
  // The rectangle reaches the right edge until drawPicture narrows it. The text then starts four
  // units after the narrowed rectangle.
  RECT picture{item.rcItem.left + inset, item.rcItem.top + inset, item.rcItem.right,
               item.rcItem.bottom - inset};
  drawPicture(picture);
  const int entry = static_cast<int>(item.itemID);
  // A negative length from a failed query is clamped to 0, which gives an empty name.
  const int length = static_cast<int>(SendMessageW(item.hwndItem, CB_GETLBTEXTLEN, entry, 0));
  std::wstring name(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  SendMessageW(item.hwndItem, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(name.data()));
  name.resize(static_cast<std::size_t>(std::max(length, 0)));
  RECT text = item.rcItem;
  text.left = picture.right + Scaled(4);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                     : selected ? COLOR_HIGHLIGHTTEXT
                                                : COLOR_WINDOWTEXT));
  DrawTextW(item.hDC, name.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

void OptionsPage::PickColour(HWND list, ListEditor& editor) {
  // The dialog's sixteen custom colours stay for the whole run, as users expect of it.
  static COLORREF customColours[16] = {};
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof(dialog);
  // The form's root window owns the dialog, so the dialog is modal to it.
  dialog.hwndOwner = GetAncestor(window_, GA_ROOT);
  dialog.rgbResult = ColourOnScreen(editor.Value());
  dialog.lpCustColors = customColours;
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
  const bool chosen = ChooseColorW(&dialog) != FALSE;
  // The result is read even when the dialog was cancelled, but Pick uses it only when a colour was
  // chosen.
  const vellora::Colour value = static_cast<vellora::Colour>(dialog.rgbResult);
  // Cancelled, the list shows the colour it had again.
  Change(list, [&editor, chosen, value] {
    if (chosen) editor.Pick(value);
  });
}

HWND OptionsPage::AddSlider(Box box, Slider& editor) {
  const HWND control =
      CreateControl(TRACKBAR_CLASSW, {}, TBS_HORZ | TBS_NOTICKS | TBS_BOTH | WS_TABSTOP, box);
  // FALSE sets the range without redrawing. The later TBM_SETPOS with TRUE redraws.
  SendMessageW(control, TBM_SETRANGEMIN, FALSE, editor.Min());
  SendMessageW(control, TBM_SETRANGEMAX, FALSE, editor.Max());
  // Page Up, Page Down and clicks beside the thumb move the slider ten positions.
  SendMessageW(control, TBM_SETPAGESIZE, 0, 10);
  // WMHScroll finds the editor through this map.
  sliders_[control] = &editor;
  OnRefresh(control, [control, &editor, shown = Shown<int, bool>()](bool force) mutable {
    if (!shown.Differs(force, editor.Position(), editor.Enabled)) return;
    SendMessageW(control, TBM_SETPOS, TRUE, editor.Position());
    EnableWindow(control, editor.Enabled);
  });
  return control;
}

void OptionsPage::SetButtonPicture(HWND button, int index) {
  // Index 0 to 3 chooses among these four pictures, drawn at the scaled button size.
  static constexpr OptionsPicture kButtonPictures[] = {
      OptionsPicture::Snapshot, OptionsPicture::SnapshotBusy, OptionsPicture::GlassClose,
      OptionsPicture::GlassOpen};
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(
                   Icon(kButtonPictures[static_cast<std::size_t>(index)], Scaled(kButtonPicture))));
}

HWND OptionsPage::AddButton(std::string_view caption, Box box,
                            std::optional<OptionsPicture> picture, std::function<void()> click,
                            DWORD style) {
  const HWND control = CreateControl(L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP | style, box);
  if (picture) {
    // Only the image is set, without BS_ICON, so ShowsCaption still counts the button as
    // captioned.
    SendMessageW(control, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(Icon(*picture, Scaled(kButtonPicture))));
  }
  OnCommand(control, [this, control, click = std::move(click)](WORD code) {
    if (code == BN_CLICKED) Change(control, click);
  });
  return control;
}

// Each refresher runs once, forced, when it is registered, so the control shows the editor's state
// from the start. Refresh then runs the refreshers in registration order.
void OptionsPage::OnRefresh(HWND control, std::function<void(bool)> refresh) {
  refresh(true);
  refreshers_.emplace_back(control, std::move(refresh));
}

void OptionsPage::OnCommand(HWND control, std::function<void(WORD)> command) {
  // Registering again for the same control replaces the earlier command. OnDrawItem behaves the
  // same way.
  commands_[control] = std::move(command);
}

void OptionsPage::OnDrawItem(HWND control, std::function<void(const DRAWITEMSTRUCT&)> draw) {
  drawers_[control] = std::move(draw);
}

void OptionsPage::CaptionFrom(HWND control, std::function<std::wstring()> caption) {
  // In KeyedControls a caption source takes precedence over the control's text.
  captionSources_[control] = std::move(caption);
}

// The new caption shows its key, and the other captions theirs as they may now differ.
void OptionsPage::CaptionChanged() {
  if (keysAssigned_) AssignAccessKeys();
}

void OptionsPage::SetTextColour(HWND control, std::function<COLORREF()> colour) {
  // WMCtlColor and DrawLink ask this function on each paint.
  textColours_[control] = std::move(colour);
}

HWND OptionsPage::AddLinkButton(std::string_view caption, Box box) {
  const HWND control =
      CreateControl(L"BUTTON", caption, BS_OWNERDRAW | WS_TABSTOP, box, context_.LinkFont);
  // The colour is computed on every paint, so a theme change shows without remaking the link.
  SetTextColour(control, [] { return ThemeColour(kLinkBlue, COLOR_HOTLIGHT); });
  OnDrawItem(control, [this](const DRAWITEMSTRUCT& item) { DrawLink(item); });
  // WMSetCursor shows the hand cursor only over the controls in links_.
  links_.push_back(control);
  return control;
}

// The caption at the top left as a label shows it, in the link's colour or greyed, and the focus
// rectangle around it.
void OptionsPage::DrawLink(const DRAWITEMSTRUCT& item) const {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const int length = GetWindowTextLengthW(item.hwndItem);
  std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
  // GetWindowTextW returns the number of characters it copied, and the string is trimmed to that.
  caption.resize(
      static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));
  const auto colour = textColours_.find(item.hwndItem);
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  SetTextColor(item.hDC, !enabled                       ? GetSysColor(COLOR_GRAYTEXT)
                         : colour != textColours_.end() ? colour->second()
                                                        : GetSysColor(COLOR_WINDOWTEXT));
  SetBkMode(item.hDC, TRANSPARENT);
  RECT text = item.rcItem;
  constexpr UINT kFormat = DT_LEFT | DT_TOP | DT_SINGLELINE;
  DrawTextW(item.hDC, caption.c_str(), -1, &text, kFormat);
  if ((item.itemState & ODS_FOCUS) == 0) return;
  // DT_CALCRECT measures the caption, so the focus rectangle fits the text, clipped to the
  // control.
  DrawTextW(item.hDC, caption.c_str(), -1, &text, kFormat | DT_CALCRECT);
  IntersectRect(&text, &text, &item.rcItem);
  DrawFocusRect(item.hDC, &text);
}

void OptionsPage::Change(HWND touched, const std::function<void()>& change) const {
  // Every user change goes through the context, which knows which control was touched.
  context_.Change(touched, change);
}

LRESULT OptionsPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      WMPaint();
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return WMCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETCURSOR:
      // Over anything but a link, the cursor is left to the default handling.
      if (WMSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
      break;
    case WM_COMMAND:
      WMCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return WMNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_HSCROLL:
      WMHScroll(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM:
      WMDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      // TRUE is returned even when no drawer is registered for the control.
      return TRUE;
    case WM_MEASUREITEM:
      WMMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      break;
  }
  return DefaultHandler(message, wParam, lParam);
}

// The header strip: the title centred in bold, the page's picture at its right end.
void OptionsPage::WMPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  // The strip spans the client width, with the scaled header height.
  RECT strip{0, 0, client.right, Scaled(kHeaderHeight)};
  const HBRUSH fill = CreateSolidBrush(ThemeColour(kHeaderFill, COLOR_WINDOW));
  FillRect(dc, &strip, fill);
  DeleteObject(fill);
  const HBRUSH line = CreateSolidBrush(ThemeColour(kHeaderLine, COLOR_WINDOWTEXT));
  FrameRect(dc, &strip, line);
  DeleteObject(line);
  const HGDIOBJ previous = SelectObject(dc, context_.HeaderFont);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const std::wstring title = TranslatedText(title_);
  DrawTextW(dc, title.c_str(), -1, &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  const int size = Scaled(kHeaderHeight);
  // The picture is a square as tall as the strip, at the strip's right end.
  DrawIconEx(dc, strip.right - size, 0, Icon(picture_, size), size, size, 0, nullptr, DI_NORMAL);
  EndPaint(window_, &paint);
}

LRESULT OptionsPage::WMCtlColor(HDC dc, HWND control) {
  const auto colour = textColours_.find(control);
  // Statics and buttons draw their text in their registered colour or in window text, on the
  // button face.
  SetTextColor(dc, colour != textColours_.end() ? colour->second() : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // The brush belongs to the system and is not deleted.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

bool OptionsPage::WMSetCursor(HWND control) {
  if (std::find(links_.begin(), links_.end(), control) == links_.end()) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void OptionsPage::WMCommand(WORD code, HWND control) {
  const auto command = commands_.find(control);
  if (command != commands_.end()) command->second(code);
}

LRESULT OptionsPage::WMNotify(const NMHDR& header) {
  // Only up-down position changes are handled here.
  if (header.code != UDN_DELTAPOS) return 0;
  for (const auto& spin : spinEdits_) {
    if (spin->Arrows() != header.hwndFrom) continue;
    const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    SpinEdit& edit = *spin;
    Change(edit.Edit(), [&edit, delta] { edit.Step(delta); });
    return TRUE;  // the arrows keep their own position: the editor holds the value
  }
  return 0;
}

void OptionsPage::WMHScroll(HWND control) {
  const auto slider = sliders_.find(control);
  if (slider == sliders_.end()) return;
  // The position is read from the control after it moved, then stored through Change.
  const int position = static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0));
  Slider& editor = *slider->second;
  Change(control, [&editor, position] { editor.SetPosition(position); });
}

void OptionsPage::WMDrawItem(const DRAWITEMSTRUCT& item) {
  const auto drawer = drawers_.find(item.hwndItem);
  if (drawer != drawers_.end()) drawer->second(item);
}

void OptionsPage::WMMeasureItem(MEASUREITEMSTRUCT& item) const {
  const auto height = itemHeights_.find(item.CtlID);
  // Only lists registered in itemHeights_ get a height. Other controls keep what the system gave
  // them.
  if (height != itemHeights_.end()) item.itemHeight = static_cast<UINT>(height->second);
}

}  // namespace vellora::win32
