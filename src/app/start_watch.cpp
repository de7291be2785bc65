/*
 * Ends the process a fixed delay after the first refused thread creation during start-up, unless
 * the start completes first. pthread_create is interposed, forwards to the next definition found
 * through dlsym, and on a failure that mf::threadRefusalHandled() does not claim records the error
 * code and arms a one-shot monotonic timer that raises a real-time signal. Refusals before
 * watchStart succeeds arm nothing. startCompleted, reached at the window's first paint, disarms
 * the timer for good.
 */
#include "app/start_watch.h"

#include "platform/drawing_threads.h"

#include <QEvent>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kGraceSeconds = 12;   // longer than a lost pool thread takes to be noticed
char before[512], after[512];
std::atomic<bool> watching{false}, armed{false}, told{false};
std::atomic<int> refusal{0};
timer_t timer;

void writeAll(const char* s) { [[maybe_unused]] const ssize_t n = ::write(2, s, std::strlen(s)); }

// Runs as a signal handler, so it uses only the prefilled buffers, write(2) and _exit; once
// endStartSoon has shown the message, it leaves without writing anything.
extern "C" void onStartTimeout(int) {
    if (told) ::_exit(1);
    writeAll("mining-filer: ");
    writeAll(before);
    const int code = refusal.load();
    writeAll(code ? strerrordesc_np(code) : "thread not started");
    writeAll(after);
    writeAll("\n");
    ::_exit(1);
}

// Armed once: a later refusal does not put the end off.
void arm() {
    // Zero interval: the timer fires once, kGraceSeconds after arming.
    const itimerspec when = {{0, 0}, {kGraceSeconds, 0}};
    if (watching && !armed.exchange(true)) timer_settime(timer, 0, &when, nullptr);
}

void copy(char* to, size_t size, const QByteArray& from) {
    // Texts longer than 511 bytes are cut off.
    std::strncpy(to, from.constData(), size - 1);
    to[size - 1] = 0;
}

} // namespace

// Every thread of the program starts here, the libraries' included, so that a refusal is seen.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*run)(void*), void* arg) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create real = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    const int rc = real ? real(thread, attr, run, arg) : EAGAIN;
    if (rc != 0 && !mf::threadRefusalHandled()) {
        int none = 0;
        // Succeeds only while refusal is still 0, so the first refusal's code is the one reported.
        refusal.compare_exchange_strong(none, rc);
        arm();
    }
    return rc;
}

namespace mf {

bool watchStart(const QByteArray& beforeText, const QByteArray& afterText) {
    copy(before, sizeof before, beforeText);
    copy(after, sizeof after, afterText);
    struct sigaction sa = {};
    sa.sa_handler = onStartTimeout;
    sigemptyset(&sa.sa_mask);
    sigevent ev = {};
    ev.sigev_notify = SIGEV_SIGNAL;
    ev.sigev_signo = SIGRTMIN + 3;
    // If either call fails, watching stays false and arm() never starts the timer.
    if (::sigaction(ev.sigev_signo, &sa, nullptr) != 0 || timer_create(CLOCK_MONOTONIC, &ev, &timer) != 0) return false;
    watching = true;
    return true;
}

void endStartSoon() {
    told = true;
    arm();
}

namespace {
// Completes the start at the first paint of the widget.
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            startCompleted();
            watched->removeEventFilter(this);
            // Deferred deletion, because the filter is still running inside its own call;
            // returning false lets the paint go on.
            deleteLater();
        }
        return false;
    }
};
} // namespace

void completeStartWhenPainted(QWidget* window) { window->installEventFilter(new FirstPaint(window)); }

void startCompleted() {
    // The exchange makes this act once; afterwards arm() sees watching false and does nothing.
    if (!watching.exchange(false)) return;
    const itimerspec off = {};
    timer_settime(timer, 0, &off, nullptr);
}

} // namespace mf
