#pragma once
// The part of Google Benchmark's interface that the engine's benchmark uses, for builds where
// the library is not there (WebAssembly: Debian ships it for the machine's own code only). The
// same source then times the same work on both sides; this stand-in is built natively too, so
// a comparison uses one way of timing. Each case runs for about MinSeconds, in Repetitions
// rounds; the median of the rounds' times per iteration is printed.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

class State {
  public:
    State(int64_t iterations, std::vector<int64_t> args)
        : Iterations(iterations), Args(std::move(args)) {}

    int64_t range(size_t i = 0) const { return i < Args.size() ? Args[i] : 0; }
    int64_t iterations() const { return Iterations; }
    void SetBytesProcessed(int64_t) {}
    void SetItemsProcessed(int64_t) {}

    struct Iterator {
        int64_t Left;
        bool operator!=(const Iterator&) const { return Left > 0; }
        void operator++() { --Left; }
        int operator*() const { return 0; }
    };
    Iterator begin() { return {Iterations}; }
    Iterator end() { return {0}; }

    std::map<std::string, double> counters; // kept, not printed

  private:
    int64_t Iterations;
    std::vector<int64_t> Args;
};

// Keeps the compiler from moving or dropping the stores of the loop.
inline void ClobberMemory() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

template <typename T> void DoNotOptimize(const T& value) {
    static volatile const void* sink;
    sink = &value;
    ClobberMemory();
}

using Function = void (*)(State&);

class Benchmark {
  public:
    Benchmark(std::string name, Function function) : Name(std::move(name)), Run(function) {}
    Benchmark* Arg(int64_t value) {
        Args.push_back({value});
        return this;
    }
    Benchmark* Unit(TimeUnit) { return this; }
    Benchmark* Iterations(int64_t count) {
        FixedIterations = count;
        return this;
    }

    std::string Name;
    Function Run;
    std::vector<std::vector<int64_t>> Args;
    int64_t FixedIterations = 0; // 0: as many as fill the minimum time
};

inline std::vector<Benchmark*>& Registered() {
    static std::vector<Benchmark*> all;
    return all;
}

inline Benchmark* Register(const char* name, Function function) {
    static std::vector<std::unique_ptr<Benchmark>> owned;
    owned.push_back(std::make_unique<Benchmark>(name, function));
    Registered().push_back(owned.back().get());
    return owned.back().get();
}

inline double SecondsOf(Function function, const std::vector<int64_t>& args, int64_t iterations) {
    State state(iterations, args);
    const auto start = std::chrono::steady_clock::now();
    function(state);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Options as Google Benchmark spells them: --benchmark_filter=REGEX,
// --benchmark_repetitions=N, --benchmark_min_time=SECONDS; and --benchmark_iterations=N, which
// runs each case N times once, for a caller that counts the process's own CPU time.
inline int RunAll(int argc, char** argv) {
    std::string filter = ".";
    int repetitions = 5;
    double minSeconds = 0.2;
    int64_t fixedIterations = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&arg](const char* prefix) {
            return arg.substr(std::string(prefix).size());
        };
        if (arg.rfind("--benchmark_filter=", 0) == 0) filter = value("--benchmark_filter=");
        if (arg.rfind("--benchmark_repetitions=", 0) == 0)
            repetitions = std::max(1, std::stoi(value("--benchmark_repetitions=")));
        if (arg.rfind("--benchmark_min_time=", 0) == 0)
            minSeconds = std::stod(value("--benchmark_min_time="));
        if (arg.rfind("--benchmark_iterations=", 0) == 0)
            fixedIterations = std::stoll(value("--benchmark_iterations="));
    }
    const std::regex wanted(filter);
    for (const Benchmark* benchmark : Registered()) {
        std::vector<std::vector<int64_t>> cases = benchmark->Args;
        if (cases.empty()) cases.push_back({});
        for (const auto& args : cases) {
            std::string name = benchmark->Name;
            for (const int64_t a : args)
                name += "/" + std::to_string(a);
            if (!std::regex_search(name, wanted)) continue;
            if (fixedIterations > 0) {
                SecondsOf(benchmark->Run, args, fixedIterations);
                continue;
            }
            int64_t iterations = benchmark->FixedIterations;
            if (iterations <= 0) {
                iterations = 1;
                while (SecondsOf(benchmark->Run, args, iterations) < minSeconds / 10 &&
                       iterations < (int64_t(1) << 40))
                    iterations *= 2;
                iterations *= 10;
            }
            std::vector<double> perIteration;
            for (int r = 0; r < repetitions; ++r)
                perIteration.push_back(SecondsOf(benchmark->Run, args, iterations) /
                                       double(iterations));
            std::sort(perIteration.begin(), perIteration.end());
            std::printf("%-40s median %12.0f ns  (min %.0f, max %.0f, %d rounds of %lld)\n",
                        name.c_str(), perIteration[perIteration.size() / 2] * 1e9,
                        perIteration.front() * 1e9, perIteration.back() * 1e9, repetitions,
                        static_cast<long long>(iterations));
        }
    }
    return 0;
}

} // namespace benchmark

#define BENCHMARK_CONCAT_(a, b) a##b
#define BENCHMARK_CONCAT(a, b) BENCHMARK_CONCAT_(a, b)
#define BENCHMARK(function)                                                                        \
    static ::benchmark::Benchmark* BENCHMARK_CONCAT(registered_, __LINE__) =                       \
        ::benchmark::Register(#function, function)
#define BENCHMARK_MAIN()                                                                           \
    int main(int argc, char** argv) {                                                              \
        return ::benchmark::RunAll(argc, argv);                                                    \
    }
