// The real message boxes, fonts and clipboard under the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/real_services.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::MessageRequest;

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the request; once the box is up, records it and lets `act` answer it.
Answer showAndAnswer(const MessageRequest& request, SeenBox& seen,
                     const std::function<void(QMessageBox&)>& act) {
    // The zero-delay timer can only fire once show() below runs the box's own event loop, so by
    // then the box is the active modal widget; it must be queued first because show() does not
    // return until the box is answered, which also keeps `seen` and `act` alive for the callback.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal message box up, nothing is recorded and `seen` keeps its defaults, which
        // the expectations then catch.
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // defaultButton() gives the push button; standardButton() maps it back to its standard
        // button, or NoButton when there is none.
        seen.defaultButton = box->standardButton(box->defaultButton());
        act(*box);
    });
    platform::RealMessageBoxes boxes;
    return boxes.show(request);
}

void click(QMessageBox& box, QMessageBox::StandardButton which) {
    box.button(which)->click();
}

void pressKey(QMessageBox& box, Qt::Key key) {
    // The key goes straight to the box, so the box's own Escape and Return handling picks the
    // answer, not a click.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

TEST(RealMessageBoxes, ShowsTheRequestAndTellsYesApart) {
    // A request with an empty title shows this display name, so every case below with QString() as
    // its title expects "Тест".
    QApplication::setApplicationDisplayName(QStringLiteral("Тест"));
    // Each case pairs a request with how it is answered and what the box must show. For example,
    // the yes/no request whose last field is true must show No as its default, and Return then
    // answers No. In the last case Escape answers No even though Yes is the default.
    const struct {
        const char* label;
        MessageRequest request;
        std::function<void(QMessageBox&)> act;
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Answer answer;
    } cases[] = {
        {"warning: OK, no icon, no title",
         {QStringLiteral("Ред 1\r\nРед 2"), QString(), Buttons::Ok, Icon::None, false},
         [](QMessageBox& b) { click(b, QMessageBox::Ok); },
         QStringLiteral("Тест"),
         QMessageBox::NoIcon,
         QMessageBox::Ok,
         QMessageBox::Ok,
         Answer::Ok},
        {"stop box answered with Escape",
         {QStringLiteral("Грешка"), QStringLiteral("Заглавие"), Buttons::Ok, Icon::Stop, false},
         [](QMessageBox& b) { pressKey(b, Qt::Key_Escape); },
         QStringLiteral("Заглавие"),
         QMessageBox::Critical,
         QMessageBox::Ok,
         QMessageBox::Ok,
         Answer::Ok},
        {"yes/no, Yes default, Yes clicked",
         {QStringLiteral("Сигурни ли сте?"), QString(), Buttons::YesNo, Icon::None, false},
         [](QMessageBox& b) { click(b, QMessageBox::Yes); },
         QStringLiteral("Тест"),
         QMessageBox::NoIcon,
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes,
         Answer::Yes},
        {"yes/no, No default, Enter",
         {QStringLiteral("Изход?"), QString(), Buttons::YesNo, Icon::Stop, true},
         [](QMessageBox& b) { pressKey(b, Qt::Key_Return); },
         QStringLiteral("Тест"),
         QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No,
         Answer::No},
        {"yes/no, Escape",
         {QStringLiteral("Изход?"), QString(), Buttons::YesNo, Icon::None, false},
         [](QMessageBox& b) { pressKey(b, Qt::Key_Escape); },
         QStringLiteral("Тест"),
         QMessageBox::NoIcon,
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes,
         Answer::No},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the case, because the loop checks all five cases in one test.
        SCOPED_TRACE(c.label);
        SeenBox seen;
        EXPECT_EQ(showAndAnswer(c.request, seen, c.act), c.answer);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

TEST(RealMessageBoxes, LinesJoinedByCrLfShowAsLines) {
    SeenBox seen;
    showAndAnswer({QStringLiteral("Ред 1\r\nРед 2"), QString(), Buttons::Ok, Icon::None, false},
                  seen, [](QMessageBox& b) { click(b, QMessageBox::Ok); });
    // The CRLF in the request reaches the box as a single LF: "Ред 1\r\nРед 2" is shown as "Ред
    // 1\nРед 2".
    EXPECT_EQ(seen.text, QStringLiteral("Ред 1\nРед 2"));
}

TEST(RealServices, BundleHandsOutEveryServiceAndTheyWork) {
    platform::RealServices real;
    const platform::Services services = real.services();
    // ASSERT rather than EXPECT, because the checks below dereference the services and must not
    // run if any is null.
    ASSERT_TRUE(services.messages && services.drive && services.clock && services.random &&
                services.clipboard && services.fonts && services.end);

    // `before` is read first, so now() cannot be earlier. The second check requires a time in
    // local time rather than UTC.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_GE(services.clock->now(), before);
    EXPECT_EQ(services.clock->now().timeSpec(), Qt::LocalTime);

    // The system clipboard gets text first, so the empty result shows that clear() removed it.
    QGuiApplication::clipboard()->setText(QStringLiteral("подсказка"));
    services.clipboard->clear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    EXPECT_FALSE(services.fonts->families().isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is set before QApplication is built, because the plugin is chosen at
    // construction. Offscreen lets real boxes show without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
