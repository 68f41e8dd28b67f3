// The window as a user meets it: layout, controls, scene placement, typed input, the speed
// control, and what reaches the screen. The form runs offscreen; timers are driven by calling
// their handlers.

#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "event_pump.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <sprites/qt/image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Uoskeva::TForm1;

// A condition that is never true makes PumpUntil go through all of its 200 passes, so events that
// other events post along the way are delivered too. It does not sleep, so a timer that is not yet
// due may not fire here.
void PumpEvents() {
    PumpUntil([] { return false; });
}

// Both events are handed straight to the target and handled before this returns, so neither an
// active window nor keyboard focus is needed and the result can be checked at once. The text is
// what a field inserts; Tab and Return are sent without any.
void PressKey(QWidget& target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &release);
}

// Characters go in one by one, so the field judges every partial input as it would under a user's
// hands. Qt's codes for ASCII letters are those of the capitals: the "e" of "1e3" is sent as key E
// with the text "e". For "-" or "é" the key is unknown and the text alone carries the character.
void TypeText(QWidget& target, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode())
                                                                  : int(Qt::Key_unknown);
        PressKey(target, key, QString(c));
    }
}

// A spin box keeps its line edit as a child and gives no public access to it, so it is looked up
// by type.
QLineEdit& EditOf(QSpinBox& spinner) {
    return *spinner.findChild<QLineEdit*>();
}

// A shown form whose first paint has happened, with its timers stopped so that nothing
// moves while a test looks.
struct TShownForm {
    TForm1 Form;

    TShownForm() {
        Form.show();
        PumpUntil([this] { return Form.isVisible() && Form.PaintBox1.isVisible(); });
        StopTimers();
    }
    // Kept apart from the constructor because a resize switches Timer1 on again, and a test that
    // resizes has to stop it once more.
    void StopTimers() {
        Form.Timer1.SetEnabled(false);
        Form.Timer2.SetEnabled(false);
    }
};

// Records the paint events a widget receives.
class TPaintLog : public QObject {
  public:
    // Create the log after pending paints have been pumped, or the paints of showing the window
    // end up in it. Declared after the form, it is destroyed first and drops out as a filter
    // before the widget goes.
    explicit TPaintLog(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> Regions;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // The event is only noted and passes on to the widget, so the painting still happens and
        // the screen can be read back afterwards.
        return false;
    }
};

// Check boxes count as buttons here. A spinner is neither button nor label and yields a null
// string, which Qt compares as equal to the empty caption in the table of controls.
QString CaptionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return {};
}

TEST(FormLayout, WindowAndControlsSitWhereTheLayoutPutsThem) {
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Oskeva - Tarvel");
    EXPECT_EQ(form.size(), QSize(626, 447));
    EXPECT_EQ(form.font().family(), "Arial");
    EXPECT_EQ(form.font().pixelSize(), 13);
    EXPECT_EQ(form.Panel1.geometry(), QRect(0, 0, 626, 29));
    EXPECT_EQ(form.Panel2.geometry(), QRect(0, 29, 626, 418));
    EXPECT_EQ(form.Panel2.palette().color(QPalette::Window), QColor(Qt::black));

    struct TControl {
        const QWidget* Widget;
        QRect Geometry;
        QString Caption;
    };
    const std::vector<TControl> controls = {
        {&form.Button1, {4, 2, 69, 25}, "Quitter"},
        {&form.Label1, {76, 6, 37, 16}, "Speed"},
        {&form.UpDown1, {120, 2, 40, 24}, ""},
        {&form.Label2, {167, 6, 43, 16}, "Fusées"},
        {&form.UpDown2, {216, 2, 40, 24}, ""},
        {&form.Button3, {264, 2, 61, 25}, "Voeux"},
        {&form.Button4, {328, 2, 65, 25}, "Surprise"},
        {&form.CheckBox2, {404, 6, 69, 17}, "Flashes"},
        {&form.CheckBox1, {476, 6, 53, 17}, "Trace"},
        {&form.Button2, {532, 2, 93, 25}, "Effacer traces"},
    };
    for (const TControl& c : controls) {
        SCOPED_TRACE(c.Caption.toStdString());
        EXPECT_EQ(c.Widget->parentWidget(), &form.Panel1);
        EXPECT_EQ(c.Widget->geometry(), c.Geometry);
        EXPECT_EQ(CaptionOf(c.Widget), c.Caption);
    }
    EXPECT_EQ(form.PaintBox1.parentWidget(), &form.Panel2);
    EXPECT_EQ(form.Show.GreetingFont().Name, "Arial");
    EXPECT_EQ(form.Show.GreetingFont().Height, 27);
    EXPECT_EQ(form.Show.GreetingFont().Color, Sprites::clRed);
}

