#pragma once
// The show's window: a bar of controls over a black area that holds the scene. The show
// itself (TShow), held with its additions by the window's session, plays on its own; the
// window wires the bar's controls to it, shows its values, drives its clock with two timers
// and presents its scene.

#include "core/newyear/countdown_show.h"
#include "core/session/session.h"
#include "core/show.h"
#include "desktop/present/fullscreen.h"
#include "desktop/present/paintbox.h"
#include "desktop/steer/click_steering.h"
#include "desktop/steer/greeting_dialog.h"
#include "desktop/steer/keys_menu.h"
#include "desktop/steer/window_screen.h"
#include "timer.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace Uoskeva {

class TForm1 : public QWidget, private TShowClock {
  public:
    // What drives the show: the window's two timers, or a simulated clock that its owner
    // steps through Session, the show's driver (the pixel guard replays the window that way).
    enum class TClock { Timers, Simulated };

    explicit TForm1(TClock clock = TClock::Timers);
    ~TForm1() override;

    // ---- window-wide handlers
    void FormCreate();
    void FormDestroy();
    void FormResize();
    void PaintBox1Paint();
    void Button1Click();
    void CheckBox1Click();
    void Timer1Timer();

    // ---- handlers that hand the bar's controls to the show
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CheckBox2Click();
    void Timer2Timer();

    // ---- how the scene reaches the screen: zoom, full screen, scale mode
    void SetFullScreen(bool on) { Views.SetFullScreen(on); }

    // ---- the two timers that drive the show's clock, made before the show that asks them
    TTimer Timer1{16}; // asks for 1 ms; one event per display frame is what the show expects
    TTimer Timer2;

    TShowSession Session;
    TShow& Show;

    // ---- controls, each declared after its parent
    QFrame Panel1{this};
    QPushButton Button1{"Quitter", &Panel1};
    QLabel Label1{"Speed", &Panel1};
    QSpinBox UpDown1{&Panel1}; // the edit field Edit1 with its spinner
    QLabel Label2{"Fusées", &Panel1};
    QSpinBox UpDown2{&Panel1}; // the edit field Edit2 with its spinner
    QPushButton Button3{"Voeux", &Panel1};
    QPushButton Button4{"Surprise", &Panel1};
    QCheckBox CheckBox2{"Flashes", &Panel1};
    QCheckBox CheckBox1{"Trace", &Panel1};
    QPushButton Button2{"Effacer traces", &Panel1};
    QFrame Panel2{this};
    TPaintBox PaintBox1{Show.Scene(), &Panel2};

    TViewModes Views{*this, Panel2, PaintBox1};

    // ---- additions beyond the bar: the countdown to midnight with its finale, and rockets
    // fired by a click on the scene
    TCountdownShow& CountdownShow;
    TClickLauncher ClickLauncher{Show};
    // The user's own words for the greeting, typed while the show runs.
    TGreetingDialog GreetingDialog{Show, *this, &Views};
    // The rows of the table of actions that only the window carries out.
    TWindowScreen Screen{Session.Actions(), Views, GreetingDialog, [this] { Quit(); }};
    // The keys and the scene's context menu: an entry for each row the window offers.
    TKeysMenu Actions{Session.Actions(), *this};

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The show's clock, on the two timers.
    void SetLaunchInterval(int32_t ms) override { Timer2.SetInterval(ms); }
    void RestartLaunchWait() override;
    void RestartFrames() override;

    void SetUpControls();
    void ConnectHandlers();
    void SetUpKeysAndMenu();
    void Quit();
    void ShowValues();
    TListeners<>::TId ValuesListener = 0;
    void LayOutPanels();
    void CentreScene();
    void CentreOnScreen();
};

} // namespace Uoskeva
