// The whole show for as many ticks as a long evening holds, run as fast as the machine allows,
// with a user who touches everything: every button, both check boxes, the spinners at and
// beyond their ends, garbage typed and pasted into their fields, the window squeezed to one
// pixel and back. It checks the show's invariants after every timer event, and the memory
// held between an early point and the end; run under LeakSanitizer, the normal close at the
// end shows whether anything was left behind.
//
//   show_soak [--ticks N] [--seed S]    (the seed is random unless given, and printed)
//
// Exit status: 0 sound, 1 an invariant broke, 2 memory grew too much, 3 bad arguments.

#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "desktop/platform_qt/qt_platform.h"
#include "restless_user.h"
#include "test_support.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/tables.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using RestlessUser::TRestlessUser;
using Sprites::TPool;
using Uoskeva::TForm1;
using Uoskeva::TShowDriver;

constexpr uint64_t DefaultTicks = 1'000'000;
// Memory is compared from here on: by then every pool, toon and buffer of the show has been
// made and Qt's caches are warm.
constexpr uint64_t BaselineTick = 100'000;
constexpr int64_t GrowthLimitKb = 1024;
constexpr int32_t FirstRoundFrames = 50;
constexpr int32_t MeanEventsPerAct = 250; // the user acts about every 4 s of show time

// The sanitizer's quarantine holds freed memory back on purpose, so resident memory says
// nothing about the show there; that build is run for its leak check and its own count of
// the heap.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentJudged = false;
#else
constexpr bool ResidentJudged = true;
#endif

struct TOptions {
    uint64_t Ticks = DefaultTicks;
    uint32_t Seed = 0;
};

std::optional<uint64_t> ParseNumber(const char* text) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-') return std::nullopt;
    return value;
}

std::optional<TOptions> ParseOptions(int argc, char** argv) {
    TOptions options;
    options.Seed = static_cast<uint32_t>(std::random_device{}());
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc || (name != "--ticks" && name != "--seed")) return std::nullopt;
        const std::optional<uint64_t> value = ParseNumber(argv[++i]);
        if (!value) return std::nullopt;
        if (name == "--ticks")
            options.Ticks = *value;
        else
            options.Seed = static_cast<uint32_t>(*value);
    }
    return options;
}

// ---- memory

