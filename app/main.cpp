// The program: the Bulgarian Qt translations, the real platform services, the built-in test and
// the main window, started by its load step and shown maximised.
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTranslator>
#include <future>

#include "content/bank.h"
#include "engine/window/resources.h"
#include "engine/window/test_nach.h"
#include "platform/real_services.h"

int main(int argc, char** argv) {
    // Pictures are decoded again when they are shown again: a fixed threshold keeps each one in
    // memory of its own that goes back to the system when the picture goes, instead of letting
    // the allocator raise the threshold after the first one and keep the rest on its heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    // The font configuration (a few dozen files to parse) and the built-in test are read on
    // threads of their own while the application connects to the window system; the window needs
    // them only once it is built. This thread is made Qt's main thread first, before any other
    // thread meets Qt.
    QThread::currentThread();
    // The default locale is set while this is still the only thread: QLocale::setDefault is not
    // reentrant, and the threads below reach Qt.
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    std::future<FcBool> fontConfiguration = std::async(std::launch::async, [] { return FcInit(); });
    std::future<const content::Bank*> builtInTest =
        std::async(std::launch::async, [] { return &content::Bank::builtIn(); });

    QApplication app(argc, argv);
    // The start page's picture is decoded on a thread of its own while the window is built; the
    // bank keeps it for the load step, which shows it. The thread starts only now: the picture's
    // image format is one of Qt's plugins, which are looked up where the application says.
    const content::Bank& bank = *builtInTest.get();
    std::future<void> startPicture = std::async(
        std::launch::async, [&bank] { bank.picture(content::PictureBank::Question, 0); });
    const QString name = QStringLiteral("Веларис");
    QApplication::setApplicationName(name);
    // No display name of its own: Qt would add it to every window title, and the caption must
    // read exactly as the test sets it. Message boxes without a title show the name above.
    QApplication::setWindowIcon(window::windowIcon());

    // Qt's own Bulgarian texts, so that the standard buttons read "Да", "Не", "OK".
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_bg"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    fontConfiguration.wait();
    platform::RealServices services;
    window::Test_Nach w(services.services(), bank);
    startPicture.wait();
    w.Form_Load();
    // Maximised; without a window manager (a bare X server) the screen's size is taken directly.
    w.setGeometry(w.screen()->availableGeometry());
    w.showMaximized();
    return app.exec();
}
