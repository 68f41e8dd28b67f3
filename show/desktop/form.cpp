#include "form.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace Uoskeva {

namespace {

constexpr int32_t ClientWidth = 626;
constexpr int32_t ClientHeight = 447;
constexpr int32_t BarHeight = 29;

QFont ArialPixels(int32_t pixels) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    return font;
}

void SetUpSpinner(QSpinBox& spinner, const TValueRange& range, int32_t position) {
    spinner.setRange(range.Min, range.Max);
    spinner.setValue(position);
    spinner.setWrapping(false);
    // Text that is no number in range never becomes the position: while typing the last
    // valid number stays, and leaving the field shows it again.
    spinner.setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

} // namespace

TForm1::TForm1(TClock clock)
    : Session(clock == TClock::Timers ? TShowSession(static_cast<TShowClock&>(*this))
                                      : TShowSession()),
      Show(Session.Show()), CountdownShow(Session.Countdown()) {
    setWindowTitle("Oskeva - Tarvel");
    setFont(ArialPixels(13));
    resize(ClientWidth, ClientHeight);
    SetUpControls();
    LayOutPanels();
    FormCreate();
    ConnectHandlers();
    SetUpKeysAndMenu();
    FireRocketsOnClicks(ClickLauncher, PaintBox1, Views);
    CentreOnScreen();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::SetUpControls() {
    Panel1.setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1.setBackgroundRole(QPalette::Button);
    Panel1.setAutoFillBackground(true);

    Button1.setGeometry(4, 2, 69, 25);
    Label1.setGeometry(76, 6, 37, 16);
    UpDown1.setGeometry(120, 2, 21 + 19, 24);
    SetUpSpinner(UpDown1, SpeedRange, Show.Speed());
    Label2.setGeometry(167, 6, 43, 16);
    UpDown2.setGeometry(216, 2, 21 + 19, 24);
    SetUpSpinner(UpDown2, RocketsRange, Show.Rockets());
    Button3.setGeometry(264, 2, 61, 25);
    Button4.setGeometry(328, 2, 65, 25);
    CheckBox2.setGeometry(404, 6, 69, 17);
    CheckBox2.setChecked(Show.Flashes());
    CheckBox1.setGeometry(476, 6, 53, 17);
    CheckBox1.setChecked(Show.Trace());
    Button2.setGeometry(532, 2, 93, 25);

    QWidget::setTabOrder(&Button1, &UpDown1);
    QWidget::setTabOrder(&UpDown1, &CheckBox1);
    QWidget::setTabOrder(&CheckBox1, &Button2);
    QWidget::setTabOrder(&Button2, &UpDown2);
    QWidget::setTabOrder(&UpDown2, &CheckBox2);
    QWidget::setTabOrder(&CheckBox2, &Button3);
    QWidget::setTabOrder(&Button3, &Button4);

    QPalette night = Panel2.palette();
    night.setColor(QPalette::Window, Qt::black);
    Panel2.setPalette(night);
    Panel2.setAutoFillBackground(true);

    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
}

// After FormCreate, so the initial states of the controls run no handler; from then on a
// state set from code runs the handler as a click does. Whatever changes a value of the
// show (the bar, a key, the command line, the show itself), the bar shows it.
void TForm1::ConnectHandlers() {
    connect(&Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(&Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(&Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(&CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(&CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(&UpDown1, &QSpinBox::valueChanged, this, [this](int value) { Show.SetSpeed(value); });
    connect(&UpDown2, &QSpinBox::valueChanged, this, [this](int value) { Show.SetRockets(value); });
    ValuesListener = Show.OnValuesChanged().Add([this] { ShowValues(); });
}

// The bar shows the values without handing them back: the controls' own signals are blocked
// while they are set, so a value that a key changed does not come round again as a change of
// the spin box.
void TForm1::ShowValues() {
    const QSignalBlocker speed(UpDown1), rockets(UpDown2), trace(CheckBox1), flashes(CheckBox2);
    UpDown1.setValue(Show.Speed());
    UpDown2.setValue(Show.Rockets());
    CheckBox1.setChecked(Show.Trace());
    CheckBox2.setChecked(Show.Flashes());
}

// Closing the window alone would leave a full-screen view showing, and the show running.
void TForm1::Quit() {
    SetFullScreen(false);
    close();
}

void TForm1::SetUpKeysAndMenu() {
    Actions.OpenMenuOnRightClick(PaintBox1);
    // A view in a window of its own (full screen) takes the keys; every view opens the menu.
    Views.OnNewView.Add([this](QWidget& view, bool ownWindow) {
        if (ownWindow) Actions.AttachTo(view);
        Actions.OpenMenuOnRightClick(view);
    });
    // The keyboard starts on the scene, not on "Quitter", the bar's first control, where a
    // stray Space or Return would end the show. A click gives it back to the scene; Tab
    // still walks only the bar.
    PaintBox1.setFocusPolicy(Qt::ClickFocus);
    PaintBox1.setFocus();
}

void TForm1::LayOutPanels() {
    Panel1.setGeometry(0, 0, width(), BarHeight);
    Panel2.setGeometry(0, BarHeight, width(), height() - BarHeight);
}

// Integer division truncates toward zero: a panel smaller than the scene gives a negative
// offset, and the scene is cut equally on both sides.
void TForm1::CentreScene() {
    PaintBox1.move((Panel2.width() - PaintBox1.width()) / 2,
                   (Panel2.height() - PaintBox1.height()) / 2);
}

void TForm1::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutPanels();
    FormResize();
}

// The show has set itself up, and asked Timer2 for its first interval.
void TForm1::FormCreate() {
    CentreScene();
    Timer1.SetInterval(1);
    if (!Session.Simulated()) {
        Timer1.SetEnabled(true);
        Timer2.SetEnabled(true);
    }
}

void TForm1::FormDestroy() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Show.OnValuesChanged().Remove(ValuesListener);
    Show.FreeScene();
}

// A show on a simulated clock keeps its timers at rest.
void TForm1::FormResize() {
    const bool running = Timer1.Enabled() || !Session.Simulated();
    Timer1.SetEnabled(false);
    CentreScene();
    Timer1.SetEnabled(running);
}

void TForm1::PaintBox1Paint() {
    Show.PaintScene();
}

// The bar's buttons run the rows of the keys and the menu that bear their names.
void TForm1::Button1Click() {
    Session.Actions().Run("quit");
}

void TForm1::Button2Click() {
    Session.Actions().Run("clear-traces");
}

void TForm1::Button3Click() {
    Session.Actions().Run("voeux");
}

void TForm1::Button4Click() {
    Session.Actions().Run("surprise");
}

void TForm1::CheckBox1Click() {
    Show.SetTrace(CheckBox1.isChecked());
}

void TForm1::CheckBox2Click() {
    Show.SetFlashes(CheckBox2.isChecked());
}

// The scene's changes reach the screen when the paint box flushes, before the event loop waits.
void TForm1::Timer1Timer() {
    Session.FrameEvent();
}

void TForm1::Timer2Timer() {
    Session.LaunchEvent();
}

// Both restart the timer's period, as switching it off and on does.
void TForm1::RestartLaunchWait() {
    Timer2.SetEnabled(false);
    Timer2.SetEnabled(true);
}

void TForm1::RestartFrames() {
    Timer1.SetEnabled(false);
    Timer1.SetEnabled(true);
}

} // namespace Uoskeva
