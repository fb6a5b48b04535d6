// What only a real window manager shows (each test makes its Qt application on Xvfb with openbox, and is
// skipped where they are not installed): a box is a transient of the form that asked, modal, and shows
// neither a minimise nor a maximise button; a form shown modally is a modal transient of the form that
// opened it, stays in front of it when that form is clicked, and goes and comes back with it; a minimised
// form keeps its window's geometry across a language switch and takes the switched size when the window
// manager restores it; a form shown after a panel appeared fits the work area the panel left.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtDialogs.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestScreens.h"
#include "translation/Translationclasses.h"
#include "translation/Ttranslator.h"

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
  const auto reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)>(
      xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, static_cast<uint16_t>(strlen(name)), name), nullptr),
      &free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property (atoms or window ids), as the server has them now.
std::vector<uint32_t> Property(xcb_window_t window, const char* name) {
  const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>(
      xcb_get_property_reply(Connection(), xcb_get_property(Connection(), 0, window, Atom(name), XCB_ATOM_ANY, 0, 64), nullptr),
      &free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool Has(const std::vector<uint32_t>& values, const char* atom) {
  return std::find(values.begin(), values.end(), Atom(atom)) != values.end();
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

// The window's place and size as the server has them, relative to the window manager's frame.
QRect ServerGeometry(const QWidget& window) {
  const auto reply = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)>(
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), static_cast<xcb_window_t>(window.winId())), nullptr),
      &free);
  return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
}

// What a pager or task bar asks of the window manager: to bring the window back and activate it.
void AskToActivate(const QWidget& window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(window.winId());
  event.type = Atom("_NET_ACTIVE_WINDOW");
  event.data.data32[0] = 2;  // asked by the user's tool
  xcb_send_event(Connection(), 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(Connection());
}

// The X server's test extension, which xcb looks up (and numbers) on its first use.
xcb_extension_t TestInputExtension = {"XTEST", 0};

// What the user's mouse does, faked through the X server's test extension: the window manager gets it
// as it gets the user's (a synthetic event sent to a window would bypass its grabs).
void FakeInput(uint8_t type, uint8_t button, QPoint at) {
  struct {
    uint8_t Major = 0, Minor = 0;  // filled in by xcb
    uint16_t Length = 0;
    uint8_t Type, Detail;
    uint8_t Pad0[2] = {};
    uint32_t Time = 0;  // now
    xcb_window_t Root;
    uint8_t Pad1[8] = {};
    int16_t X, Y;
    uint8_t Pad2[7] = {};
    uint8_t Device = 0;
  } request{};
  request.Type = type;
  request.Detail = button;
  request.Root = Root();
  request.X = static_cast<int16_t>(at.x());
  request.Y = static_cast<int16_t>(at.y());
  static_assert(sizeof request == 36);
  constexpr uint8_t kFakeInput = 2;
  const xcb_protocol_request_t kind{2, &TestInputExtension, kFakeInput, 1};
  iovec parts[4] = {{}, {}, {&request, sizeof request}, {nullptr, 0}};
  xcb_send_request(Connection(), 0, parts + 2, &kind);
  xcb_flush(Connection());
}

bool CanFakeInput() {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(Connection(), &TestInputExtension);
  return extension && extension->present;
}

// A click of the left button at a point of the screen.
void ClickAt(QPoint at) {
  FakeInput(XCB_MOTION_NOTIFY, 0, at);
  FakeInput(XCB_BUTTON_PRESS, 1, at);
  FakeInput(XCB_BUTTON_RELEASE, 1, at);
}

// Waits until the window manager has handled every event it got so far: it answers a request for the
// frame of a window it does not manage once it comes to it. False when it does not within seconds.
bool WindowManagerCaughtUp() {
  xcb_connection_t* connection = Connection();
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, Root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = probe;
  event.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
  const bool answered = QTest::qWaitFor([&] { return !Property(probe, "_NET_FRAME_EXTENTS").empty(); }, 5000);
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return answered;
}

// Minimised, as the window manager has it: in the iconic state (ICCCM's WM_STATE).
bool Iconic(const QWidget& window) {
  constexpr uint32_t kIconicState = 3;
  const std::vector<uint32_t> state = Property(static_cast<xcb_window_t>(window.winId()), "WM_STATE");
  return !state.empty() && state[0] == kIconicState;
}

// Waits until the window manager and the program are done with each other: the window manager has
// handled what it got, the program what the window manager told it, and the window manager what the
// program asked in answer (to activate the modal window, say).
bool QuietWithTheWindowManager() {
  if (!WindowManagerCaughtUp()) return false;
  testsupport::Settle();
  return WindowManagerCaughtUp();
}

// Where the window is in the window manager's stacking order, from the bottom; -1 when it is not there.
int StackingPlace(const QWidget& window) {
  const std::vector<uint32_t> stacking = Property(Root(), "_NET_CLIENT_LIST_STACKING");
  const auto found = std::find(stacking.begin(), stacking.end(), static_cast<uint32_t>(window.winId()));
  return found == stacking.end() ? -1 : static_cast<int>(found - stacking.begin());
}

class WindowManager : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterVclClasses();
    RegisterTranslationClasses();
  }
  void SetUp() override {
    if (!FScreen.Failure().empty()) GTEST_SKIP() << FScreen.Failure();
    ASSERT_NE(nullptr, Connection()) << "Qt did not reach the X server";
  }

  testsupport::TXvfbOpenboxScreen FScreen{1280, 720};  // made before the Qt application, ended after it
  int FArgc = 1;
  char FName[16] = "wm_tests";
  char* FArgv[2] = {FName, nullptr};
  TQtPlatform FPlatform{FArgc, FArgv};
};