TEST(FormLayout, SpinnersAndCheckBoxesStartAsLaidOut) {
    TForm1 form;
    EXPECT_EQ(form.UpDown1.minimum(), 0);
    EXPECT_EQ(form.UpDown1.maximum(), 16);
    EXPECT_EQ(form.UpDown1.value(), 6);
    EXPECT_FALSE(form.UpDown1.wrapping());
    EXPECT_EQ(form.UpDown2.minimum(), 3);
    EXPECT_EQ(form.UpDown2.maximum(), 8);
    EXPECT_EQ(form.UpDown2.value(), 6);
    EXPECT_FALSE(form.UpDown2.wrapping());
    EXPECT_TRUE(form.CheckBox2.isChecked());
    EXPECT_FALSE(form.CheckBox1.isChecked());
    EXPECT_FALSE(form.Show.Trace());
}

// The order is not the one on screen: from the speed spinner, Tab jumps to the "Trace" box near
// the right end. Button1 stands at both ends of the list, so the last Tab also proves that the
// chain closes.
TEST(FormLayout, TabWalksTheControlsInLayoutOrder) {
    TShownForm shown;
    TForm1& form = shown.Form;
    const std::vector<QWidget*> order = {&form.Button1, &form.UpDown1, &form.CheckBox1,
                                         &form.Button2, &form.UpDown2, &form.CheckBox2,
                                         &form.Button3, &form.Button4, &form.Button1};
    form.Button1.setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget* current = form.focusWidget();
        ASSERT_NE(current, nullptr);
        PressKey(*current, Qt::Key_Tab);
        QWidget* next = form.focusWidget();
        // A spinner's field takes the focus on its behalf.
        if (next && qobject_cast<QAbstractSpinBox*>(next->parentWidget()))
            next = next->parentWidget();
        EXPECT_EQ(next, order[i]) << "after " << i << " tabs";
    }
}

TEST(FormScene, SceneIsCentredInTheBlackArea) {
    TForm1 form;
    // The black area is 626 by 418 and the scene 605 by 386, so the margins are (626 - 605) / 2 =
    // 10 and (418 - 386) / 2 = 16, both rounded down. The scene's centre is counted inside the
    // scene: 605 / 2 = 302.
    EXPECT_EQ(form.PaintBox1.geometry(), QRect(10, 16, 605, 386));
    EXPECT_EQ(form.Show.SceneCenterX(), 302);
    EXPECT_EQ(form.Show.Tower().X(), 264);
    EXPECT_EQ(form.Show.Tower().Y(), 137);
    EXPECT_EQ(form.Show.Launcher().Cursor(), 1);
    ASSERT_NE(form.Show.Backdrop(), nullptr);
    EXPECT_EQ(form.Show.Backdrop()->Width(), 605);
    EXPECT_EQ(form.Show.Backdrop()->Height(), 386);
    ASSERT_NE(form.Show.Album(), nullptr);
    EXPECT_EQ(form.Show.Album()->GetRect(), Sprites::Rect(0, 0, 605, 386));
    EXPECT_EQ(form.Show.Album()->Screen, &form.Show.Scene().Canvas());
}

