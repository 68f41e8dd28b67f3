#pragma once
// The show's window: a bar of controls over a black area that holds the scene, the show's
// state shared by its parts, and the handlers the controls and timers run. The parts of the
// show (launcher, rockets, greeting, tower) each define their handlers and steps in a file
// of their own; this file declares them all, as one class.

#include "click_launch.h"
#include "countdown_show.h"
#include "fullscreen.h"
#include "keys_menu.h"
#include "own_greeting.h"
#include "paintbox.h"
#include "pictures.h"
#include "sound/show_sound.h"
#include "timer.h"

#include "album.h"
#include "pool.h"
#include "surface.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace Uoskeva {

class TForm1 : public QWidget {
  public:
    TForm1();
    ~TForm1() override;

    // ---- window-wide handlers
    void FormCreate();
    void FormDestroy();
    void FormResize();
    void PaintBox1Paint();
    void Button1Click();
    void CheckBox1Click();
    void Timer1Timer();

    // ---- handlers of the show's parts
    void Button2Click(); // rockets.cpp
    void Button3Click(); // greeting.cpp
    void Button4Click();
    void CheckBox2Click(); // tower.cpp
    void Timer2Timer();    // launcher.cpp

    // ---- one tick of each part, and the surprise
    void GreetingStep();  // greeting.cpp
    void RocketStep();    // rockets.cpp
    void TowerStep();     // tower.cpp
    void StarStep();      // tower.cpp
    void StartSurprise(); // tower.cpp
    void PaintSky(Sprites::TCanvas& canvas, int32_t style, const Sprites::TRect& rect,
                  Sprites::TColor fromColor, Sprites::TColor toColor);

    // ---- how the scene reaches the screen: zoom, full screen, scale mode
    void SetFullScreen(bool on) { Views.SetFullScreen(on); }

    // ---- the parts of FormCreate that build pools; public so the tests of each part can
    // run them on a form of their own
    void SetUpLetters();      // greeting.cpp
    void SetUpTower();        // tower.cpp
    void CreateRocketPools(); // launcher.cpp
    void SetUpStars();        // tower.cpp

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
    TPaintBox PaintBox1{605, 386, &Panel2};
    TTimer Timer1{16}; // asks for 1 ms; one event per display frame is what the show expects
    TTimer Timer2;
    // The keys and the scene's context menu; every addition to the show registers there.
    TShowActions Actions{*this};

    // ---- the show's state
    TPictures Pictures;
    std::unique_ptr<Sprites::TAlbum> Album;
    std::unique_ptr<Sprites::TBitmap> Backdrop;
    int32_t SceneCenterX = 0;
    int32_t TowerX = 0;
    int32_t TowerY = 0;
    std::array<Sprites::TPool*, 9> RocketPools{}; // 1..8; entry 0 unused
    std::array<int32_t, 9> BigStarMarks{};        // 1..8; entry 0 unused
    int32_t LaunchCursor = 1;
    Sprites::TPool* LetterPool = nullptr;
    Sprites::TPool* TowerPool = nullptr;
    Sprites::TPool* StarPool = nullptr;
    bool TraceOn = false;
    // Show steps run so far: what the speed control changes, visible to tests and debuggers.
    uint64_t StepsRun = 0;
    // Off until asked for; the parts' steps give it their cues.
    TShowSound Sound{PaintBox1.width(), PaintBox1.height()};

    TViewModes Views{*this, Panel2, PaintBox1};

    // ---- additions beyond the bar: the countdown to midnight with its finale, and rockets
    // fired by a click on the scene
    TCountdownShow CountdownShow{*this};
    TClickLauncher ClickLauncher{*this};
    // The user's own words for the greeting, taken at the next "Voeux".
    TOwnGreeting OwnGreeting{*this};

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetUpControls();
    void ConnectHandlers();
    void SetUpKeysAndMenu();
    void LayOutPanels();
    void CentreScene();
    void CentreOnScreen();
};

} // namespace Uoskeva