// A form beside the main one asks twice in one handler: each box is a modal transient of that form
// (the window manager may hand the activation back to the form only after the first box is gone), with
// neither a minimise nor a maximise button; a box minimised all the same never goes without its form.
TEST_F(WindowManager, ABoxIsAModalTransientOfTheAskingFormWithoutMinimiseOrMaximise) {
  TForm main(nullptr), asking(nullptr);
  main.SetBounds(20, 20, 500, 300);
  asking.SetBounds(300, 150, 500, 300);
  Application->SetMainForm(&main);
  testsupport::ShowActive(main);
  testsupport::ShowActive(asking);
  QWidget* window = WidgetOf(asking);
  int looked = 0;
  // Looks at the box once it is up, then cancels it.
  const auto lookAtTheBox = [&](bool minimise) {
    testsupport::WhenModalIsUp([&, minimise](QWidget& up) {
      auto* box = qobject_cast<QMessageBox*>(&up);
      ASSERT_NE(nullptr, box) << "the modal window is no box";
      ++looked;
      const auto boxId = static_cast<xcb_window_t>(box->winId());
      // The window manager says what it allows once it manages the box.
      testsupport::SettleUntil([&] { return !Property(boxId, "_NET_WM_ALLOWED_ACTIONS").empty(); });
      EXPECT_EQ(std::vector<uint32_t>{static_cast<uint32_t>(window->winId())}, Property(boxId, "WM_TRANSIENT_FOR"));
      EXPECT_TRUE(Has(Property(boxId, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
      EXPECT_TRUE(Has(Property(boxId, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));
      // No minimise or maximise button asked for (the hints' decorations, then functions), and no
      // maximising; openbox still lets a transient be minimised, with its form.
      const std::vector<uint32_t> hints = Property(boxId, "_MOTIF_WM_HINTS");
      ASSERT_GE(hints.size(), 3u);
      constexpr uint32_t kMinimizeDecoration = 1u << 5, kMaximizeDecoration = 1u << 6;
      constexpr uint32_t kMinimizeFunction = 1u << 3, kMaximizeFunction = 1u << 4;
      EXPECT_EQ(0u, hints[2] & (kMinimizeDecoration | kMaximizeDecoration));
      EXPECT_EQ(0u, hints[1] & (kMinimizeFunction | kMaximizeFunction));
      const std::vector<uint32_t> allowed = Property(boxId, "_NET_WM_ALLOWED_ACTIONS");
      EXPECT_TRUE(Has(allowed, "_NET_WM_ACTION_CLOSE"));
      EXPECT_FALSE(Has(allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ") || Has(allowed, "_NET_WM_ACTION_MAXIMIZE_VERT"));
      if (minimise) {
        box->showMinimized();
        QTest::qWait(300);
        EXPECT_TRUE(!box->isMinimized() || window->isMinimized()) << "the box was minimised without its form";
        if (window->isMinimized()) {
          AskToActivate(*window);
          testsupport::SettleUntil([&] { return !window->isMinimized() && !box->isMinimized(); });
        }
        EXPECT_TRUE(box->isVisible() && !box->isMinimized());
      }
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
    });
  };
  Application->Dispatch(&asking, [&] {
    lookAtTheBox(true);
    EXPECT_EQ(mrCancel, Dialogs().MessageDlg(L"Save?", mtConfirmation, mbYesNoCancel, 0, mbYes));
    lookAtTheBox(false);
    EXPECT_EQ(mrCancel, Dialogs().MessageDlg(L"Save the other?", mtConfirmation, mbYesNoCancel, 0, mbYes));
  });
  EXPECT_EQ(2, looked) << "not every box came up";
  Application->SetMainForm(nullptr);
}

// A form shown modally by another's handler (the print form's Generate PDF, say), sizeable or a dialog:
// the window manager knows it as a modal transient of that form, keeps it in front when the user clicks
// that form, and minimises and restores the two together, whichever of them is minimised.
TEST_F(WindowManager, AModalFormStaysInFrontOfTheFormItBlocksAndGoesAndComesBackWithIt) {
  ASSERT_TRUE(CanFakeInput()) << "the X server cannot fake the mouse";
  TForm opener(nullptr), modal(nullptr);
  opener.SetBounds(20, 20, 700, 500);
  modal.SetBounds(400, 300, 400, 250);
  Application->SetMainForm(&opener);
  testsupport::ShowActive(opener);
  QWidget* owner = WidgetOf(opener);
  for (TFormBorderStyle style : {bsSizeable, bsDialog}) {
    SCOPED_TRACE(style == bsSizeable ? "sizeable" : "dialog");
    modal.SetBorderStyle(style);
    testsupport::WhenModalIsUp([&](QWidget& window) {
      const auto id = static_cast<xcb_window_t>(window.winId());
      testsupport::SettleUntil([&] { return !Property(id, "_NET_WM_ALLOWED_ACTIONS").empty(); });
      EXPECT_EQ(std::vector<uint32_t>{static_cast<uint32_t>(owner->winId())}, Property(id, "WM_TRANSIENT_FOR"));
      EXPECT_TRUE(Has(Property(id, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));

      // A corner of the form that the modal form leaves uncovered, wherever the window manager put it.
      const QRect inside = owner->rect().adjusted(10, 10, -10, -10);
      const QPoint corners[] = {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()};
      const auto uncovered = std::find_if(std::begin(corners), std::end(corners), [&](QPoint corner) {
        return !window.frameGeometry().contains(owner->mapToGlobal(corner));
      });
      ASSERT_NE(std::end(corners), uncovered);
      ClickAt(owner->mapToGlobal(*uncovered));
      ASSERT_TRUE(QuietWithTheWindowManager()) << "the window manager did not answer within seconds";
      EXPECT_GT(StackingPlace(window), StackingPlace(*owner)) << "the click on the form raised it above its modal form";
      EXPECT_GE(StackingPlace(*owner), 0);

      struct TMinimised {
        QWidget* Window;
        const char* Name;
      };
      for (const TMinimised& minimised :
           {TMinimised{&window, "the modal form"}, TMinimised{owner, "the form it blocks"}}) {
        SCOPED_TRACE(std::string(minimised.Name) + " minimised");
        minimised.Window->showMinimized();  // as the title bar's button asks the window manager
        const auto both = [&](bool iconic) {
          return Iconic(window) == iconic && Iconic(*owner) == iconic && window.isMinimized() == iconic &&
                 owner->isMinimized() == iconic;
        };
        testsupport::SettleUntil([&] { return both(true); });
        EXPECT_TRUE(both(true)) << "the two go together";
        ASSERT_TRUE(QuietWithTheWindowManager()) << "the window manager did not answer within seconds";
        AskToActivate(*owner);
        testsupport::SettleUntil([&] { return both(false); });
        EXPECT_TRUE(both(false)) << "the two come back together";
      }
      EXPECT_TRUE(window.isVisible());
      window.close();
    });
    EXPECT_EQ(mrCancel, testsupport::ShowModalFromHandlerOf(opener, modal));
  }
  Application->SetMainForm(nullptr);
  opener.Hide();
}

// A form file whose form is larger in French.
const wchar_t kSwitchedForm[] =
    L"object Form1: TForm\n"
    L"  Left = 100\n"
    L"  Top = 80\n"
    L"  Caption = 'Station'\n"
    L"  ClientHeight = 261\n"
    L"  ClientWidth = 384\n"
    L"  object Translator: TTranslator\n"
    L"    Components = (\n"
    L"      'TForm Name : Form1'\n"
    L"      ' English-Section'\n"
    L"      ' - Caption: Station'\n"
    L"      ' - Hint: '\n"
    L"      ' - Position & Size: ,,400,300'\n"
    L"      ' French-Section'\n"
    L"      ' - Caption: Station'\n"
    L"      ' - Hint: '\n"
    L"      ' - Position & Size: ,,520,360')\n"
    L"  end\n"
    L"end\n";

TEST_F(WindowManager, AMinimisedFormKeepsItsGeometryAcrossASwitchAndTakesTheNewSizeWhenRestored) {
  TForm form(nullptr);
  ReadFormText(&form, kSwitchedForm);
  auto* translator = form.FindComponentAs<TTranslator>(L"Translator");
  ASSERT_NE(nullptr, translator);
  testsupport::ShowActive(form);
  QWidget* window = WidgetOf(form);
  window->showMinimized();  // as the title bar's button asks the window manager
  testsupport::SettleUntil([&] { return form.WindowState() == wsMinimized; });
  ASSERT_EQ(wsMinimized, form.WindowState());
  const QRect minimised = ServerGeometry(*window);

  translator->SetLanguage(vx::lgFrench);
  QTest::qWait(300);  // whatever the window manager does with it, it has done by now
  EXPECT_TRUE(window->isMinimized());
  EXPECT_EQ(wsMinimized, form.WindowState());
  EXPECT_EQ(minimised, ServerGeometry(*window)) << "the minimised window keeps its geometry";

  AskToActivate(*window);
  const QSize french(520 - form.WindowFrameWidth(), 360 - form.WindowFrameHeight());
  testsupport::SettleUntil([&] { return form.WindowState() == wsNormal && ServerGeometry(*window).size() == french; });
  EXPECT_EQ(wsNormal, form.WindowState());
  EXPECT_EQ(french, ServerGeometry(*window).size());
  EXPECT_EQ(french, QSize(form.ClientWidth(), form.ClientHeight()));
  form.Hide();
}

// A panel of the desktop that appears after the program started: a dock window along the top of the
// screen that reserves its height (its strut), which the window manager takes out of the work area.
class TTopPanel {
public:
  explicit TTopPanel(int height) : FWindow(xcb_generate_id(Connection())) {
    xcb_connection_t* connection = Connection();
    const int width = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->width_in_pixels;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, FWindow, Root(), 0, 0, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
    Set("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {dock});
    // Left, right, top, bottom; then where along each edge: the top one across the whole width.
    const auto top = static_cast<uint32_t>(height), right = static_cast<uint32_t>(width - 1);
    Set("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, top, 0});
    Set("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, top, 0, 0, 0, 0, 0, 0, right, 0, 0});
    xcb_map_window(connection, FWindow);
    xcb_flush(connection);
  }
  ~TTopPanel() {
    xcb_destroy_window(Connection(), FWindow);
    xcb_flush(Connection());
  }
  TTopPanel(const TTopPanel&) = delete;
  TTopPanel& operator=(const TTopPanel&) = delete;

private:
  void Set(const char* name, xcb_atom_t type, const std::vector<uint32_t>& values) {
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, FWindow, Atom(name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
  }

  xcb_window_t FWindow;
};

// A panel that appears after the program started takes its room from the work area: a form shown
// afterwards, larger than what is left, is brought into what is left, clear of the panel.
TEST_F(WindowManager, AFormShownAfterAPanelAppearedFitsTheWorkAreaLeft) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(screen, QGuiApplication::primaryScreen()->availableGeometry()) << "a panel before the test's";
  TTopPanel panel(40);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(testsupport::kOtherProcessDeadline);
  ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::primaryScreen()->availableGeometry().top() == 40; },
                              static_cast<int>(waited.count())))
      << "the window manager never took the panel's room out of the work area";
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

  TForm form(nullptr);
  form.SetPosition(poScreenCenter);
  form.SetBounds(0, 0, 1000, 700);
  testsupport::ShowActive(form);
  QWidget* window = WidgetOf(form);
  ASSERT_TRUE(QuietWithTheWindowManager()) << "the window manager did not answer";
  EXPECT_TRUE(area.contains(window->frameGeometry()))
      << "frame from " << window->frameGeometry().top() << " to " << window->frameGeometry().bottom()
      << ", work area from " << area.top() << " to " << area.bottom();
  form.Hide();
}

}  // namespace