TEST(FormScene, ResizingRecentresTheSceneAndKeepsItsSize) {
    TShownForm shown;
    TForm1& form = shown.Form;
    struct TCase {
        QSize Window;
        QPoint SceneAt;
    };
    // Division truncates toward zero: (271 - 386) / 2 is -57, not -58.
    const std::vector<TCase> cases = {
        {{800, 600}, {97, 92}},
        {{500, 300}, {-52, -57}},
        {{626, 447}, {10, 16}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Window.width());
        // Timer1 is stopped before each resize so that the last check of the case speaks for this
        // resize and not for the one before.
        shown.StopTimers();
        form.resize(c.Window);
        PumpUntil([&] { return form.size() == c.Window; });
        EXPECT_EQ(form.Panel1.geometry(), QRect(0, 0, c.Window.width(), 29));
        EXPECT_EQ(form.Panel2.geometry(), QRect(0, 29, c.Window.width(), c.Window.height() - 29));
        // The height that counts is the window's less the 29 of the top panel: for 800 by 600 the
        // scene sits at (800 - 605) / 2 = 97 and (571 - 386) / 2 = 92. In a window smaller than
        // the scene the position turns negative and the scene is cut off evenly on both sides.
        EXPECT_EQ(form.PaintBox1.pos(), c.SceneAt);
        EXPECT_EQ(form.PaintBox1.size(), QSize(605, 386));
        EXPECT_EQ(form.Show.SceneCenterX(), 302);
        EXPECT_EQ(form.Show.Tower().Y(), 137);
        EXPECT_TRUE(form.Timer1.Enabled()) << "a resize switches Timer1 on again";
    }
}

TEST(FormInput, TypedTextNeverTakesASpinnerOutOfItsRange) {
    TForm1 form;
    const std::vector<QString> inputs = {"",    "abc",  "-5", "-", "17", "99999999999999999999",
                                         "1e3", "0x10", " 7", "2", "é",  "8"};
    for (QSpinBox* spinner : {&form.UpDown1, &form.UpDown2}) {
        for (const QString& input : inputs) {
            SCOPED_TRACE(input.toStdString());
            QLineEdit& edit = EditOf(*spinner);
            // Typed, as a user does, over the selected field.
            spinner->selectAll();
            TypeText(*spinner, input);
            // The range has to hold before Return as well, while the field may still contain
            // unfinished text such as a lone "-". Return then settles the input, and the field
            // must show the value actually in force.
            EXPECT_GE(spinner->value(), spinner->minimum());
            EXPECT_LE(spinner->value(), spinner->maximum());
            PressKey(*spinner, Qt::Key_Return);
            EXPECT_EQ(edit.text(), QString::number(spinner->value()));
            // Pasted whole, past any key filtering.
            edit.setText(input);
            EXPECT_GE(spinner->value(), spinner->minimum());
            EXPECT_LE(spinner->value(), spinner->maximum());
            PressKey(*spinner, Qt::Key_Return);
            EXPECT_EQ(edit.text(), QString::number(spinner->value()));
            EXPECT_GE(spinner->value(), spinner->minimum());
            EXPECT_LE(spinner->value(), spinner->maximum());
        }
    }
}

