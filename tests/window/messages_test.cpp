// The window's catalogue boxes: what reaches the message box and what the caller gets back.
#include "window_fixture.h"

namespace {

// Every test here starts from a loaded window whose list of shown boxes is empty, so lastBox()
// sees only boxes the test itself caused.
class MessagesTest : public wtest::WindowFixture {
  protected:
    // load() must succeed before anything else runs; clearing the shown list afterwards drops
    // whatever boxes appeared up to that point.
    void SetUp() override {
        writeValidConfig();
        ASSERT_TRUE(load());
        fakes.messages.shown.clear();
    }
    // Scripts exactly one answer for the next box and returns what Greska_Otgowor1 hands back for
    // the code, so ask(2, Yes) gives "Yes" as checked below.
    QString ask(std::uint8_t code, platform::Answer answer) {
        fakes.messages.script = {answer};
        return win().Greska_Otgowor1(code);
    }
    // Reads the newest entry; at least one box must have been shown, since back() on an empty
    // vector is undefined.
    const platform::MessageRequest& lastBox() const { return fakes.messages.shown.back(); }
};

TEST_F(MessagesTest, BoxesCarryTitleButtonsIconAndDefault) {
    struct BoxCase {
        std::uint8_t code;
        platform::Buttons buttons;
        platform::Icon icon;
        bool defaultIsSecond;
    };
    // One row per code; the two YesNo rows are also the only ones whose default is the second
    // button.
    const BoxCase cases[] = {
        {1, platform::Buttons::Ok, platform::Icon::Stop, false},
        {2, platform::Buttons::YesNo, platform::Icon::None, true},
        {4, platform::Buttons::Ok, platform::Icon::None, false},
        {10, platform::Buttons::Ok, platform::Icon::Stop, false},
        {22, platform::Buttons::YesNo, platform::Icon::None, true},
        {25, platform::Buttons::Ok, platform::Icon::None, false},
        {58, platform::Buttons::Ok, platform::Icon::Stop, false},
    };
    // Ok is scripted even for YesNo boxes, because only the box's shape is checked here; the code
    // is streamed as int so that a failure names it as a number, not a character.
    for (const BoxCase& c : cases) {
        ask(c.code, platform::Answer::Ok);
        EXPECT_EQ(lastBox().title, QStringLiteral("Веларис")) << int(c.code);
        EXPECT_EQ(lastBox().buttons, c.buttons) << int(c.code);
        EXPECT_EQ(lastBox().icon, c.icon) << int(c.code);
        EXPECT_EQ(lastBox().defaultIsSecond, c.defaultIsSecond) << int(c.code);
    }
}

TEST_F(MessagesTest, OnlyYesGivesYes) {
    EXPECT_EQ(ask(2, platform::Answer::Yes), QStringLiteral("Yes"));
    EXPECT_EQ(ask(2, platform::Answer::No), QStringLiteral("No"));
    EXPECT_EQ(ask(23, platform::Answer::Ok), QStringLiteral("No"));
    EXPECT_EQ(ask(99, platform::Answer::Ok), QStringLiteral("No"));
}

// The first line of each text is the code itself followed by CRLF, and code 1 names the test's own
// path.
TEST_F(MessagesTest, PromptsUseTheRunningTestsPathAndCode) {
    ask(1, platform::Answer::Ok);
    EXPECT_EQ(lastBox().text,
              QStringLiteral("1\r\nЛипсва конфигурационният файл  \\TEST\\TAMRESKA.CFG\r\n"
                             "Моля, копирайте изпълнимия и конфигурационния файл\r\n"
                             "в основната директория C:\\TEST "));
    ask(54, platform::Answer::Ok);
    EXPECT_EQ(lastBox().text,
              QStringLiteral("54\r\nМоля, възстановете оригиналния конфигурационен "
                             "файл\r\nTAMRESKA.CFG и едва след това стартирайте теста"));
    // The expected ending is built from the window's own mandatoryCount() rather than from a fixed
    // number.
    ask(25, platform::Answer::Ok);
    EXPECT_TRUE(lastBox().text.endsWith(QStringLiteral("В случая те са ") +
                                        QString::number(win().mandatoryCount())));
}

TEST_F(MessagesTest, UnknownCodeShowsAnEmptyOkBox) {
    std::uint8_t code = 77;
    EXPECT_EQ(ask(code, platform::Answer::Ok), QStringLiteral("No"));
    EXPECT_EQ(lastBox().text, QString());
    EXPECT_EQ(lastBox().title, QStringLiteral("Веларис"));
    EXPECT_EQ(lastBox().buttons, platform::Buttons::Ok);
    EXPECT_EQ(lastBox().icon, platform::Icon::None);
}

// `after` staying false shows that ShowMessageAndEnd never returns to the caller; run() reports
// false, the end status is non-zero and exactly one box was shown.
TEST_F(MessagesTest, ShowMessageAndEndStopsTheCallerAndClosesTheMarker) {
    ASSERT_EQ(testFileSize(QStringLiteral("TAMRESKA.0AS")), 0);
    bool after = false;
    EXPECT_FALSE(run([&] {
        win().ShowMessageAndEnd(20);
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_NE(endStatus(), 0);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(lastBox().text.startsWith(QStringLiteral("Прекалено")));
    // Closing the marker writes its line.
    EXPECT_EQ(testFileSize(QStringLiteral("TAMRESKA.0AS")), 3);
}

}  // namespace