int64_t ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
} // namespace
// The sanitizer's own count, which leaves out the quarantine; g++ ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
namespace {

int64_t HeapInUseKb() {
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
int64_t HeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
}
#endif

struct TMemory {
    int64_t ResidentKb = -1; // VmRSS as it is
    // VmRSS once the allocator has handed back the free pages it keeps for later. Once a large
    // block has been freed (the window's buffer on a resize, the scene's buffers when the
    // tower takes off), glibc keeps up to twice its size free and resident, and later large
    // blocks leave resident holes in the heap: megabytes that say nothing of what the show
    // holds.
    int64_t TrimmedKb = -1;
    int64_t HeapKb = -1; // what the program holds on the heap
};

TMemory MeasureMemory() {
    TMemory memory;
    memory.ResidentKb = ResidentKb();
    malloc_trim(0);
    memory.TrimmedKb = ResidentKb();
    memory.HeapKb = HeapInUseKb();
    return memory;
}

// Paint events that reached the scene: a soak in which nothing was painted proves little.
class TPaintCounter : public QObject {
  public:
    explicit TPaintCounter(QWidget& watched) { watched.installEventFilter(this); }
    uint64_t Paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

// ---- the show's invariants

struct TCatalogueSize {
    size_t Toons = 0;
    size_t Decors = 0;
    size_t Pools = 0;
};

TCatalogueSize CatalogueSize(const Sprites::TAlbum& album) {
    return {album.Toons.size(), album.Decors.size(), album.Pools.size()};
}

std::string CheckPool(const TPool* pool, const char* name, int32_t maxState) {
    std::ostringstream fault;
    if (pool == nullptr)
        fault << name << " is gone";
    else if (const std::string list = TestSupport::DrawListFault(*pool); !list.empty())
        fault << name << ": " << list;
    else if (pool->State < 0 || pool->State > maxState)
        fault << name << " in state " << pool->State;
    return fault.str();
}

// An empty string when the show is sound.
std::string CheckShow(const TForm1& form, const TCatalogueSize& start) {
    int32_t marks = 0;
    for (size_t k = 1; k <= 8; ++k) {
        const std::string name = "rocket pool " + std::to_string(k);
        if (std::string fault =
                CheckPool(form.Show.RocketPools().Pool(static_cast<int32_t>(k)), name.c_str(), 5);
            !fault.empty())
            return fault;
        marks += form.Show.RocketPools().BigStarMark(static_cast<int32_t>(k));
    }
    for (const auto& [pool, name, maxState] :
         {std::tuple{&form.Show.Greeting().Letters(), "letter pool", 4},
          std::tuple{&form.Show.Tower().Pool(), "tower pool", 4},
          std::tuple{&form.Show.Stars().Pool(), "star pool", 1}})
        if (std::string fault = CheckPool(pool, name, maxState); !fault.empty()) return fault;
    if (marks > 1) return "two clouds with the large stars";
    if (form.Show.Launcher().Cursor() < 1 || form.Show.Launcher().Cursor() > 8)
        return "launch cursor at " + std::to_string(form.Show.Launcher().Cursor());
    if (form.UpDown1.value() < 0 || form.UpDown1.value() > 16 || form.UpDown2.value() < 3 ||
        form.UpDown2.value() > 8)
        return "a spinner left its range";
    const TCatalogueSize now = CatalogueSize(*form.Show.Album());
    if (now.Toons != start.Toons || now.Pools != start.Pools || now.Decors > start.Decors)
        return "the catalogue grew";
    return {};
}

// ---- the run

struct TReport {
    uint64_t Ticks = 0;
    uint64_t Events = 0;
    uint64_t Launches = 0;
    uint64_t Paints = 0;
    uint64_t BaselineAt = 0;
    std::optional<TMemory> Baseline;
    TMemory End;
    double Seconds = 0;
    std::string Fault;
};

class TSoak {
  public:
    TSoak(TForm1& form, const TOptions& options)
        : Form(form), Options(options), User(options.Seed, form.size(), MeanEventsPerAct),
          Start(CatalogueSize(*form.Show.Album())), StartSize(form.size()),
          PaintCounter(form.PaintBox1),
          LaunchCounter(Driver().AfterEvent().Add([this](TShowDriver::TEvent event) {
              if (event == TShowDriver::TEvent::Launch) ++Report.Launches;
          })) {}
    ~TSoak() { Driver().AfterEvent().Remove(LaunchCounter); }
    TSoak(const TSoak&) = delete;
    TSoak& operator=(const TSoak&) = delete;

    TReport Run() {
        const auto began = std::chrono::steady_clock::now();
        const uint64_t baselineTick = std::min(BaselineTick, Options.Ticks / 10);
        // What Qt and the allocator set up once (fonts, clipboard, buffers for each window
        // size) is in place before memory is first measured.
        User.FirstRound(Form, [this] {
            for (int32_t i = 0; i < FirstRoundFrames; ++i)
                TimerEvent();
        });
        while (Form.Show.StepsRun() < Options.Ticks && Report.Fault.empty()) {
            User.MaybeAct(Form);
            TimerEvent();
            if (!Report.Baseline && Form.Show.StepsRun() >= baselineTick) {
                Report.BaselineAt = Form.Show.StepsRun();
                Report.Baseline = MemoryAtStartSize();
            }
            Report.Fault = CheckShow(Form, Start);
        }
        Report.End = MemoryAtStartSize();
        if (!Report.Baseline) { // a run too short to reach it
            Report.BaselineAt = Form.Show.StepsRun();
            Report.Baseline = Report.End;
        }
        Report.Ticks = Form.Show.StepsRun();
        Report.Paints = PaintCounter.Paints;
        Report.Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return Report;
    }

    const TRestlessUser& Player() const { return User; }

  private:
    // The window's own buffers follow its size; both readings are taken at the size it
    // started with, so that only what the show kept is compared.
    TMemory MemoryAtStartSize() {
        Form.resize(StartSize);
        QCoreApplication::processEvents();
        return MeasureMemory();
    }