TEST(FormInput, ValidTextSetsThePositionAndInvalidTextKeepsIt) {
    TForm1 form;
    struct TCase {
        QSpinBox* Spinner;
        QString Typed;
        int Position;
    };
    // Digits are judged as they arrive. For "17" the 1 is taken, the 7 would pass the maximum of
    // 16 and is refused, so 1 remains. For "12" in the second spinner the 1 is below the minimum
    // of 3 but could still grow, the 2 would make 12 and is refused, and Return falls back from
    // the unfinished 1 to the old 6.
    const std::vector<TCase> cases = {
        {&form.UpDown1, "12", 12}, {&form.UpDown1, "0", 0},  {&form.UpDown1, "17", 1},
        {&form.UpDown2, "4", 4},   {&form.UpDown2, "12", 6}, {&form.UpDown2, "", 6},
        {&form.UpDown2, "9", 6},   {&form.UpDown1, "x", 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // Six lies in both ranges, 0 to 16 and 3 to 8, so each case starts from the same valid
        // value and a kept position can be told from one left by an earlier case.
        c.Spinner->setValue(6);
        c.Spinner->selectAll();
        TypeText(*c.Spinner, c.Typed);
        PressKey(*c.Spinner, Qt::Key_Return);
        EXPECT_EQ(c.Spinner->value(), c.Position);
        EXPECT_EQ(EditOf(*c.Spinner).text(), QString::number(c.Position));
    }
}

TEST(FormHandlers, TheSpeedDecidesHowManyShowStepsAnEventRuns) {
    TForm1 form;
    for (const int speed : {0, 1, 6, 16}) {
        form.UpDown1.setValue(speed);
        // The counter runs on from one speed to the next, so only the difference counts. The event
        // loop does not run in this test, so the real timer cannot add steps of its own, and speed
        // 0 must add none.
        const uint64_t before = form.Show.StepsRun();
        form.Timer1Timer();
        EXPECT_EQ(form.Show.StepsRun() - before, uint64_t(speed)) << "speed " << speed;
    }
}

TEST(FormHandlers, TraceFollowsTheCheckBoxAlsoWhenSetFromCode) {
    TForm1 form;
    // Setting the box from code makes Qt report a toggle but no click; a handler tied to clicks
    // alone would leave the trace off here.
    form.CheckBox1.setChecked(true);
    EXPECT_TRUE(form.Show.Trace());
    form.CheckBox1.click();
    EXPECT_FALSE(form.Show.Trace());
    form.CheckBox1.click();
    EXPECT_TRUE(form.Show.Trace());
}

TEST(FormHandlers, QuitterClosesTheWindow) {
    // The form has to be shown first: a window that was never shown is not visible anyway, and the
    // check would pass without the button doing anything.
    TShownForm shown;
    shown.Form.Button1.click();
    EXPECT_FALSE(shown.Form.isVisible());
}

TEST(FormHandlers, DestroyFreesTheSceneOnceAndForAll) {
    TForm1 form;
    // The handler is called by hand while the form still lives, so its results can be looked at.
    // The form's own destruction follows at the end of the test and meets a scene that is already
    // freed.
    form.FormDestroy();
    EXPECT_EQ(form.Show.Album(), nullptr);
    EXPECT_EQ(form.Show.Backdrop(), nullptr);
    EXPECT_FALSE(form.Timer1.IsRunning());
    form.PaintBox1Paint(); // a late paint finds no album and does nothing
}

TEST(FormTimers, TimersRunAtTheRatesTheShowExpects) {
    TForm1 form;
    EXPECT_EQ(form.Timer1.Interval(), 1);
    // Interval is what was asked for, EffectiveInterval what the timer really runs at: a request
    // for 1 ms becomes 16, while 70 stays as it is.
    EXPECT_EQ(form.Timer1.EffectiveInterval(), 16);
    EXPECT_TRUE(form.Timer1.IsRunning());
    EXPECT_EQ(form.Timer2.Interval(), 70);
    EXPECT_EQ(form.Timer2.EffectiveInterval(), 70);
    EXPECT_TRUE(form.Timer2.IsRunning());
    form.Timer2.SetInterval(0);
    EXPECT_FALSE(form.Timer2.IsRunning()) << "an interval of 0 keeps the timer quiet";
    // Timer2 was silenced by its interval and not switched off, so a new interval alone must bring
    // it back; there is no call to SetEnabled in between.
    form.Timer2.SetInterval(80);
    form.Timer1.SetEnabled(false);
    EXPECT_FALSE(form.Timer1.IsRunning());
    EXPECT_TRUE(form.Timer2.IsRunning());
}

TEST(FormTimers, AnIntervalSetInsideTheHandlerTimesTheNextEvent) {
    Uoskeva::TTimer timer;
    QEventLoop loop;
    int events = 0;
    timer.OnTimer = [&] {
        ++events;
        // Ten minutes is far beyond the test's length. If the old interval of 1 ms were still used
        // after the handler returns, the remaining time checked below would be tiny.
        timer.SetInterval(600000);
        loop.quit();
    };
    timer.SetInterval(1);
    timer.SetEnabled(true);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // only if the timer never fires
    loop.exec();
    // This also tells the two ways out of the loop apart: had the five-second fallback ended it,
    // the count would be 0.
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_GT(timer.RemainingTime(), 500000);
}

// What the window shows of the scene: read back from the screen, not from a grab that would
// paint again and hide a missing update.
QImage ScreenOfScene(const TForm1& form) {
    // The form must have been shown, since windowHandle() is null before the window exists. The
    // paint box sits inside Panel2, so its position is mapped to the window, whose coordinates the
    // grab uses.
    const QPoint origin = form.PaintBox1.mapTo(&form, QPoint(0, 0));
    QScreen* screen = form.windowHandle()->screen();
    return screen->grabWindow(form.winId(), origin.x(), origin.y(), 605, 386)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST(FormScreen, TheFirstPaintShowsTheBackdrop) {
    TForm1 form;
    // The timers stop before the window is shown, which is why TShownForm is not used: no step of
    // the show may draw between the white fill and the first paint.
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    // White serves as a marker in the scene's buffer. The wait below ends when the corner pixel is
    // no longer white, which means a paint has replaced it.
    form.Show.Scene().Canvas().Brush.Color = Sprites::clWhite;
    form.Show.Scene().Canvas().FillRect(Sprites::Rect(0, 0, 605, 386));
    form.show();
    const Sprites::TBitmap& front = form.PaintBox1.FrontBuffer();
    ASSERT_TRUE(PumpUntil([&] { return front.Pixel(0, 0) != Sprites::clWhite; }));
    // Away from the tower, which the album composites into its background.
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 200), QPoint(604, 385), QPoint(500, 30)}) {
        EXPECT_EQ(front.Pixel(p.x(), p.y()), form.Show.Backdrop()->Pixel(p.x(), p.y()))
            << p.x() << "," << p.y();
    }
    PumpEvents();
    const QImage shown = ScreenOfScene(form);
    EXPECT_EQ(shown.pixel(100, 200) & 0xffffff,
              Sprites::QtPlatform::ImageOf(front).pixel(100, 200) & 0xffffff);
}

