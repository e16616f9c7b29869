/*
 * Drives a real GlassForm through Win32 calls and messages, then checks what the system reports
 * back: window styles, owner and size, the strips and image that LayOut places, erasing and
 * on-screen painting, the clip region, closing, display notices and the five timers. GlassFormTest
 * builds an ApplicationWindow, a RecordingDialogs and the glass, in that order, so the glass can
 * take both. Errors the glass catches come back as entries in dialogs.messages. GlassPictureTest
 * adds a laid-out, shown glass at a fixed screen spot with a 92 by 72 image, and GlassTimerTest
 * gathers the timers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "win32/DibPixelStorage.h"
#include "win32/GlassForm.h"
#include "win32/ShellAppBar.h"

namespace vellora::win32 {
namespace {

using testing::ClientSize;
using testing::ForgetQuit;
using testing::PumpUntil;
using testing::PumpUntilScreenShows;
using testing::RecordingDialogs;
using testing::ScreenPixel;

class GlassFormTest : public ::testing::Test {
 protected:
  // The previous test's glass, destroyed with its fixture, asked to quit the message loop.
  void SetUp() override { ForgetQuit(); }

  // A child of the glass by its control name, in the glass's client coordinates.
  RECT ChildBounds(const wchar_t* name) const {
    const HWND child = FindWindowExW(glass.Handle(), nullptr, nullptr, name);
    RECT bounds{};
    GetWindowRect(child, &bounds);
    // Treats the screen rectangle as two POINTs and maps both corners into the glass's client
    // coordinates, the same space the layout is given in.
    MapWindowPoints(nullptr, glass.Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
  }

  ApplicationWindow application{L"Vellora glass test"};
  RecordingDialogs dialogs;
  // Declared after application and dialogs, so both exist when the glass is built and still exist
  // while it is destroyed.
  GlassForm glass{application, dialogs};
};

// Compares a Win32 RECT with the program's Rect edge by edge, so EXPECT_PRED2 prints both on a
// mismatch.
bool SameRect(const RECT& a, const Rect& b) {
  return a.left == b.Left && a.top == b.Top && a.right == b.Right && a.bottom == b.Bottom;
}

TEST_F(GlassFormTest, StartsAsAHiddenTopmostBorderlessPopupOwnedByTheApplication) {
  const HWND window = glass.Handle();
  wchar_t className[64];
  GetClassNameW(window, className, 64);
  EXPECT_STREQ(className, L"TFormMain");
  EXPECT_FALSE(glass.Visible());
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  // Masking with all three styles checks in one comparison that WS_POPUP is present and both frame
  // styles are absent.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), WS_POPUP);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(window, GW_OWNER), application.Handle());
  const SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, 329);
  EXPECT_EQ(client.cy, 323);
}

TEST_F(GlassFormTest, TheApplicationWindowBecomesAnInvisibleToolWindow) {
  const HWND owner = application.Handle();
  EXPECT_TRUE(GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  // The owner is visible yet has an empty rectangle, so it exists without covering anything, and
  // WS_EX_TOOLWINDOW keeps it off the taskbar.
  EXPECT_TRUE(IsWindowVisible(owner));
  RECT bounds{};
  GetWindowRect(owner, &bounds);
  EXPECT_TRUE(IsRectEmpty(&bounds));
}

TEST_F(GlassFormTest, ShowsWithoutTakingTheFocusAndMovesAndSizesAsAsked) {
  SetActiveWindow(application.Handle());
  ASSERT_EQ(GetActiveWindow(), application.Handle());
  glass.Show();
  EXPECT_TRUE(glass.Visible());
  // Show must not activate the glass: the window made active before stays active.
  EXPECT_EQ(GetActiveWindow(), application.Handle());

  glass.MoveTo({-40, 25});
  glass.Resize(308, 208);
  // Resize keeps the position MoveTo gave, even a negative left edge, and changes only the size.
  EXPECT_EQ(glass.Bounds(), Rect::FromSize(-40, 25, 308, 208));
  glass.Resize(100, 50);
  EXPECT_EQ(glass.Bounds(), Rect::FromSize(-40, 25, 100, 50));

  glass.Hide();
  EXPECT_FALSE(glass.Visible());
}

TEST_F(GlassFormTest, LayOutPlacesTheStripsAndTheImage) {
  glass.Resize(308, 208);
  // A 308 by 208 glass with 4-pixel strips: top and bottom span the full width, left and right
  // fill the 200 rows between them, and the image gets the 300 by 200 middle from (4,4) to
  // (304,204).
  const GlassLayout layout{.PanelTop = {0, 0, 308, 4},
                           .PanelBottom = {0, 204, 308, 208},
                           .PanelLeft = {0, 4, 4, 204},
                           .PanelRight = {304, 4, 308, 204},
                           .ImageZoom = {4, 4, 304, 204},
                           .BorderColor = 0x00808000};
  glass.LayOut(layout);
  EXPECT_PRED2(SameRect, ChildBounds(L"PanelTop"), layout.PanelTop);
  EXPECT_PRED2(SameRect, ChildBounds(L"PanelBottom"), layout.PanelBottom);
  EXPECT_PRED2(SameRect, ChildBounds(L"PanelLeft"), layout.PanelLeft);
  EXPECT_PRED2(SameRect, ChildBounds(L"PanelRight"), layout.PanelRight);
  EXPECT_PRED2(SameRect, ChildBounds(L"ImageZoom"), layout.ImageZoom);
}

// What each part of the glass leaves on a surface it is asked to erase, painted white before.
TEST_F(GlassFormTest, OnlyTheStripsPaintABackgroundInTheBorderColour) {
  // A COLORREF holds 0x00BBGGRR, so teal is 0x00808000, the same value the other layouts pass as
  // BorderColor.
  const COLORREF teal = RGB(0, 128, 128);
  const COLORREF white = RGB(255, 255, 255);
  glass.LayOut({.PanelTop = {0, 0, 10, 4},
                .PanelBottom = {0, 6, 10, 10},
                .PanelLeft = {0, 4, 4, 6},
                .PanelRight = {6, 4, 10, 6},
                .ImageZoom = {4, 4, 6, 6},
                .BorderColor = static_cast<std::int32_t>(teal)});
  const struct {
    HWND window;
    COLORREF expected;
  } parts[] = {
      {FindWindowExW(glass.Handle(), nullptr, nullptr, L"PanelTop"), teal},
      {FindWindowExW(glass.Handle(), nullptr, nullptr, L"PanelRight"), teal},
      {FindWindowExW(glass.Handle(), nullptr, nullptr, L"ImageZoom"), white},
      {glass.Handle(), white},
  };
  const HDC screen = GetDC(nullptr);
  const HDC surface = CreateCompatibleDC(screen);
  // Made compatible with the screen rather than with the memory DC, whose default bitmap is
  // monochrome, so that colours survive.
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(surface, bitmap);
  // The surface is refilled white before each part, so a part that paints nothing reads back as
  // white.
  for (const auto& part : parts) {
    ASSERT_NE(part.window, nullptr);
    const RECT all{0, 0, 8, 8};
    FillRect(surface, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Every part answers the erase with 1, including the image and the glass, which leave the
    // surface white.
    EXPECT_EQ(SendMessageW(part.window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface), 0), 1);
    // Pixel (1,1) lies inside even the smallest strip here: PanelRight spans 6..10 by 4..6, a 4 by
    // 2 client area starting at (0,0).
    EXPECT_EQ(GetPixel(surface, 1, 1), part.expected);
  }
  SelectObject(surface, previous);
  DeleteObject(bitmap);
  DeleteDC(surface);
}

// Layered and transparent, the system's hit test passes over the window; a layered window shows
// nothing until its opacity is set.
::testing::AssertionResult AnOpaqueLayerThatClicksPass(HWND window) {
  // All three styles must be present together; any other extended style bits are ignored.
  constexpr LONG_PTR kStyles = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if ((exStyle & kStyles) != kStyles) {
    return ::testing::AssertionFailure() << "extended style " << std::hex << exStyle;
  }
  BYTE alpha = 0;
  DWORD flags = 0;
  // The attributes must report full alpha 255 with LWA_ALPHA alone and no colour key; a failing
  // call also counts as a failure.
  if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || alpha != 255 ||
      flags != LWA_ALPHA) {
    return ::testing::AssertionFailure() << "alpha " << int{alpha} << ", flags " << flags;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(GlassFormTest, AnOpaqueLayerThatClicksPassAndThatNeverTakesTheActivation) {
  EXPECT_TRUE(AnOpaqueLayerThatClicksPass(glass.Handle()));
  // A click on the glass first asks WM_MOUSEACTIVATE, and MA_NOACTIVATE leaves the active window
  // unchanged.
  EXPECT_EQ(
      SendMessageW(glass.Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(application.Handle()),
                   MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
      MA_NOACTIVATE);
  glass.Show();
  glass.Resize(200, 100);
  // After a resize, renewing the layered surface is expected to keep the layered styles, the
  // opacity and the new width.
  glass.RenewLayeredSurface();
  EXPECT_TRUE(AnOpaqueLayerThatClicksPass(glass.Handle())) << "with its surface renewed";
  EXPECT_EQ(glass.Bounds().Width(), 200);
}

TEST_F(GlassFormTest, ClosingRunsTheClosingStepsThenEndsTheMessageLoop) {
  std::vector<std::string> steps;
  // Records whether the window still exists when the closing steps run, then throws, to check that
  // the error is reported rather than escaping the loop.
  glass.OnClosing = [&] {
    steps.push_back(IsWindow(glass.Handle()) ? "closing with the window" : "closing too late");
    throw std::runtime_error("cannot save");
  };
  glass.Close();
  // The loop runs until GetMessageW returns 0 on WM_QUIT. SetUp drops the quit an earlier glass
  // asked for, so only this close can end the loop.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);

  EXPECT_EQ(steps, std::vector<std::string>{"closing with the window"});
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"cannot save"});
  // Once the loop ends, the glass no longer holds a window handle.
  EXPECT_EQ(glass.Handle(), nullptr);
}

// A change of the monitors or of a resolution, a change of the work area, and the shell's notice
// that the toolbars moved each reach the program; another setting changed, and another notice of
// the shell, do not.
TEST_F(GlassFormTest, DisplayChangesReachTheProgram) {
  int displays = 0;
  int workAreas = 0;
  int notices = 0;
  glass.OnDisplayChange = [&displays] { ++displays; };
  glass.OnWorkAreaChange = [&workAreas] { ++workAreas; };
  glass.OnAppBarNotice = [&notices] { ++notices; };
  // WM_DISPLAYCHANGE carries 32 bits per pixel in wParam and the 1280 by 1024 resolution in
  // lParam.
  SendMessageW(glass.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
  SendMessageW(glass.Handle(), WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  // SPI_SETDESKWALLPAPER is a setting other than the work area, so it must not reach
  // OnWorkAreaChange.
  SendMessageW(glass.Handle(), WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0);
  SendMessageW(glass.Handle(), kAppBarMessage, ABN_POSCHANGED, 0);
  // ABN_STATECHANGE is a shell notice other than ABN_POSCHANGED, so it must not be counted.
  SendMessageW(glass.Handle(), kAppBarMessage, ABN_STATECHANGE, 0);
  EXPECT_EQ(displays, 1);
  EXPECT_EQ(workAreas, 1);
  EXPECT_EQ(notices, 1);
}

TEST_F(GlassFormTest, TheRegionIsTheWholeWindowButTheHole) {
  glass.Resize(100, 80);
  // The hole {30,20,31,21} covers the single pixel (30,20), because right and bottom edges are
  // exclusive.
  glass.SetRegion({0, 0, 100, 80}, {30, 20, 31, 21});
  // An empty region for GetWindowRgn to copy the window's region into; ERROR would mean the window
  // has none.
  const HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(glass.Handle(), region), ERROR);
  const struct {
    POINT point;
    bool inside;
  } cases[] = {{{30, 20}, false}, {{29, 20}, true}, {{31, 20}, true}, {{30, 19}, true},
               {{30, 21}, true},  {{0, 0}, true},   {{99, 79}, true}, {{100, 79}, false}};
  // Each of the hole's four neighbours is inside, and (100,79) is outside because the window's
  // right edge at x=100 is exclusive.
  for (const auto& c : cases) {
    EXPECT_EQ(PtInRegion(region, c.point.x, c.point.y) != FALSE, c.inside)
        << c.point.x << "," << c.point.y;
  }
  DeleteObject(region);
}

class GlassPictureTest : public GlassFormTest {
 protected:
  // Screen position of the glass; OnImage and the border checks add offsets to it.
  static constexpr POINT kOrigin{200, 200};

  void SetUp() override {
    GlassFormTest::SetUp();
    glass.MoveTo({kOrigin.x, kOrigin.y});
    glass.Resize(100, 80);
    glass.LayOut({.PanelTop = {0, 0, 100, 4},
                  .PanelBottom = {0, 76, 100, 80},
                  .PanelLeft = {0, 4, 4, 76},
                  .PanelRight = {96, 4, 100, 76},
                  .ImageZoom = {4, 4, 96, 76},
                  .BorderColor = 0x00808000});
    glass.Show();
    // 92 by 72 matches the ImageZoom rectangle above: 100 minus two 4-pixel strips, by 80 minus
    // two.
    image.SetSize(92, 72);
  }

  // A point of the image area in screen coordinates.
  static POINT OnImage(int x, int y) { return {kOrigin.x + 4 + x, kOrigin.y + 4 + y}; }

  // Sets every pixel word, laid out as 0x00RRGGBB, since the tests read 0x00ABCDEF back as
  // RGB(0xAB,0xCD,0xEF).
  void Fill(std::uint32_t word) { std::fill(image.Pixels().begin(), image.Pixels().end(), word); }

  HWND Label() const {
    const HWND zoom = FindWindowExW(glass.Handle(), nullptr, nullptr, L"ImageZoom");
    // The label is a child of the image area, not of the glass, and is found by its TLabel class.
    return FindWindowExW(zoom, nullptr, L"TLabel", nullptr);
  }

  Bitmap32 image{std::make_unique<DibPixelStorage>()};
};

// Callback for EnumChildWindows, which also reaches children of children such as the label inside
// the image; LPARAM carries the vector to fill, and TRUE keeps the enumeration going.
BOOL CALLBACK AddShownPart(HWND part, LPARAM parts) {
  if (IsWindowVisible(part)) reinterpret_cast<std::vector<HWND>*>(parts)->push_back(part);
  return TRUE;
}

// The pointer over any part of the glass, the label and the thumbnail shown too, is over some
// other window.
TEST_F(GlassPictureTest, EveryPartLetsThePointerThrough) {
  glass.ShowMessageLabel("Zoom 2.0");
  glass.PlaceThumbnail({60, 40, 90, 70});
  glass.SetThumbnailVisible(true);
  std::vector<HWND> parts{glass.Handle()};
  EnumChildWindows(glass.Handle(), AddShownPart, reinterpret_cast<LPARAM>(&parts));
  // Hidden children are left out, so the count of 8 needs the label and thumbnail shown just
  // above.
  ASSERT_EQ(parts.size(), 8u) << "the glass, four strips, the image, the label, the thumbnail";
  for (const HWND part : parts) {
    RECT bounds{};
    GetWindowRect(part, &bounds);
    const POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    // WindowFromPoint at each part's centre must find a window below the glass, neither the glass
    // itself nor any of its descendants.
    const HWND hit = WindowFromPoint(middle);
    SCOPED_TRACE(::testing::PrintToString(testing::TextOf(part)));
    EXPECT_NE(hit, glass.Handle());
    EXPECT_FALSE(IsChild(glass.Handle(), hit));
  }
}

TEST_F(GlassPictureTest, TheImageShowsAtOnceAndARepaintShowsItAgain) {
  Fill(0x00ABCDEF);
  glass.ShowImage(image);
  // Checks the top-left and bottom-right pixels of the 92 by 72 image, at screen (204,204) and
  // (295,275).
  EXPECT_TRUE(PumpUntilScreenShows(OnImage(0, 0), RGB(0xAB, 0xCD, 0xEF)));
  EXPECT_TRUE(PumpUntilScreenShows(OnImage(91, 71), RGB(0xAB, 0xCD, 0xEF)));

  Fill(0x00102030);
  // There is no second ShowImage: the test expects a repaint of the parts to draw the image's
  // current pixels.
  glass.InvalidateParts();
  EXPECT_TRUE(PumpUntilScreenShows(OnImage(45, 35), RGB(0x10, 0x20, 0x30)));
}

// A snapshot flashes the border and copies what the image area shows, at its own size or
// stretched to another.
TEST_F(GlassPictureTest, TheBorderFlashesAtOnceAndTheShownPictureCanBeCopied) {
  EXPECT_EQ(glass.TopStripColor(), 0x00808000);
  // As a COLORREF, 0x0000FFFF is red 255, green 255, blue 0, hence the yellow read back;
  // TopStripColor changes before any pumping.
  glass.PaintBorderNow(0x0000FFFF);
  EXPECT_EQ(glass.TopStripColor(), 0x0000FFFF);
  // (250,201) lies in the top strip, and the next check's (201,240) lies in the left strip.
  EXPECT_TRUE(PumpUntilScreenShows({kOrigin.x + 50, kOrigin.y + 1}, RGB(255, 255, 0)));
  EXPECT_TRUE(PumpUntilScreenShows({kOrigin.x + 1, kOrigin.y + 40}, RGB(255, 255, 0)));
  // Restoring 0x00808000 brings back teal, RGB(0,128,128).
  glass.PaintBorderNow(0x00808000);
  EXPECT_TRUE(PumpUntilScreenShows({kOrigin.x + 50, kOrigin.y + 1}, RGB(0, 128, 128)));

  Fill(0x00ABCDEF);
  // Only the bottom-right 2 by 2 block differs, so the half-size copy's last pixel (45,35), which
  // comes from source pixels 90..91 by 70..71, has that colour whichever of the four the stretch
  // takes.
  for (const auto& [x, y] : {std::pair{90, 70}, {91, 70}, {90, 71}, {91, 71}}) {
    image.At(x, y) = 0x00112233;
  }
  glass.ShowImage(image);
  Bitmap32 copy{std::make_unique<DibPixelStorage>()};
  copy.SetSize(92, 72);
  glass.CopyShownImage(copy);
  // The top byte of a copied pixel is masked off and not compared.
  EXPECT_EQ(copy.At(0, 0) & 0xFFFFFF, 0xABCDEFu);
  EXPECT_EQ(copy.At(91, 71) & 0xFFFFFF, 0x112233u);
  copy.SetSize(46, 36);
  glass.CopyShownImage(copy);
  EXPECT_EQ(copy.At(45, 35) & 0xFFFFFF, 0x112233u) << "stretched to half the size";
}

// Each frame sets the label, then shows the image, and paints at once: a label that the image
// covered would come back only later, if at all.
TEST_F(GlassPictureTest, TheMessageLabelStaysAboveEveryFrame) {
  Fill(0x00ABCDEF);
  // The label is expected at image point (2,2), which is screen (206,206).
  const POINT labelCorner = OnImage(2, 2);
  for (const char* text : {"Zoom 2.0", "Zoom 2.5", "Grayscale"}) {
    SCOPED_TRACE(text);
    glass.ShowMessageLabel(text);
    glass.ShowImage(image);
    RECT label{};
    ASSERT_TRUE(GetWindowRect(Label(), &label));
    EXPECT_EQ(label.left, labelCorner.x);
    EXPECT_EQ(label.top, labelCorner.y);
    // The text cell's top row is background.
    EXPECT_EQ(ScreenPixel(labelCorner), RGB(255, 255, 255));
    // label.right is the first column past the label, so the image must show there. Both reads
    // follow ShowImage with no pumping, so painting must be finished by then.
    EXPECT_EQ(ScreenPixel({label.right, label.top}), RGB(0xAB, 0xCD, 0xEF));
  }

  glass.HideMessageLabel();
  // Once the label is hidden, the image shows again where it was.
  EXPECT_TRUE(PumpUntilScreenShows(labelCorner, RGB(0xAB, 0xCD, 0xEF)));
}

TEST_F(GlassPictureTest, TheMessageLabelIsBoldTahomaSizedToItsText) {
  const HWND label = Label();
  ASSERT_NE(label, nullptr);
  // The label stays hidden until a text is shown.
  EXPECT_FALSE(GetWindowLongPtrW(label, GWL_STYLE) & WS_VISIBLE);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
  LOGFONTW logFont{};
  ASSERT_EQ(GetObjectW(font, sizeof(logFont), &logFont), static_cast<int>(sizeof(logFont)));
  // A negative lfHeight gives the character height, 15 pixels, without internal leading.
  EXPECT_EQ(logFont.lfHeight, -15);
  EXPECT_EQ(logFont.lfWeight, FW_BOLD);
  EXPECT_STREQ(logFont.lfFaceName, L"Tahoma");

  const struct {
    const char* utf8;
    const wchar_t* text;
  } texts[] = {{nullptr, L"Message"},
               {"W", L"W"},
               {"R : 255 G: 0 B: 12 #FF000C - Cursor X : 10 ,Y : 20",
                L"R : 255 G: 0 B: 12 #FF000C - Cursor X : 10 ,Y : 20"},
               {"Gr\xC3\xBC\xC3\x9F"
                "e",
                L"Gr\u00FC\u00DFe"}};
  const HDC dc = GetDC(label);
  // The label's own font must be selected for measuring, or the extent would come from the DC's
  // default font.
  const HGDIOBJ previous = SelectObject(dc, font);
  // The first entry has no UTF-8 text and checks the label's starting text without calling
  // ShowMessageLabel. The others expect the UTF-8 text to appear as the wide text beside it, the
  // last one including two-byte sequences.
  for (const auto& t : texts) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(t.text)));
    if (t.utf8 != nullptr) glass.ShowMessageLabel(t.utf8);
    wchar_t shown[128] = {};
    GetWindowTextW(label, shown, 128);
    EXPECT_STREQ(shown, t.text);
    SIZE expected{};
    GetTextExtentPoint32W(dc, t.text, static_cast<int>(wcslen(t.text)), &expected);
    const SIZE client = ClientSize(label);
    // The client area must match the text extent exactly, with no padding either way.
    EXPECT_EQ(client.cx, expected.cx);
    EXPECT_EQ(client.cy, expected.cy);
    // The label is visible exactly when a text has been shown through ShowMessageLabel.
    EXPECT_EQ((GetWindowLongPtrW(label, GWL_STYLE) & WS_VISIBLE) != 0, t.utf8 != nullptr);
  }
  SelectObject(dc, previous);
  ReleaseDC(label, dc);

  glass.HideMessageLabel();
  EXPECT_FALSE(GetWindowLongPtrW(label, GWL_STYLE) & WS_VISIBLE);
}

class GlassTimerTest : public GlassFormTest {
 protected:
  // Returns a fresh vector on each call, in the same order as the intervals checked in
  // AllStartStoppedWithTheirIntervals.
  std::vector<WindowTimer*> Timers() {
    return {&glass.StartupTimer, &glass.TimerMotion, &glass.TimerRender, &glass.TimerMessage,
            &glass.TimerHint};
  }
};

TEST_F(GlassTimerTest, AllStartStoppedWithTheirIntervals) {
  // StartupTimer 1000 ms, TimerMotion 100, TimerRender 200, TimerMessage 400, TimerHint 300.
  const std::vector<int> intervals{1000, 100, 200, 400, 300};
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    EXPECT_FALSE(Timers()[i]->Running()) << i;
    EXPECT_EQ(Timers()[i]->Interval(), intervals[i]) << i;
  }
}

TEST_F(GlassTimerTest, EachTickReachesItsOwnTimerThroughTheMessageLoop) {
  for (WindowTimer* timer : Timers()) {
    std::vector<WindowTimer*> ticked;
    // Every timer's OnTick is reset for each round, so each lambda captures this round's ticked
    // rather than one already out of scope. A tick delivered to the wrong timer would be recorded
    // under that timer.
    for (WindowTimer* each : Timers()) each->OnTick = [&ticked, each] { ticked.push_back(each); };
    timer->SetInterval(1);
    EXPECT_FALSE(timer->Running()) << "setting the interval does not start a timer";
    timer->Start();
    EXPECT_TRUE(timer->Running());
    ASSERT_TRUE(PumpUntil([&] { return !ticked.empty(); }));
    timer->Stop();
    EXPECT_FALSE(timer->Running());
    // Exactly one tick, and only from the started timer.
    EXPECT_EQ(ticked, std::vector<WindowTimer*>{timer});
  }
}

TEST_F(GlassTimerTest, ANewIntervalRestartsARunningTimer) {
  WindowTimer& timer = glass.TimerRender;
  bool ticked = false;
  timer.OnTick = [&] { ticked = true; };
  // An hour-long interval cannot elapse during the test, so a tick proves the 1 ms interval
  // replaced it while the timer was running.
  timer.SetInterval(3600 * 1000);
  timer.Start();
  timer.SetInterval(1);
  EXPECT_TRUE(timer.Running());
  EXPECT_EQ(timer.Interval(), 1);
  EXPECT_TRUE(PumpUntil([&] { return ticked; }));
  timer.Stop();
}

// A tick already queued when its timer stops must not run the timer's reaction.
TEST_F(GlassTimerTest, OnlyARunningTimerTicks) {
  WindowTimer& timer = glass.TimerMotion;
  int ticks = 0;
  timer.OnTick = [&] { ++ticks; };
  // A WM_TIMER sent by hand with the timer's id stands for a tick queued after Stop; a stopped
  // timer must ignore it.
  SendMessageW(glass.Handle(), WM_TIMER, timer.Id(), 0);
  EXPECT_EQ(ticks, 0);

  // Running with an hour interval, so the only tick counted is the one sent next.
  timer.SetInterval(3600 * 1000);
  timer.Start();
  SendMessageW(glass.Handle(), WM_TIMER, timer.Id(), 0);
  EXPECT_EQ(ticks, 1);
  timer.Stop();
}

TEST_F(GlassTimerTest, AnErrorInATickIsShownAndTheTimerGoesOn) {
  WindowTimer& timer = glass.TimerMessage;
  int ticks = 0;
  timer.OnTick = [&] {
    // The first tick throws; a second tick arriving shows the timer kept running after the error.
    if (++ticks == 1) throw std::runtime_error("'x' is not a valid integer value");
  };
  timer.SetInterval(1);
  timer.Start();
  EXPECT_TRUE(PumpUntil([&] { return ticks == 2; }));
  timer.Stop();
  // The error is shown once, through the dialogs, with its message unchanged.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"'x' is not a valid integer value"});
}

}  // namespace
}  // namespace vellora::win32
