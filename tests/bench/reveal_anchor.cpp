// The anchor of the reveal figure: a bare precise QTimer on the reveal's schedule and nothing
// else. It is started with an interval of 2 ms and, on each of its 100 timeouts, started again
// with the next interval (2 ms longer up to the 51st wait, 2 ms shorter after it), as the reveal
// does; three schedules in a row, each starting 2 ms above the one before (5200, 5400, 5600 ms).
//   reveal_anchor   prints each schedule's length and "RESULT <ms of the first>"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int kSchedules = 3;
    double totals[kSchedules] = {};
    for (int run = 0; run < kSchedules; ++run) {
        const int nominal = 5200 + 200 * run;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(false);
        int step = 1;
        int interval = 2 * run + 2;
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 lastMark = 0;
        std::vector<double> overs;  // ms each wait lasted over its interval
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            overs.push_back(static_cast<double>(now - lastMark) / 1e6 - interval);
            ++step;
            interval += step < 52 ? 2 : -2;
            if (step > 100) {
                timer.stop();
                loop.quit();
                return;
            }
            lastMark = clock.nsecsElapsed();
            timer.start(interval);
        });
        clock.start();
        timer.start(interval);
        loop.exec();
        totals[run] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::sort(overs.begin(), overs.end());
        std::printf(
            "  bare precise timer, schedule %d: %.1f ms against %d ms nominal (%+.2f %%); "
            "waits over their intervals by %.3f ms (median), %.2f ms at most\n",
            run + 1, totals[run], nominal, 100.0 * (totals[run] - nominal) / nominal,
            (overs[49] + overs[50]) / 2, overs.back());
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("RESULT %.1f\nLATER %.1f %.1f\n", totals[0], totals[1], totals[2]);
    return 0;
}
