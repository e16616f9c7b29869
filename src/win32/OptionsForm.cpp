/*
 * The options window: a tree of nodes on the left and one page per group of settings beside it,
 * with only the selected node's page shown. Construction makes the fonts for a pixel density, then
 * the window and the tree. CreatePages later binds the pages to the program and shows the first. A
 * density or contrast change throws the pages away and makes them again, keeping the focused
 * control by its ID. The message loop passes key presses through TranslatePageKey and calls
 * RefreshControls after every message.
 */
#include "win32/OptionsForm.h"

#include <commctrl.h>

#include <utility>

#include "app/Program.h"
#include "i18n/Translation.h"
#include "win32/AboutPage.h"
#include "win32/AssistancePage.h"
#include "win32/CommonControls.h"
#include "win32/ContrastTheme.h"
#include "win32/EffectsPage.h"
#include "win32/GeneralPage.h"
#include "win32/GlassPage.h"
#include "win32/HelpPage.h"
#include "win32/HotkeysPage.h"
#include "win32/NavigationPage.h"
#include "win32/ProfilesPage.h"
#include "win32/ScreenshotsPage.h"
#include "win32/VisibilityPage.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr int kClientWidth = 665;
constexpr int kClientHeight = 512;
constexpr int kFontPoints = 8;
constexpr int kHeaderPoints = 10;
constexpr int kTreePicture = 22;
constexpr int kTreeIndent = 25;
constexpr std::string_view kCaption = English("Vellora 1.3 - The screen magnifier");

struct Node {
  std::string_view Text;
  bool TopLevel;
  int Page;  // in the order the pages are made
};

// Page indexes pages_ in the order MakePages pushes them, which is why Assistance, Visibility and
// Navigation follow Help and About. Settings and General share page 0. The node order also picks
// each node's tree picture.
constexpr std::array<Node, OptionsForm::kNodeCount> kNodes = {{
    {English("Settings"), true, 0},
    {English("General"), false, 0},
    {English("Glass"), false, 1},
    {English("Effects"), false, 2},
    {English("Screenshots"), false, 3},
    {English("Hotkeys"), false, 4},
    {English("Profiles"), false, 5},
    {English("Assistance"), false, 8},
    {English("Visibility"), false, 9},
    {English("Navigation"), false, 10},
    {English("Help"), true, 6},
    {English("About"), true, 7},
}};

// The tree's pictures: one per node in node order, then the selected node's.
constexpr OptionsPicture kSelectedNodePicture = OptionsPicture::SelectedNode;

}  // namespace

OptionsForm::Fonts::Fonts(int pixelsPerInch)
    : Normal(kFontPoints, pixelsPerInch, FW_NORMAL),
      Bold(kFontPoints, pixelsPerInch, FW_BOLD),
      Header(kHeaderPoints, pixelsPerInch, FW_BOLD),
      Link(kFontPoints, pixelsPerInch, FW_NORMAL, true) {}

