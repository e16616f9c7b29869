/*
 * Tests the zone-selection form: its window style, background colour, Tahoma fonts and control
 * layout at several sizes, how its modal loop ends, and how its four number boxes with up-down
 * arrows stay bound to NumericEditor values. Windowless tests check the whole-number and
 * one-decimal text conversions behind those boxes and the check-mark picture's pixels. The
 * fixture's members are made in declaration order: the application window, then common controls
 * version 6, then the ZoneForm, so the form's controls are made while version 6 is active. Each
 * modal test posts the message that should end the loop before calling ShowModal, and arms a
 * ModalLoopGuard so that a loop that never ends still returns after ten seconds.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "i18n/DecimalSeparator.h"
#include "win32/CheckMarkIcon.h"
#include "win32/SpinEdit.h"
#include "win32/ZoneForm.h"

namespace vellora::win32 {
namespace {

using testing::ClassOf;
using testing::ClientBounds;
using testing::ClientSize;
using testing::CommonControlsVersion6;
using testing::PumpUntil;
using testing::TextOf;

// True when inner lies wholly within outer; shared edges count as inside, so a cell may touch the
// group box's frame.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Matched whole against the static control's caption, so the "\r\n" and both sentences must stay
// as the form writes them.
constexpr const wchar_t* kInformation =
    L"Select the zone you want to enable by resizing and moving this form, then press done.\r\n"
    L"If you want to abort just close this window.";

class ZoneFormTest : public ::testing::Test {
 protected:
  // A direct child of the form found by its caption; nullptr when no child reads so, which the
  // callers mostly pass on unchecked.
  HWND Child(const wchar_t* text) const {
    return testing::ChildShowing(zone.Handle(), text);
  }
  // Each box comes right after its label, and its arrows right after the box.
  HWND Box(const wchar_t* label) const { return GetWindow(Child(label), GW_HWNDNEXT); }
  // Rests on the z-order being the order of creation: label, box, then arrows. If the form made
  // them in another order, Box and Arrows would return the wrong windows and every editor test
  // would read the wrong control.
  HWND Arrows(const wchar_t* label) const { return GetWindow(Box(label), GW_HWNDNEXT); }

  // Declaration order is construction order: the form needs the application window, and its
  // buttons need version 6 to carry a picture.
  ApplicationWindow application{L"Vellora zone test"};
  CommonControlsVersion6 commonControls;
  ZoneForm zone{application};
};

TEST_F(ZoneFormTest, IsAHiddenTranslucentTopmostToolWindowWithASizingFrame) {
  const HWND window = zone.Handle();
  EXPECT_EQ(ClassOf(window), L"TFormSelectZone");
  EXPECT_EQ(TextOf(window), L"Select zone");
  EXPECT_FALSE(zone.Visible());
  // Each mask checks that these bits are set, without forbidding other style bits.
  constexpr LONG_PTR kStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  constexpr LONG_PTR kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED;
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & kStyle, kStyle);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & kExStyle, kExStyle);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  // 200 of 255 leaves the form about 78% opaque, so the screen shows through the zone being
  // chosen.
  EXPECT_EQ(alpha, 200);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
  const SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, 349);
  EXPECT_EQ(client.cy, 265);
}

TEST_F(ZoneFormTest, TheBackgroundAndTheTextsBehindTheControlsAreMoneyGreen) {
  const auto colourOf = [](HBRUSH brush) {
    LOGBRUSH description{};
    GetObjectW(brush, sizeof(description), &description);
    return description.lbColor;
  };
  // RGB(192, 220, 192).
  constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
  EXPECT_EQ(colourOf(reinterpret_cast<HBRUSH>(GetClassLongPtrW(zone.Handle(), GCLP_HBRBACKGROUND))),
            kMoneyGreen);
  // The group box's caption has two spaces between its words, and it must be written so to be
  // found.
  for (const wchar_t* text : {kInformation, L"Top", L"Zone  dimensions"}) {
    const HWND control = Child(text);
    const HDC dc = GetDC(control);
    // Sends the form the message a static control or group box sends before painting, then reads
    // both the brush handed back and the background colour the form set on the control's device
    // context.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(zone.Handle(), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(control)));
    EXPECT_EQ(colourOf(brush), kMoneyGreen);
    EXPECT_EQ(GetBkColor(dc), kMoneyGreen);
    ReleaseDC(control, dc);
  }
}

TEST_F(ZoneFormTest, HoldsItsControlsWithTheirTextsInTahoma) {
  const struct {
    const wchar_t* text;
    const wchar_t* className;
    LONG weight;
  } controls[] = {{kInformation, L"Static", FW_NORMAL},
                  {L"Done", L"Button", FW_BOLD},
                  {L"Zone  dimensions", L"Button", FW_NORMAL},
                  {L"Top", L"Static", FW_NORMAL},
                  {L"Left", L"Static", FW_NORMAL},
                  {L"Width", L"Static", FW_NORMAL},
                  {L"Height", L"Static", FW_NORMAL}};
  for (const auto& control : controls) {
    SCOPED_TRACE(::testing::PrintToString(control.text));
    const HWND child = Child(control.text);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(ClassOf(child), control.className);
    EXPECT_TRUE(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    // Done is the only bold control in the table; every other one is normal weight.
    EXPECT_EQ(font.lfWeight, control.weight);
  }
  // A nonzero image handle means the Done button shows an icon beside its text.
  EXPECT_NE(SendMessageW(Child(L"Done"), BM_GETIMAGE, IMAGE_ICON, 0), 0);
  for (const wchar_t* label : {L"Top", L"Left", L"Width", L"Height"}) {
    EXPECT_EQ(ClassOf(Box(label)), L"Edit") << label;
    EXPECT_EQ(ClassOf(Arrows(label)), L"msctls_updown32") << label;
  }
}

TEST_F(ZoneFormTest, LaysOutTheTextAndTheButtonFullWidthAboveTheDimensionsAtEverySize) {
  // One size near the default, one much larger and one narrower but taller, so the layout is
  // checked as it both grows and shrinks.
  for (const SIZE outer : {SIZE{365, 300}, SIZE{800, 600}, SIZE{280, 330}}) {
    SCOPED_TRACE(::testing::PrintToString(outer.cx));
    zone.SetBounds(Rect::FromSize(40, 30, outer.cx, outer.cy));
    const RECT text = ClientBounds(Child(kInformation));
    const RECT done = ClientBounds(Child(L"Done"));
    const RECT group = ClientBounds(Child(L"Zone  dimensions"));
    const SIZE client = ClientSize(zone.Handle());
    // Equal margins on the left and the right: the text is centred horizontally in the client
    // area.
    EXPECT_EQ(text.left, client.cx - text.right);
    for (const RECT& wide : {done, group}) {
      EXPECT_EQ(wide.left, text.left);
      EXPECT_EQ(wide.right, text.right);
    }
    EXPECT_LT(text.top, text.bottom);
    EXPECT_LE(text.bottom, done.top);
    EXPECT_LE(done.bottom, group.top);
    std::vector<RECT> cells;
    for (const wchar_t* label : {L"Top", L"Left", L"Width", L"Height"}) {
      const RECT name = ClientBounds(Child(label));
      const RECT box = ClientBounds(Box(label));
      const RECT arrows = ClientBounds(Arrows(label));
      EXPECT_LE(name.right, box.left) << label;
      // The arrows sit in the box's right edge.
      EXPECT_LE(arrows.left, box.right) << label;
      // Together with the check above, the arrows either touch or overlap the box's right edge and
      // reach beyond it.
      EXPECT_LT(box.right, arrows.right) << label;
      EXPECT_EQ(box.top, arrows.top) << label;
      RECT cell{};
      // The cell spans from the label to the arrows, and so takes in the box between them.
      UnionRect(&cell, &name, &arrows);
      EXPECT_TRUE(Inside(cell, group)) << label;
      for (const RECT& other : cells) {
        RECT overlap{};
        // Each cell is compared with every earlier one, so no two of the four cells overlap.
        EXPECT_FALSE(IntersectRect(&overlap, &cell, &other)) << label;
      }
      cells.push_back(cell);
    }
  }
}

TEST_F(ZoneFormTest, BoundsAreTheOuterRectangleAndTheMinimumSizeHolds) {
  const Rect bounds = Rect::FromSize(130, 70, 420, 330);
  zone.SetBounds(bounds);
  EXPECT_EQ(zone.Bounds(), bounds);
  RECT outer{};
  GetWindowRect(zone.Handle(), &outer);
  EXPECT_EQ(outer.right - outer.left, 420);
  EXPECT_FALSE(zone.Visible());

  // The minimum applies to the outer size, as the Bounds check above shows.
  zone.SetMinimumSize(300, 240);
  MINMAXINFO limits{};
  SendMessageW(zone.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 300);
  EXPECT_EQ(limits.ptMinTrackSize.y, 240);
  // Both sides are below the minimum, so the form grows to 300x240 and keeps its position at 50,
  // 60.
  zone.SetBounds(Rect::FromSize(50, 60, 120, 100));
  EXPECT_EQ(zone.Bounds(), Rect::FromSize(50, 60, 300, 240));
  // Both sides are above the minimum, so the size is kept as asked.
  zone.SetBounds(Rect::FromSize(50, 60, 500, 260));
  EXPECT_EQ(zone.Bounds(), Rect::FromSize(50, 60, 500, 260));
}

// Hides the window, so that a modal loop that nothing else ends does not hang the test.
class ModalLoopGuard {
 public:
  // A timer without a window fires only when this thread dispatches its messages, which the modal
  // loop does. The callback takes no context, so the form and the flag are static: only one guard
  // can be alive at a time, and each new guard resets the flag.
  explicit ModalLoopGuard(ZoneForm& zone) : timer_(SetTimer(nullptr, 0, 10000, &GiveUp)) {
    zone_ = &zone;
    fired_ = false;
  }
  ~ModalLoopGuard() { KillTimer(nullptr, timer_); }
  bool Fired() const { return fired_; }

 private:
  // Hiding the form is what ends ShowModal. Fired then tells the test that the loop ended only
  // because it ran out of time.
  static void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
    fired_ = true;
    zone_->Hide();
  }

  static inline ZoneForm* zone_ = nullptr;
  static inline bool fired_ = false;
  UINT_PTR timer_;
};

TEST_F(ZoneFormTest, ShowModalReturnsOnceDoneOrTheCloseBoxHidesTheWindow) {
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool done;
  } endings[] = {{"click on Done", BM_CLICK, 0, true},
                 {"Enter", WM_KEYDOWN, VK_RETURN, true},
                 {"close box", WM_CLOSE, 0, false},
                 {"Escape", WM_KEYDOWN, VK_ESCAPE, false}};
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    int done = 0;
    zone.OnDone = [&] {
      ++done;
      zone.Hide();
    };
    const HWND target = ending.message == WM_CLOSE ? zone.Handle() : Child(L"Done");
    // Posted before ShowModal, so the message is already waiting in the queue when the modal loop
    // starts.
    PostMessageW(target, ending.message, ending.wParam, 0);
    const ModalLoopGuard guard(zone);
    zone.ShowModal();
    EXPECT_FALSE(guard.Fired());
    EXPECT_FALSE(zone.Visible());
    EXPECT_EQ(done, ending.done ? 1 : 0);
  }
}

TEST_F(ZoneFormTest, ShowModalEndsOnAQuitRequestAndLeavesItForTheMainLoop) {
  // ShowModal must return on the quit request and put it back in the queue, as the Peek below
  // shows, keeping exit code 7.
  PostQuitMessage(7);
  const ModalLoopGuard guard(zone);
  zone.ShowModal();
  EXPECT_FALSE(guard.Fired());
  MSG quit{};
  // Removing the request here keeps it from ending a later test's message loop.
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
  // The loop ended without hiding the form, so the form is hidden here.
  zone.Hide();
}

TEST(SpinEditTextTest, ShowsValuesTruncatedTowardZero) {
  const struct {
    Real value;
    const wchar_t* text;
  } cases[] = {{0, L"0"}, {10.99L, L"10"}, {-3.7L, L"-3"}, {-0.5L, L"0"}, {1920, L"1920"}};
  for (const auto& c : cases) EXPECT_EQ(WholeNumberText(c.value), c.text);
}

TEST(SpinEditTextTest, ReadsOnlyWholeNumbers) {
  const struct {
    const wchar_t* text;
    std::optional<std::int64_t> number;
  } cases[] = {{L"0", 0},
               {L"42", 42},
               {L"-17", -17},
               {L"-0", 0},
               {L"007", 7},
               {L"", std::nullopt},
               {L"-", std::nullopt},
               {L"1-", std::nullopt},
               {L"+5", std::nullopt},
               {L" 5", std::nullopt},
               {L"12a", std::nullopt},
               {L"1.5", std::nullopt},
               {L"9223372036854775807", 9223372036854775807},
               {L"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.number) << c.text;
}

// The zoom's editor in the user's way of writing numbers: a French user sees "2,5" and may type
// "2,5" or "2.5".
TEST(SpinEditTextTest, DecimalsWithTheUsersSeparatorOrAPoint) {
  const struct {
    const char* separator;
    Real value;
    const wchar_t* shown;
    const wchar_t* typed;
    std::optional<Real> read;
  } cases[] = {
      {".", 2.5L, L"2.5", L"2.5", 2.5L},           {".", 2.5L, L"2.5", L"2,5", std::nullopt},
      {",", 2.5L, L"2,5", L"2,5", 2.5L},           {",", 16, L"16,0", L"2.5", 2.5L},
      {",", 0.1L, L"0,1", L"1,2,3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.separator);
    UseDecimalSeparator(c.separator);
    EXPECT_EQ(OneDecimalText(c.value), c.shown);
    EXPECT_EQ(ParseDecimalNumber(c.typed), c.read);
  }
  // The separator is set for the whole process, so the default is put back for the tests that
  // follow.
  UseDecimalSeparator(".");
}

class ZoneEditorsTest : public ZoneFormTest {
 protected:
  void SetUp() override {
    // Width's reaction sets height to half of width, so a test can see one box change another
    // through the editors.
    width.SetReaction([this] {
      ++widthChanges;
      height.SetValue(width.Value() / 2);
    });
    zone.BindEditors(top, left, width, height);
  }

  void Type(const wchar_t* label, const wchar_t* text) { SetWindowTextW(Box(label), text); }

  // Presses and releases the mouse on the upper or lower arrow.
  void Click(const wchar_t* label, bool up) {
    const HWND arrows = Arrows(label);
    RECT client{};
    GetClientRect(arrows, &client);
    // The middle of the upper quarter hits the up arrow and the middle of the lower quarter hits
    // the down arrow.
    const LPARAM point =
        MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
    // Sent straight to the control, so no real mouse or focus is needed.
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(arrows, WM_LBUTTONUP, 0, point);
  }

  // 10.75 and -3.5 check how fractions are shown. Height has no bounds, and every editor steps by
  // one.
  NumericEditor top{10.75L, -5000, 5000, 1};
  NumericEditor left{-3.5L, -5000, 5000, 1};
  NumericEditor width{300, 100, 800, 1};
  NumericEditor height{200, std::nullopt, std::nullopt, 1};
  int widthChanges = 0;
};

TEST_F(ZoneEditorsTest, TheBoxesShowTheEditorsAsWholeNumbers) {
  EXPECT_EQ(TextOf(Box(L"Top")), L"10");
  EXPECT_EQ(TextOf(Box(L"Left")), L"-3");
  EXPECT_EQ(TextOf(Box(L"Width")), L"300");
  EXPECT_EQ(TextOf(Box(L"Height")), L"200");
}

// Text set by the program, not typed into the focused box: every box shows its editor after.
TEST_F(ZoneEditorsTest, ANumberEnteredSetsTheEditorWithinItsBoundsAndEveryBoxFollows) {
  const struct {
    const wchar_t* typed;
    Real width;
    const wchar_t* widthBox;
    const wchar_t* heightBox;
  } cases[] = {{L"640", 640, L"640", L"320"},
               {L"5000", 800, L"800", L"400"},
               {L"-20", 100, L"100", L"50"},
               {L"", 100, L"100", L"50"},
               {L"12x", 100, L"100", L"50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    Type(L"Width", c.typed);
    EXPECT_EQ(width.Value(), c.width);
    EXPECT_EQ(TextOf(Box(L"Width")), c.widthBox);
    EXPECT_EQ(TextOf(Box(L"Height")), c.heightBox);
  }
}

TEST_F(ZoneEditorsTest, ABoxTheUserTypesInKeepsTheTextUntilItLosesTheFocus) {
  zone.Show();
  SetFocus(Box(L"Width"));
  ASSERT_EQ(GetFocus(), Box(L"Width"));
  Type(L"Width", L"5");
  // The value is clamped at once and height follows, yet the focused box keeps the "5" the user
  // typed.
  EXPECT_EQ(width.Value(), 100);
  EXPECT_EQ(TextOf(Box(L"Height")), L"50");

  int ticks = 0;
  zone.TimerZone.OnTick = [&] { ++ticks; };
  zone.TimerZone.Start();
  // Lets three ticks of the timer that refreshes the boxes pass. The pump also stops early if the
  // focused box's text changes.
  ASSERT_TRUE(PumpUntil([&] { return ticks == 3 || TextOf(Box(L"Width")) != L"5"; }));
  zone.TimerZone.Stop();
  EXPECT_EQ(TextOf(Box(L"Width")), L"5");

  SetFocus(Box(L"Height"));
  // When the box loses the focus, it is rewritten to show its editor's value.
  EXPECT_EQ(TextOf(Box(L"Width")), L"100");
  zone.Hide();
}

TEST_F(ZoneEditorsTest, OnlyDigitsAndWhereAllowedAMinusSignCanBeTyped) {
  const struct {
    const wchar_t* label;
    wchar_t character;
    bool typed;
  } cases[] = {{L"Top", L'-', true},     {L"Left", L'-', true},   {L"Width", L'-', false},
               {L"Height", L'-', false}, {L"Top", L'7', true},    {L"Height", L'7', true},
               {L"Top", L'x', false},    {L"Width", L'.', false}, {L"Left", L' ', false}};
  zone.Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring{c.label} + L" " + c.character));
    const HWND box = Box(c.label);
    SetFocus(box);
    ASSERT_EQ(GetFocus(), box);
    // Selects all the text so that the typed character replaces it. The box then reads that one
    // character exactly when it was accepted.
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, WM_CHAR, c.character, 0);
    EXPECT_EQ(TextOf(box) == std::wstring(1, c.character), c.typed);
  }
  zone.Hide();
}

TEST_F(ZoneEditorsTest, TheArrowsStepByOneWithinTheEditorsBounds) {
  Click(L"Top", true);
  // From 10.75, the up arrow gives 11, and from -3.5 the down arrow gives -4: one step from the
  // truncated whole number shown.
  EXPECT_EQ(top.Value(), 11);
  EXPECT_EQ(TextOf(Box(L"Top")), L"11");
  Click(L"Left", false);
  EXPECT_EQ(left.Value(), -4);
  EXPECT_EQ(TextOf(Box(L"Left")), L"-4");

  width.SetValue(799);
  widthChanges = 0;
  Click(L"Width", true);
  Click(L"Width", true);
  EXPECT_EQ(width.Value(), 800);
  // 799 becomes 800, then a second click at the maximum changes nothing, so the reaction runs once
  // and height reads 400.
  EXPECT_EQ(widthChanges, 1);
  EXPECT_EQ(TextOf(Box(L"Width")), L"800");
  EXPECT_EQ(TextOf(Box(L"Height")), L"400");
}

TEST_F(ZoneEditorsTest, EachTickOfTheZoneTimerRefreshesTheBoxes) {
  int ticks = 0;
  zone.TimerZone.OnTick = [&] {
    // The ticks set left to -40, -41 and -42, and the third tick hides the form, which ends the
    // modal loop.
    left.SetValue(-40 - ticks);
    if (++ticks == 3) zone.Hide();
  };
  zone.TimerZone.Start();
  const ModalLoopGuard guard(zone);
  zone.ShowModal();
  zone.TimerZone.Stop();
  EXPECT_FALSE(guard.Fired());
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(TextOf(Box(L"Left")), L"-42");
}

TEST(CheckMarkPixelsTest, AGreenMarkOnClearCornersAtEverySize) {
  for (const int size : {16, 20, 24, 32, 48}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint32_t> pixels = CheckMarkPixels(size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size));
    const auto at = [&](double x, double y) {
      return pixels[static_cast<std::size_t>(static_cast<int>(y * size) * size +
                                             static_cast<int>(x * size))];
    };
    for (const std::uint32_t corner : {at(0, 0), at(0.99, 0), at(0, 0.99), at(0.99, 0.99)}) {
      // Zero in every corner: fully transparent, with no colour.
      EXPECT_EQ(corner, 0u);
    }
    const std::uint32_t bend = at(0.41, 0.73);
    // The word holds alpha in bits 24 to 31, then red, green and blue. At the bend, the mark is
    // fully opaque, and green is greater than both red and blue.
    EXPECT_EQ(bend >> 24, 255u);
    EXPECT_GT(bend >> 8 & 0xFF, bend >> 16 & 0xFF);
    EXPECT_GT(bend >> 8 & 0xFF, bend & 0xFF);
    for (const std::uint32_t pixel : pixels) {
      const std::uint32_t alpha = pixel >> 24;
      // No colour channel exceeds alpha, as premultiplied alpha requires.
      EXPECT_LE(pixel >> 16 & 0xFF, alpha);
      EXPECT_LE(pixel >> 8 & 0xFF, alpha);
      EXPECT_LE(pixel & 0xFF, alpha);
    }
  }
}

}  // namespace
}  // namespace vellora::win32
