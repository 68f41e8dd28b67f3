// Full screen and zoom as the form offers them: the scene scaled on the form's screen, what
// the show draws reaching it, and the window coming back as it was. The form runs offscreen.

#include "desktop/form.h"
#include "event_pump.h"
#include "form_steering.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Uoskeva::TForm1;

// What reached the window, read back from the screen: a grab of the widget would paint again.
QRgb OnScreen(QWidget& window, QPoint p) {
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    return shot.valid(p) ? shot.pixel(p) & 0xffffff : 0xdeadbeef;
}

// Quiet and shown, with the events of its first showing run.
std::unique_ptr<TForm1> ShownQuietForm() {
    auto form = FormSteering::QuietForm();
    form->show();
    PumpUntil([] { return false; });
    return form;
}

TEST(LargestZoom, TheWindowWithItsMarginsMustFitTheScreen) {
    const QSize scene(605, 386), margins(21, 61);
    EXPECT_EQ(Uoskeva::LargestZoom({1024, 768}, scene, margins), 1);
    EXPECT_EQ(Uoskeva::LargestZoom({1920, 1050}, scene, margins), 2);
    EXPECT_EQ(Uoskeva::LargestZoom({3840, 2160}, scene, margins), 5);
    EXPECT_EQ(Uoskeva::LargestZoom({300, 200}, scene, margins), 1);
}

// The offscreen screen (800 x 600) holds the window at zoom 1 only: Ctrl+= there does
// nothing to the window, and says so in a note over it; zoom 1 asked again is no news.
TEST(Zoom, WithNoRoomForALargerWindowItSaysSo) {
    const auto quiet = ShownQuietForm();
    TForm1& form = *quiet;
    ASSERT_EQ(form.Views.MaxZoom(), 1);
    const QSize before = form.size();
    form.Views.SetZoom(1);
    EXPECT_FALSE(QToolTip::isVisible());

    form.Views.SetZoom(2);
    EXPECT_EQ(form.Views.Zoom(), 1);
    EXPECT_EQ(form.size(), before);
    EXPECT_TRUE(PumpUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), Uoskeva::TViewModes::NoRoomNote);
    QToolTip::hideText();
}

TEST(FullScreen, CoversTheScreenAndShowsWhatTheShowDraws) {
    const auto quiet = ShownQuietForm();
    TForm1& form = *quiet;
    form.SetFullScreen(true);
    // The full repaint a new view owes the scene runs first; drawing before it would be
    // painted over by it.
    PumpUntil([] { return false; });
    const Uoskeva::TSceneView* view = form.Views.FullScreenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), form.screen()->geometry());
    EXPECT_TRUE(form.isHidden());

    const QRect place = view->Scaler().Placement();
    Sprites::TCanvas& canvas = form.Show.Scene().Canvas();
    canvas.Brush.Color = Sprites::clRed;
    canvas.FillRect(Sprites::Bounds(100, 50, 10, 8));
    form.PaintBox1.Flush();
    QWidget& full = *form.Views.FullScreenView();
    const QPoint inside = place.topLeft() + QPoint(105, 54);
    ASSERT_TRUE(PumpUntil([&] { return OnScreen(full, inside) == 0xff0000u; }));
    if (place.left() > 0) {
        EXPECT_EQ(OnScreen(full, {0, 0}), 0u) << "black around the scene";
    }

    // A full repaint the show asks for runs although the window's own scene is hidden.
    form.PaintBox1.Invalidate();
    form.PaintBox1.Flush(); // as the event loop does before it waits
    const Sprites::TBitmap& front = form.PaintBox1.FrontBuffer();
    ASSERT_TRUE(PumpUntil([&] { return front.Pixel(105, 54) != Sprites::clRed; }));
    ASSERT_TRUE(PumpUntil([&] { return OnScreen(full, inside) != 0xff0000u; }));
}

TEST(FullScreen, LeavingItBringsTheWindowBackAsItWas) {
    const auto quiet = ShownQuietForm();
    TForm1& form = *quiet;
    form.move(40, 30);
    const QRect before = form.geometry();
    form.SetFullScreen(true);
    form.SetFullScreen(false);
    PumpUntil([] { return false; }); // the full repaint the window owes the scene, first
    EXPECT_EQ(form.Views.FullScreenView(), nullptr);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.geometry(), before);

    // The window's own scene receives the show's drawing again.
    form.Show.Scene().Canvas().Brush.Color = Sprites::clLime;
    form.Show.Scene().Canvas().FillRect(Sprites::Bounds(10, 10, 4, 4));
    form.PaintBox1.Flush();
    const QPoint atScene = form.PaintBox1.mapTo(&form, QPoint(11, 11));
    EXPECT_TRUE(PumpUntil([&] { return OnScreen(form, atScene) == 0x00ff00u; }));
}

// A dialog that belongs to the window hidden behind the full screen opens behind it on some
// window managers, unseen and without the keyboard.
TEST(FullScreen, TheGreetingDialogOpensOverTheWindowShownWithItsTextSelected) {
    const auto quiet = ShownQuietForm();
    TForm1& form = *quiet;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full screen" : "window");
        form.SetFullScreen(full);
        PumpUntil([] { return false; });
        const QWidget& shown = form.Views.ShownWindow();
        EXPECT_EQ(&shown, full ? static_cast<QWidget*>(form.Views.FullScreenView()) : &form);
        form.GreetingDialog.Ask();
        QInputDialog* dialog = form.GreetingDialog.Dialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), shown.windowHandle());
        EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == dialog; }));
        const auto* line = dialog->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->hasFocus());
        EXPECT_EQ(line->selectedText(), dialog->textValue());
        dialog->reject();
    }
}

TEST(FullScreen, FitModeFillsTheScreenAsFarAsTheAspectAllows) {
    const auto quiet = ShownQuietForm();
    TForm1& form = *quiet;
    form.Views.SetScaleMode(Uoskeva::TScaleMode::Fit);
    form.SetFullScreen(true);
    const QRect place = form.Views.FullScreenView()->Scaler().Placement();
    const QSize screen = form.screen()->geometry().size();
    EXPECT_TRUE(place.width() == screen.width() || place.height() == screen.height());
    EXPECT_EQ(form.Views.FullScreenView()->Scaler().Factor(), 0) << "filtered";
}

} // namespace