TEST(FormScreen, DamageReachesTheWindowInOneUpdateOfItsRegion) {
    TShownForm shown;
    TForm1& form = shown.Form;
    PumpEvents();
    TPaintLog log(form.PaintBox1);
    Sprites::TCanvas& screen = form.Show.Scene().Canvas();
    screen.Brush.Color = Sprites::clRed;
    screen.FillRect(Sprites::Bounds(100, 50, 10, 8));
    // Pumping handles what is pending but does not let the event loop wait, so the hand-over that
    // precedes a wait stays out and the Flush below is the first to pass the damage on.
    PumpEvents();
    EXPECT_TRUE(log.Regions.empty()) << "drawing alone asks for no repaint";

    form.PaintBox1.Flush();
    // The filter logs a paint before the widget handles it, but the condition is looked at only
    // between passes, so the painting is over when the screen is read.
    ASSERT_TRUE(PumpUntil([&] { return !log.Regions.empty(); }));
    ASSERT_EQ(log.Regions.size(), 1u);
    // The damage is handed over in whole tiles: the region holds the drawing and no more
    // than the tiles it touches.
    EXPECT_TRUE(log.Regions[0].contains(QRect(100, 50, 10, 8)));
    // Tiles are 32 pixels square. The drawing covers 100 to 109 across and 50 to 57 down, which
    // lies within the single tile from 96 to 127 and 32 to 63.
    EXPECT_EQ(log.Regions[0], QRegion(96, 32, 32, 32));
    const QImage onScreen = ScreenOfScene(form);
    EXPECT_EQ(onScreen.pixel(100, 50) & 0xffffff, 0xff0000u);
    // (109, 57) is the drawing's last pixel. (110, 58) is just outside it but in the same
    // repainted tile, so it must keep its own colour.
    EXPECT_EQ(onScreen.pixel(109, 57) & 0xffffff, 0xff0000u);
    EXPECT_NE(onScreen.pixel(110, 58) & 0xffffff, 0xff0000u);
}

