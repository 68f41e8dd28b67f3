#pragma once
// A user who touches everything, for the soaks: every button, both check boxes, the spinners
// at and beyond their ends, garbage typed and pasted into their fields, the window squeezed
// to one pixel and back. Its moments and choices come from a generator of its own, so that
// the show's shared random stream is read only by the show.

#include "desktop/form.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

namespace RestlessUser {

using Uoskeva::TForm1;

inline void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &release);
}

inline void TypeText(QWidget& target, const QString& text) {
    for (const QChar c : text)
        SendKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

inline const std::vector<QString>& Garbage() {
    static const std::vector<QString> texts{
        "abc",
        "",
        "-5",
        "100",
        "99999999999999999999999",
        "1e3",
        " 7 ",
        "0x10",
        "７",
        "Fusées",
        "\t\n",
        "-0",
        "+3",
        "12abc",
        "٣",
        "4.5",
        "--",
        "0000016",
        "2147483648",
        "-2147483649",
        QString(2000, '9'),
        "Bonne année!\nOskeva - Tarvel\n",
    };
    return texts;
}

class TRestlessUser {
  public:
    // Acts about once in `meanEventsPerAct` timer events; the window is put back to
    // `startSize` among other sizes.
    TRestlessUser(uint32_t seed, QSize startSize, int32_t meanEventsPerAct)
        : Generator(seed), StartSize(startSize), MeanEventsPerAct(meanEventsPerAct) {}

    static constexpr int32_t ActKinds = 10;
    static constexpr std::array<const char*, ActKinds> ActNames{
        "Voeux",       "Surprise",           "Effacer traces", "Trace",        "Flashes",
        "speed value", "rocket count value", "typed garbage",  "spinner keys", "resize"};

    void MaybeAct(TForm1& form) {
        if (Pick(1, MeanEventsPerAct) == 1) Act(form, Pick(0, ActKinds - 1));
    }

    // Every act once, the window at each of its sizes, with frames of the show between them.
    void FirstRound(TForm1& form, const std::function<void()>& frames) {
        for (int32_t act = 0; act < ActKinds; ++act) {
            Act(form, act);
            frames();
        }
        for (const QSize& size : FixedSizes()) {
            ResizeTo(form, size);
            frames();
        }
    }

    std::array<uint64_t, ActKinds> Acts{};

  private:
    void Act(TForm1& form, int32_t act) {
        ++Acts[static_cast<size_t>(act)];
        switch (act) {
        case 0:
            form.Button3.click();
            break;
        case 1:
            form.Button4.click();
            break;
        case 2:
            form.Button2.click();
            break;
        case 3:
            form.CheckBox1.click();
            break;
        case 4:
            form.CheckBox2.click();
            break;
        case 5:
            form.UpDown1.setValue(PickOf({-5, 0, 16, 100, Pick(0, 16)}));
            break;
        case 6:
            form.UpDown2.setValue(PickOf({-5, 3, 8, 100, Pick(3, 8)}));
            break;
        case 7:
            TypeGarbage(AnySpinner(form));
            break;
        case 8:
            PressSpinnerKeys(AnySpinner(form));
            break;
        default:
            Resize(form);
            break;
        }
    }

    QSpinBox& AnySpinner(TForm1& form) { return Pick(0, 1) == 0 ? form.UpDown1 : form.UpDown2; }

    // Select all, then type or paste, then finish with Return or by leaving the field.
    void TypeGarbage(QSpinBox& spinner) {
        const auto& texts = Garbage();
        const QString& text =
            texts[static_cast<size_t>(Pick(0, static_cast<int32_t>(texts.size()) - 1))];
        SendKey(spinner, Qt::Key_A, Qt::ControlModifier);
        if (Pick(0, 1) == 0) {
            TypeText(spinner, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            SendKey(spinner, Qt::Key_V, Qt::ControlModifier);
        }
        if (Pick(0, 1) == 0) {
            SendKey(spinner, Qt::Key_Return, Qt::NoModifier, "\r");
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&spinner, &out);
        }
    }

    // Arrows and page keys far past either end of the range.
    void PressSpinnerKeys(QSpinBox& spinner) {
        const int key = PickOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
        for (int32_t i = Pick(1, 40); i > 0; --i)
            SendKey(spinner, key, Qt::NoModifier);
    }

    // Down to a single pixel, back to the outer size of the design and to the size the
    // window started with, and now and then any size.
    std::array<QSize, 3> FixedSizes() const { return {QSize(1, 1), QSize(634, 474), StartSize}; }

    void Resize(TForm1& form) {
        const int32_t choice = Pick(0, 3);
        ResizeTo(form, choice < 3 ? FixedSizes()[static_cast<size_t>(choice)]
                                  : QSize(Pick(1, 900), Pick(1, 700)));
    }

    static void ResizeTo(TForm1& form, QSize size) {
        form.resize(size);
        QCoreApplication::processEvents();
    }

    int32_t Pick(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(Generator);
    }
    int32_t PickOf(std::initializer_list<int32_t> values) {
        return *(values.begin() + Pick(0, static_cast<int32_t>(values.size()) - 1));
    }

    std::mt19937 Generator;
    const QSize StartSize;
    const int32_t MeanEventsPerAct;
};

} // namespace RestlessUser