// contrast_ records whether a contrast theme was on, so WMThemeChanged can tell a switch of
// contrast from any other theme change.
OptionsForm::OptionsForm(const ApplicationWindow& application) : contrast_(ContrastThemeOn()) {
  LoadCommonControls(ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                     ICC_STANDARD_CLASSES);
  // The density is chosen before CreateForm, so Scaled has pixelsPerInch_ when it sizes the
  // window.
  UseDensity(ScreenPixelsPerInch());
  const std::wstring caption = ToUtf16(Tr(kCaption));
  CreateForm(
      {.ClassName = L"TFormOptions",
       .Caption = caption.c_str(),
       .Style = kStyle,
       .ExStyle = kExStyle,
       .Bounds = CentredOnPrimaryScreen(Scaled(kClientWidth, pixelsPerInch_),
                                        Scaled(kClientHeight, pixelsPerInch_), kStyle, kExStyle),
       .Parent = application.Handle(),
       .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
  CreateTree();
  // Made at the system's density, it is laid out again for its monitor's when the two differ.
  if (const auto change = MonitorDensityChange(window_, pixelsPerInch_, kClientWidth, kClientHeight,
                                               kStyle, kExStyle)) {
    // Here pages_ is empty and program_ is null, so RemakePages only lays out the tree again and
    // returns.
    WMDpiChanged(*change);
  }
}

// The previous fonts are handed back so the caller can keep them alive until the tree and the
// pages that hold their handles are replaced. In WMDpiChanged they outlive RemakePages.
std::unique_ptr<OptionsForm::Fonts> OptionsForm::UseDensity(int pixelsPerInch) {
  pixelsPerInch_ = pixelsPerInch;
  std::unique_ptr<Fonts> previous = std::exchange(fonts_, std::make_unique<Fonts>(pixelsPerInch));
  context_.PixelsPerInch = pixelsPerInch;
  context_.Font = fonts_->Normal.Handle();
  context_.BoldFont = fonts_->Bold.Handle();
  context_.HeaderFont = fonts_->Header.Handle();
  context_.LinkFont = fonts_->Link.Handle();
  return previous;
}

OptionsForm::~OptionsForm() {
  // The pages are destroyed first, while the window, the fonts and the tree they refer to still
  // exist.
  pages_.clear();
  if (treePictures_ != nullptr) ImageList_Destroy(treePictures_);
}

void OptionsForm::CreateTree() {
  TreeViewPages =
      CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                      0, 0, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (TreeViewPages == nullptr) ThrowLastError("CreateWindowExW(tree)");
  LayOutTree();

  // Node 0 is top-level, and its handle becomes the parent of each node after it that is not
  // top-level. For example, General goes under Settings, while Help and About go to the root.
  HTREEITEM parent = TVI_ROOT;
  for (int node = 0; node < kNodeCount; ++node) {
    TVINSERTSTRUCTW item{};
    item.hParent = kNodes[static_cast<std::size_t>(node)].TopLevel ? TVI_ROOT : parent;
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    const std::wstring text = ToUtf16(Tr(kNodes[static_cast<std::size_t>(node)].Text));
    item.item.pszText = const_cast<wchar_t*>(text.c_str());
    item.item.iImage = node;
    // Every node shares the selected picture at index kNodeCount.
    item.item.iSelectedImage = kNodeCount;
    // The node index stored here comes back in TVN_SELCHANGEDW, which is how a selection finds its
    // page.
    item.item.lParam = node;
    nodes_[static_cast<std::size_t>(node)] = TreeView_InsertItem(TreeViewPages, &item);
    if (node == 0) parent = nodes_[0];
  }
  ExpandAll();
}

// The selected node's picture comes after the nodes' own.
void OptionsForm::LayOutTree() {
  const auto scaled = [this](int pixels) { return Scaled(pixels, pixelsPerInch_); };
  SetWindowPos(TreeViewPages, nullptr, scaled(8), scaled(8), scaled(164), scaled(496),
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(TreeViewPages, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Normal.Handle()), TRUE);
  SendMessageW(TreeViewPages, TVM_SETINDENT, static_cast<WPARAM>(scaled(kTreeIndent)), 0);

  const int size = scaled(kTreePicture);
  // Room is reserved for the kNodeCount node pictures plus the selected one.
  const HIMAGELIST pictures = ImageList_Create(size, size, ILC_COLOR32, kNodeCount + 1, 0);
  if (pictures == nullptr) ThrowLastError("ImageList_Create");
  for (int node = 0; node < kNodeCount; ++node) {
    // The cast assumes that OptionsPicture's first values follow the node order.
    ImageList_AddIcon(pictures, PictureIcon(static_cast<OptionsPicture>(node), size).Handle());
  }
  ImageList_AddIcon(pictures, PictureIcon(kSelectedNodePicture, size).Handle());
  TreeView_SetImageList(TreeViewPages, pictures, TVSIL_NORMAL);
  // The old list is destroyed only after the tree has taken the new one, so the tree never holds a
  // destroyed list.
  if (treePictures_ != nullptr) ImageList_Destroy(treePictures_);
  treePictures_ = pictures;
}

void OptionsForm::CreatePages(Program& program, Dialogs& dialogs) {
  // Every change a page makes runs through RunReaction, then refreshes the pages, which are told
  // which control was touched.
  context_.Change = [this, &dialogs](HWND touched, const std::function<void()>& change) {
    RunReaction(dialogs, change);
    RefreshControls(touched);
  };
  program_ = &program;
  MakePages();
  TreeView_SelectItem(TreeViewPages, nodes_[0]);
  DisplayPage(0);
}

void OptionsForm::MakePages() {
  Program& program = *program_;
  const HWND form = window_;
  pages_.push_back(std::make_unique<GeneralPage>(form, context_, program));
  pages_.push_back(std::make_unique<GlassPage>(form, context_, program));
  pages_.push_back(std::make_unique<EffectsPage>(form, context_, program));
  pages_.push_back(std::make_unique<ScreenshotsPage>(form, context_, program));
  pages_.push_back(std::make_unique<HotkeysPage>(form, context_, program));
  pages_.push_back(std::make_unique<ProfilesPage>(form, context_, program));
  pages_.push_back(std::make_unique<HelpPage>(form, context_, program));
  pages_.push_back(std::make_unique<AboutPage>(form, context_, program));
  pages_.push_back(std::make_unique<AssistancePage>(form, context_, program));
  pages_.push_back(std::make_unique<VisibilityPage>(form, context_, program));
  pages_.push_back(std::make_unique<NavigationPage>(form, context_, program));
  // Access keys are assigned only after every page exists.
  for (const auto& page : pages_) page->AssignAccessKeys();
}

void OptionsForm::WMDpiChanged(const DensityChange& change) {
  std::unique_ptr<Fonts> previous;
  RemakePages([&] {
    previous = UseDensity(change.PixelsPerInch);
    TakeSuggestedBounds(window_, change.Suggested);
  });
}


void OptionsForm::WMThemeChanged() {
  if (ContrastThemeOn() == contrast_) {
    for (const auto& page : pages_) page->ThemeChanged();
    return;
  }
  contrast_ = !contrast_;
  RemakePages([] {});
}

void OptionsForm::RemakePages(const std::function<void()>& change) {
  const HWND focus = GetFocus();
  // The focus is remembered by control ID, and only when it lies on the shown page; 0 means
  // nothing to restore.
  const int focusId =
      shownPage_ != nullptr && IsChild(shownPage_->Handle(), focus) ? GetDlgCtrlID(focus) : 0;
  pages_.clear();
  shownPage_ = nullptr;
  change();
  LayOutTree();
  // Before CreatePages has run there are no pages to make, so only the tree is rebuilt.
  if (program_ == nullptr) return;
  MakePages();
  DisplayPage(shownNode_);
  // The control with the same ID on the new page takes the focus. When none has that ID, the focus
  // stays where it falls.
  const HWND focused = focusId != 0 ? GetDlgItem(shownPage_->Handle(), focusId) : nullptr;
  if (focused != nullptr) SetFocus(focused);
}

// The options hotkey, the tray menu and a start bring the window forward: the last input went to
// this program, which may then take the foreground.
void OptionsForm::Show() {
  HiddenFormOf::Show();
  // A minimised window is restored, because showing it alone would leave it iconic.
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
  SetFocus(TreeViewPages);
}

void OptionsForm::ShowPage(int node) {
  Show();
  // at throws for a node outside the tree. The selection raises TVN_SELCHANGEDW, which calls
  // DisplayPage.
  TreeView_SelectItem(TreeViewPages, nodes_.at(static_cast<std::size_t>(node)));
  SetFocus(TreeViewPages);
}

void OptionsForm::Retranslate() {
  SetWindowTextW(window_, ToUtf16(Tr(kCaption)).c_str());
  TranslateNodes();
  for (const auto& page : pages_) page->Retranslate();
}

// The tree's nodes from their English texts.
void OptionsForm::TranslateNodes() const {
  for (std::size_t node = 0; node < nodes_.size(); ++node) {
    const std::wstring text = ToUtf16(Tr(kNodes[node].Text));
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = nodes_[node];
    item.pszText = const_cast<wchar_t*>(text.c_str());
    TreeView_SetItem(TreeViewPages, &item);
  }
}

// Passes touched on to each page's Refresh, but only while the window is visible.
void OptionsForm::RefreshControls(HWND touched) {
  // A hidden window shows its settings again when it is shown.
  if (IsWindowVisible(window_)) RefreshPages(touched);
}

void OptionsForm::RefreshPages(HWND touched) {
  for (const auto& page : pages_) page->Refresh(touched);
}

void OptionsForm::ExpandAll() const {
  for (const HTREEITEM node : nodes_) TreeView_Expand(TreeViewPages, node, TVE_EXPAND);
}

void OptionsForm::DisplayPage(int node) {
  // Before CreatePages there are no pages, and shownNode_ stays as it was.
  if (pages_.empty()) return;
  OptionsPage* page =
      pages_.at(static_cast<std::size_t>(kNodes.at(static_cast<std::size_t>(node)).Page)).get();
  // shownNode_ changes even when the page does not, as in moving from Settings to General, so
  // ShowNextPage starts from the right node.
  shownNode_ = node;
  if (page == shownPage_) return;
  if (shownPage_ != nullptr) shownPage_->SetVisible(false);
  page->SetVisible(true);
  shownPage_ = page;
}

LRESULT OptionsForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
      return WMNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_SHOWWINDOW:
      WMShowWindow(wParam != FALSE);
      break;
    case WM_DPICHANGED:
      WMDpiChanged(ReadDensityChange(wParam, lParam));
      return 0;
    case WM_COMMAND:
      WMCommand(LOWORD(wParam));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The common controls take the new colours from their parent.
      if (message == WM_SYSCOLORCHANGE) SendMessageW(TreeViewPages, WM_SYSCOLORCHANGE, 0, 0);
      WMThemeChanged();
      break;
    case WM_ACTIVATE:
      // When WMActivate has restored the remembered focus, returning 0 keeps the base handler from
      // handling the activation.
      if (WMActivate(LOWORD(wParam) != WA_INACTIVE)) return 0;
      break;
    default:
      break;
  }
  return HiddenFormOf<OptionsWindow>::HandleMessage(message, wParam, lParam);
}

