// The message catalogue: every code's exact lines, buttons, icon and default button.
#include <gtest/gtest.h>

#include "engine/core/messages.h"

namespace {

// One expected catalogue entry: the message code, its lines in order and the packed style number.
struct CatalogueCase {
    int code;
    QStringList lines;
    int style;
};

// The context supplies the configuration path, the test code and the mandatory question count to
// the messages that mention them.
const core::MessageContext kContext{QStringLiteral("\\TEST\\TAMRESKA.CFG"),
                                    QStringLiteral("TAMRESKA"), 10};

// Every yes-or-no question here carries style 260 and every plain notice 256. Codes 1, 54 and 58
// start with their own code as the first line.
TEST(MessageCatalogue, EveryCodeHasItsLinesAndStyle) {
    const CatalogueCase cases[] = {
        {1,
         {"1", "Липсва конфигурационният файл  \\TEST\\TAMRESKA.CFG",
          "Моля, копирайте изпълнимия и конфигурационния файл", "в основната директория C:\\TEST "},
         272},
        {2, {"Желаете ли изход от теста?"}, 260},
        {4, {"Липсват пълни данни за име, клас и номер!"}, 256},
        {8, {"Да премина ли към следващия въпрос?"}, 260},
        {10,
         {"Opitwate se neregllamentirano da", "startirate powtorno syshiq test!",
          "Опитвате се нерегламентирано да ", "стартирате повторно същия тест!!"},
         16},
        {18,
         {"В този режим на теста нямате възможност да се върнете към текущия въпрос!",
          "Действително ли ще оставите този въпрос без отговор?"},
         260},
        {20,
         {"Прекалено честото повтаряне на един и същ материал",
          "не довежда до разбиране на материята, а до наизустяване му!"},
         16},
        {22,
         {"Чрез този бутон ще изключите един от неверните отговори,",
          "но ще получите по-малък брой точки за този въпрос!", "    Желаете ли подобна помощ?"},
         260},
        {23, {"Това беше последният въпрос от", "теста. Използвайте бутон оцени."}, 256},
        {24, {"Трябва първо да отговорите на", "поставения въпрос от теста."}, 256},
        {25,
         {"Трябва да сте отговорили на задължителния", "брой въпроси от теста. В случая те са 10"},
         256},
        {26,
         {"В момента работи обучителен режим на теста и е препоръчително",
          "да се запознаете с приложените разяснения чрез бутон ''Обясни''",
          "Действително ли не желаете да се запознаете с обясненията? "},
         260},
        {54,
         {"54", "Моля, възстановете оригиналния конфигурационен файл",
          "TAMRESKA.CFG и едва след това стартирайте теста"},
         16},
        {58,
         {"58", "Моля, актуализирайте инсталацията на конфигурационен файл",
          "TAMRESKA.CFG и съответстващият му изпълним файл. Различни версии."},
         16},
    };
    for (const CatalogueCase& c : cases) {
        const core::CatalogueMessage m =
            core::catalogueMessage(static_cast<std::uint8_t>(c.code), kContext);
        EXPECT_TRUE(m.known) << c.code;
        EXPECT_EQ(m.lines, c.lines) << c.code;
        EXPECT_EQ(m.style, c.style) << c.code;
        // prompt() joins the lines with CR LF between them and adds none after the last.
        EXPECT_EQ(m.prompt(), c.lines.join(QStringLiteral("\r\n"))) << c.code;
    }
}

// The three accessors read separate parts of the style. 260 gives yes/no buttons with the second
// one as default and no stop icon. 272 gives the stop icon without yes/no, and 16 leaves the first
// button as default.
TEST(MessageCatalogue, StyleValuesDecodeToButtonsIconAndDefault) {
    core::CatalogueMessage m;
    m.style = 260;
    EXPECT_TRUE(m.yesNo());
    EXPECT_FALSE(m.stopIcon());
    EXPECT_TRUE(m.defaultSecond());
    m.style = 272;
    EXPECT_FALSE(m.yesNo());
    EXPECT_TRUE(m.stopIcon());
    m.style = 16;
    EXPECT_FALSE(m.defaultSecond());
}

// catalogueMessage reads the context on each call, so code 25 shows the count 7 and code 54 builds
// the file name from the new test code.
TEST(MessageCatalogue, TakesTheContextAtTheMomentOfTheCall) {
    core::MessageContext context = kContext;
    context.mandatoryCount = 7;
    context.testCode = QStringLiteral("ДРУГ");
    EXPECT_EQ(core::catalogueMessage(25, context).lines.last(),
              QStringLiteral("брой въпроси от теста. В случая те са 7"));
    EXPECT_EQ(core::catalogueMessage(54, context).lines.last(),
              QStringLiteral("ДРУГ.CFG и едва след това стартирайте теста"));
    // The last line of code 1 ends in a blank, yet the joined prompt still has no trailing line
    // break.
    EXPECT_FALSE(core::catalogueMessage(1, context).prompt().endsWith(QStringLiteral("\r\n")));
}

// Codes outside the catalogue, including 0 and 255, give known false, no text, no yes/no buttons
// and no stop icon.
TEST(MessageCatalogue, UnknownCodeIsAnEmptyOkBox) {
    for (int code : {0, 3, 9, 21, 55, 255}) {
        const core::CatalogueMessage m =
            core::catalogueMessage(static_cast<std::uint8_t>(code), kContext);
        EXPECT_FALSE(m.known) << code;
        EXPECT_EQ(m.prompt(), QString()) << code;
        EXPECT_FALSE(m.yesNo()) << code;
        EXPECT_FALSE(m.stopIcon()) << code;
    }
}

}  // namespace
