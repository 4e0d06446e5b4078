// The anchors of the start-up and memory figures, shown as the program shows its window
// (maximised; without a window manager the screen's size taken directly):
//   peer_window          a QMainWindow with a menu bar and one "Times New Roman" label
//   peer_window --bare   a bare QWidget
// With --quit-after MS it ends by itself that long after it was shown.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool bare = false;
    int quitAfter = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0) bare = true;
        if (std::strcmp(argv[i], "--quit-after") == 0 && i + 1 < argc)
            quitAfter = std::atoi(argv[++i]);
    }
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
    } else {
        auto main = std::make_unique<QMainWindow>();
        main->menuBar()->addMenu(QStringLiteral("Помощ"))->addAction(QStringLiteral("За теста"));
        auto* label = new QLabel(QStringLiteral("Планиметрия за 9. – 12. клас"));
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSize(12);
        label->setFont(font);
        main->setCentralWidget(label);
        window = std::move(main);
    }
    window->setWindowTitle(QStringLiteral("peer"));
    window->setGeometry(window->screen()->availableGeometry());
    window->showMaximized();
    if (quitAfter >= 0) QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    return app.exec();
}