LRESULT OptionsForm::WMNotify(const NMHDR& header) {
  if (header.hwndFrom != TreeViewPages) return 0;
  switch (header.code) {
    case TVN_SELCHANGEDW:
      // lParam is the node index stored at insertion.
      DisplayPage(static_cast<int>(reinterpret_cast<const NMTREEVIEWW&>(header).itemNew.lParam));
      return 0;
    case NM_DBLCLK:
      ExpandAll();
      return 0;
    default:
      return 0;
  }
}

bool OptionsForm::TranslatePageKey(const MSG& message) {
  // Only key presses aimed at this window's controls are considered. The hotkey editor's keys pass
  // on to IsDialogMessageW.
  if (message.message != WM_KEYDOWN || !IsChild(window_, message.hwnd)) return false;
  // The high bit of GetKeyState is set while the key is down.
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  switch (message.wParam) {
    case VK_TAB:
      if (!control) return false;
      // Ctrl+Tab moves forward and Ctrl+Shift+Tab moves back.
      ShowNextPage(shift ? -1 : 1);
      return true;
    case VK_NEXT:
    case VK_PRIOR:
      if (!control) return false;
      ShowNextPage(message.wParam == VK_NEXT ? 1 : -1);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const int step = message.wParam == VK_LEFT || message.wParam == VK_UP ? -1 : 1;
      // Arrows are consumed only when the shown page moves within a radio group; otherwise they go
      // on to IsDialogMessageW.
      return shownPage_ != nullptr && shownPage_->MoveInRadioGroup(message.hwnd, step);
    }
    default:
      return false;
  }
}

