// Loaded into a program with LD_PRELOAD by bench/compare: it counts the frames
// the program presents and notes the moments that the comparison needs, the
// same way for the game and for the bare SDL2 program, without touching
// either. At exit it writes one line of key=value pairs to $KELO_PROBE_OUT:
//   first   wall time of the first SDL_RenderPresent (µs since the epoch)
//   cpu0    process CPU time at that moment (µs, every thread)
//   frames  presents, first to last
//   cpu1    process CPU time at the last present; last: its wall time
//   idle    CPU time spent between $KELO_PROBE_IDLE="A:B" seconds after the
//           first present (µs), for programs that present nothing at rest
//   maxrss  peak resident memory (KiB)
#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

long long microseconds(const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec; }

long long processCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

long long wallNow() {
    timeval t{};
    gettimeofday(&t, nullptr);
    return microseconds(t);
}

struct Probe {
    long long first = 0, cpu0 = 0, last = 0, cpu1 = 0, frames = 0;
    std::atomic<long long> idle{-1};

    // The idle window is timed by a thread of its own: at rest nothing is presented.
    void watchIdle() {
        const char* window = std::getenv("KELO_PROBE_IDLE");
        double from = 0, to = 0;
        if (!window || std::sscanf(window, "%lf:%lf", &from, &to) != 2 || to <= from) return;
        std::thread([this, from, to] {
            auto at = [](double s) { return std::chrono::microseconds(static_cast<long long>(s * 1e6)); };
            std::this_thread::sleep_for(at(from));
            long long start = processCpu();
            std::this_thread::sleep_for(at(to - from));
            idle = processCpu() - start;
        }).detach();
    }

    void presented() {
        long long now = wallNow(), cpu = processCpu();
        if (frames++ == 0) {
            first = now;
            cpu0 = cpu;
            watchIdle();
        }
        last = now;
        cpu1 = cpu;
    }

    ~Probe() {
        const char* out = std::getenv("KELO_PROBE_OUT");
        if (!out) return;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "first=%lld cpu0=%lld frames=%lld cpu1=%lld last=%lld idle=%lld maxrss=%ld\n", first, cpu0,
                         frames, cpu1, last, idle.load(), usage.ru_maxrss);
            std::fclose(f);
        }
    }
};

Probe probe;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    probe.presented();
}