    // One display frame on the show's simulated clock (the launcher whenever its interval
    // has passed, then the frame), what the scene owes taken by the paint box as before the
    // event loop waits, and one turn of the loop for paints and input. The
    // form's own timers stay at rest, so that a seed replays the same run (all but the
    // fountains' start angles, which come from the clock).
    void TimerEvent() {
        Driver().Advance();
        ++Report.Events;
        Form.PaintBox1.Flush();
        QCoreApplication::processEvents();
    }

    TShowDriver& Driver() { return Form.Session; }

    TForm1& Form;
    const TOptions Options;
    TRestlessUser User;
    const TCatalogueSize Start;
    const QSize StartSize;
    TPaintCounter PaintCounter;
    TReport Report;
    Uoskeva::TListeners<TShowDriver::TEvent>::TId LaunchCounter;
};

void PrintRun(const TReport& report, const TRestlessUser& user) {
    std::printf("ticks %llu in %.1f s (%llu timer events, %llu launches, %llu paints)\n",
                static_cast<unsigned long long>(report.Ticks), report.Seconds,
                static_cast<unsigned long long>(report.Events),
                static_cast<unsigned long long>(report.Launches),
                static_cast<unsigned long long>(report.Paints));
    for (size_t i = 0; i < user.Acts.size(); ++i)
        std::printf("  %-19s %llu\n", TRestlessUser::ActNames[i],
                    static_cast<unsigned long long>(user.Acts[i]));
}

// Prints one line of figures; true when the growth is within the limit or not judged.
bool WithinLimit(const char* what, int64_t atBaseline, int64_t atEnd, bool judged) {
    const int64_t growth = atEnd - atBaseline;
    std::printf("%-24s %8lld kB -> %8lld kB, growth %6lld kB%s\n", what,
                static_cast<long long>(atBaseline), static_cast<long long>(atEnd),
                static_cast<long long>(growth), judged ? "" : " (not judged)");
    return !judged || growth <= GrowthLimitKb;
}

bool MemoryWithinLimits(const TReport& report) {
    const TMemory& baseline = *report.Baseline;
    std::printf("memory from tick %llu to the end, at the window's start size:\n",
                static_cast<unsigned long long>(report.BaselineAt));
    bool sound = WithinLimit("VmRSS", baseline.ResidentKb, report.End.ResidentKb, false);
    sound &= WithinLimit("VmRSS, free pages back", baseline.TrimmedKb, report.End.TrimmedKb,
                         ResidentJudged);
    sound &= WithinLimit("heap in use", baseline.HeapKb, report.End.HeapKb, true);
    return sound;
}

int Verdict(const TReport& report, const TRestlessUser& user) {
    PrintRun(report, user);
    if (!report.Fault.empty()) {
        std::printf("FAULT at tick %llu: %s\n", static_cast<unsigned long long>(report.Ticks),
                    report.Fault.c_str());
        return 1;
    }
    if (report.Paints == 0) {
        std::printf("FAULT: the scene was never painted\n");
        return 1;
    }
    if (!MemoryWithinLimits(report)) {
        std::printf("FAULT: memory grew by more than %lld kB\n",
                    static_cast<long long>(GrowthLimitKb));
        return 2;
    }
    std::printf("sound\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: show_soak [--ticks N] [--seed S]\n");
        return 3;
    }
    // Whole lines, so the figures are out before a leak report ends the process at exit.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Uoskeva::InstallQtPlatform();
    std::printf("seed %u, %llu ticks\n", options->Seed,
                static_cast<unsigned long long>(options->Ticks));

    Sprites::SeedStream(options->Seed);
    int status = 0;
    {
        TForm1 form(TForm1::TClock::Simulated);
        form.show();
        // Inside the event loop, as the show runs; "Quitter" at the end closes the window,
        // the loop returns, and the form is destroyed here as in the program.
        QTimer::singleShot(0, &form, [&] {
            TSoak soak(form, *options);
            status = Verdict(soak.Run(), soak.Player());
            form.Button1Click();
        });
        QApplication::exec();
    }
    return status;
}