// The next node that shows another page, round the tree; the focus stays on the tree when it
// had it, and goes to the page's first control otherwise.
void OptionsForm::ShowNextPage(int step) {
  const int shownPage = kNodes[static_cast<std::size_t>(shownNode_)].Page;
  int node = shownNode_;
  do {
    // The index wraps round the tree, and nodes showing the current page are skipped. For example,
    // from General (node 1) with a step of -1, Settings (node 0, also page 0) is skipped, and (0 -
    // 1 + 12) % 12 gives About (node 11).
    node = (node + step + kNodeCount) % kNodeCount;
  } while (kNodes[static_cast<std::size_t>(node)].Page == shownPage);
  const bool onTree = GetFocus() == TreeViewPages;
  TreeView_SelectItem(TreeViewPages, nodes_[static_cast<std::size_t>(node)]);
  if (onTree || shownPage_ == nullptr) return;
  const HWND first = GetNextDlgTabItem(shownPage_->Handle(), nullptr, FALSE);
  SetFocus(first != nullptr ? first : TreeViewPages);
}

void OptionsForm::WMCommand(WORD id) {
  // Escape arrives here as IDCANCEL through IsDialogMessageW and closes the window as its close
  // button would.
  if (id == IDCANCEL) {
    HandleClose();
    return;
  }
  // Enter arrives as IDOK. It clicks the focused control only when that control is a push button
  // or an owner-drawn button on the shown page.
  if (id != IDOK) return;
  const HWND focus = GetFocus();
  if (shownPage_ == nullptr || !IsChild(shownPage_->Handle(), focus)) return;
  const auto type = GetWindowLongPtrW(focus, GWL_STYLE) & BS_TYPEMASK;
  wchar_t name[16];
  // Sixteen characters are enough to compare against "Button"; a longer class name is cut short
  // and does not match.
  GetClassNameW(focus, name, 16);
  if (lstrcmpiW(name, L"Button") == 0 &&
      (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW)) {
    SendMessageW(focus, BM_CLICK, 0, 0);
  }
}

bool OptionsForm::WMActivate(bool active) {
  if (active) {
    // The remembered control may have been destroyed by a page remake, so it must still be a live
    // child of this window.
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_) || !IsChild(window_, lastFocus_)) {
      return false;
    }
    SetFocus(lastFocus_);
    return true;
  }
  const HWND focus = GetFocus();
  // Losing activation remembers which of this window's controls had the focus.
  if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
  return false;
}

void OptionsForm::WMShowWindow(bool shown) {
  if (!shown) return;
  ExpandAll();
  // Each show sets the caption, tells the program, then refreshes every page, because
  // RefreshControls skips the pages while the window is hidden.
  SetWindowTextW(window_, ToUtf16(Tr(kCaption)).c_str());
  if (OnShown) OnShown();
  RefreshPages(nullptr);
}

}  // namespace vellora::win32
