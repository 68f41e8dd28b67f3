#include "form.h"

#include "fullscreen_keys.h"
#include "show_actions.h"
#include "sky.h"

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

void SetUpSpinner(QSpinBox& spinner, int32_t minimum, int32_t maximum, int32_t position) {
    spinner.setRange(minimum, maximum);
    spinner.setValue(position);
    spinner.setWrapping(false);
    // Text that is no number in range never becomes the position: while typing the last
    // valid number stays, and leaving the field shows it again.
    spinner.setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

} // namespace

TForm1::TForm1() {
    setWindowTitle("Oskeva - Tarvel");
    setFont(ArialPixels(13));
    resize(ClientWidth, ClientHeight);
    SetUpControls();
    LayOutPanels();
    FormCreate();
    ConnectHandlers();
    SetUpKeysAndMenu();
    FireRocketsOnClicks(*this);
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
    SetUpSpinner(UpDown1, 0, 16, 6);
    Label2.setGeometry(167, 6, 43, 16);
    UpDown2.setGeometry(216, 2, 21 + 19, 24);
    SetUpSpinner(UpDown2, 3, 8, 6);
    Button3.setGeometry(264, 2, 61, 25);
    Button4.setGeometry(328, 2, 65, 25);
    CheckBox2.setGeometry(404, 6, 69, 17);
    CheckBox2.setChecked(true);
    CheckBox1.setGeometry(476, 6, 53, 17);
    CheckBox1.setChecked(false);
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

    PaintBox1.OnPaint = [this] { PaintBox1Paint(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
}

// After FormCreate, so the initial states of the check boxes run no handler; from then on
// a state set from code runs the handler as a click does.
void TForm1::ConnectHandlers() {
    connect(&Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(&Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(&Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(&CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(&CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
}

void TForm1::SetUpKeysAndMenu() {
    AddShowControls(*this);
    AddViewControls(*this);
    Actions.AddToggle(
        TMenuSection::Extras, "Sound", Qt::Key_M, [this] { return Sound.IsOn(); },
        [this] { Sound.Toggle(); });
    AddCountdownControls(*this);
    AddGreetingControls(*this);
    Actions.OpenMenuOnRightClick(PaintBox1);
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

void TForm1::FormCreate() {
    TraceOn = false;
    CentreScene();
    SceneCenterX = PaintBox1.width() / 2;
    TowerX = SceneCenterX - Pictures.Image11.Width() / 2 + 6;
    TowerY = PaintBox1.height() - Pictures.Image11.Height() - 20;
    RocketPools.fill(nullptr);
    BigStarMarks.fill(0);
    LaunchCursor = 1;

    Backdrop = std::make_unique<Sprites::TBitmap>(PaintBox1.width(), PaintBox1.height());
    Backdrop->Canvas().Brush.Color = Sprites::clBlack;
    Backdrop->Canvas().FillRect(Backdrop->GetRect());
    PaintBackdrop(*Backdrop, Pictures.Image13.Picture);
    Album = std::make_unique<Sprites::TAlbum>(PaintBox1.Canvas(), *Backdrop);
    RegisterCatalogue(*Album, Pictures, PaintBox1.Font, TowerX, TowerY);

    // Only the rocket pools draw from the random stream; this order fixes what they get.
    SetUpLetters();
    SetUpTower();
    CreateRocketPools();
    LaunchCursor = 1;
    SetUpStars();

    Timer1.SetInterval(1);
    Timer1.SetEnabled(true);
    Timer2.SetInterval(70);
    Timer2.SetEnabled(true);
}

void TForm1::FormDestroy() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Backdrop.reset();
    // The pools erase their sprites onto the paint box, which outlives the album.
    Album.reset();
    RocketPools.fill(nullptr);
    LetterPool = TowerPool = StarPool = nullptr;
}

void TForm1::FormResize() {
    Timer1.SetEnabled(false);
    CentreScene();
    Timer1.SetEnabled(true);
}

void TForm1::PaintBox1Paint() {
    if (Album) Album->Paint(Album->GetRect());
}

void TForm1::Button1Click() {
    close();
}

void TForm1::Button4Click() {
    StartSurprise();
}

void TForm1::CheckBox1Click() {
    TraceOn = CheckBox1.isChecked();
}

void TForm1::Timer1Timer() {
    const int32_t ticks = UpDown1.value();
    for (int32_t i = 0; i < ticks; ++i) {
        CountdownShow.Step(); // first, so the pools after it draw their sprites over its glyphs
        GreetingStep();
        RocketStep();
        TowerStep();
        StarStep();
        ++StepsRun;
    }
    PaintBox1.Flush();
}

void TForm1::PaintSky(Sprites::TCanvas& canvas, int32_t style, const Sprites::TRect& rect,
                      Sprites::TColor fromColor, Sprites::TColor toColor) {
    Uoskeva::PaintSky(canvas, style, rect, fromColor, toColor);
}

} // namespace Uoskeva