TEST(FormScreen, DamageFromAnyHandlerIsHandedOverBeforeTheLoopWaits) {
    TShownForm shown;
    TForm1& form = shown.Form;
    PumpEvents();
    TPaintLog log(form.PaintBox1);
    form.Show.Scene().Canvas().Brush.Color = Sprites::clRed;
    form.Show.Scene().Canvas().FillRect(Sprites::Bounds(20, 30, 4, 4));
    QEventLoop loop; // one turn of a waiting loop, as the program's own
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    // Unlike PumpEvents, exec() may wait for events, and that is the point at which the damage is
    // handed over without any call to Flush.
    loop.exec();
    ASSERT_TRUE(PumpUntil([&] { return !log.Regions.empty(); }));
    EXPECT_TRUE(log.Regions[0].contains(QRect(20, 30, 4, 4)));
    // Rows 30 to 33 cross the tile border at 32, so the tiles from 0 to 31 and from 32 to 63 are
    // both handed over, 32 wide and 64 high together.
    EXPECT_EQ(log.Regions[0], QRegion(0, 0, 32, 64)); // the two tiles it touches
}

TEST(FormScreen, InvalidateRepaintsTheWholeSceneFromTheAlbum) {
    TShownForm shown;
    TForm1& form = shown.Form;
    PumpEvents();
    Sprites::TCanvas& screen = form.Show.Scene().Canvas();
    screen.Brush.Color = Sprites::clRed;
    // The square goes only into the scene's canvas and not into the album, so a repaint from the
    // album must wipe it out. Pixel (305, 105), checked below, lies inside it.
    screen.FillRect(Sprites::Bounds(300, 100, 20, 20));
    form.PaintBox1.Flush();
    PumpEvents();
    form.PaintBox1.Invalidate();
    form.PaintBox1.Flush(); // as the event loop does before it waits
    const Sprites::TBitmap& front = form.PaintBox1.FrontBuffer();
    ASSERT_TRUE(PumpUntil([&] { return front.Pixel(305, 105) != Sprites::clRed; }));
    EXPECT_EQ(front.Pixel(305, 105), form.Show.Album()->Background->Pixel(305, 105));
}

} // namespace

namespace {

// "Effacer traces" asks for a whole repaint; nothing but the event loop carries it to the
// screen: the paint box takes it before the loop waits.
TEST(FormScreen, AWholeRepaintAButtonOwesReachesTheScreenThroughTheEventLoopAlone) {
    TShownForm shown;
    TForm1& form = shown.Form;
    PumpEvents();
    Sprites::TCanvas& screen = form.Show.Scene().Canvas();
    screen.Brush.Color = Sprites::clRed;
    screen.FillRect(Sprites::Bounds(300, 100, 20, 20));
    // Showing the form may have caused whole repaints already, so the count is taken here and the
    // click must add exactly one.
    const int64_t repaints = form.Show.Scene().WholeRepaints();
    TPaintLog paints(form.PaintBox1);
    QEventLoop loop;
    // The click comes from inside the running loop, as a user's would, and the 200 ms leave the
    // loop time to wait and to paint. Calling Flush or PumpEvents here would hide a repaint that
    // the loop alone fails to deliver.
    QTimer::singleShot(0, &form, [&] { form.Button2.click(); });
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(form.Show.Scene().WholeRepaints(), repaints + 1);
    EXPECT_EQ(form.PaintBox1.FrontBuffer().Pixel(305, 105),
              form.Show.Album()->Background->Pixel(305, 105));
    // The front buffer can be right while the window still shows the old picture, so a paint event
    // at the widget is asked for as well.
    EXPECT_FALSE(paints.Regions.empty()) << "the repaint was never shown";
}

} // namespace
