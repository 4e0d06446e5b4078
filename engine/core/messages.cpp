/*
 * Maps a message code to the lines and style bits of its box. Each known code has one switch case
 * that sets the lines in display order and a style that is the sum of the button, icon and
 * default-button bits. Codes 1, 54 and 58 open with the code itself as a line, and codes 1, 25, 54
 * and 58 splice values from the MessageContext into their text. Any other code comes back marked
 * unknown, with no lines and the plain OK style.
 */
#include "messages.h"

namespace core {

CatalogueMessage catalogueMessage(std::uint8_t code, const MessageContext& context) {
    CatalogueMessage m;
    // Set before the switch; only the default case clears it.
    m.known = true;
    // The code as decimal text, so code 54 gives "54"; only codes 1, 54 and 58 use it.
    const QString digits = QString::number(code);
    switch (code) {
        case 1:
            m.lines = {digits,
                       QStringLiteral("Липсва конфигурационният файл  ") + context.configFilePath,
                       QStringLiteral("Моля, копирайте изпълнимия и конфигурационния файл"),
                       QStringLiteral("в основната директория C:\\TEST ")};
            // 0 + 16 + 256 = 272: an OK box with the stop icon and the second-button bit set.
            m.style = kStyleOk + kStyleStopIcon + kStyleDefaultSecond;  // 272
            break;
        case 2:
            m.lines = {QStringLiteral("Желаете ли изход от теста?")};
            // 4 + 256 = 260, so yesNo() and defaultSecond() both hold and No is the default
            // answer.
            m.style = kStyleYesNo + kStyleDefaultSecond;  // 260
            break;
        case 4:
            m.lines = {QStringLiteral("Липсват пълни данни за име, клас и номер!")};
            m.style = kStyleOk + kStyleDefaultSecond;  // 256
            break;
        case 8:
            m.lines = {QStringLiteral("Да премина ли към следващия въпрос?")};
            m.style = kStyleYesNo + kStyleDefaultSecond;
            break;
        case 10:
            m.lines = {QStringLiteral("Opitwate se neregllamentirano da"),
                       QStringLiteral("startirate powtorno syshiq test!"),
                       QStringLiteral("Опитвате се нерегламентирано да "),
                       QStringLiteral("стартирате повторно същия тест!!")};
            // 16 alone: an OK box with the stop icon and no default-button bit, so defaultSecond()
            // is false.
            m.style = kStyleOk + kStyleStopIcon;  // 16
            break;
        case 18:
            m.lines = {QStringLiteral("В този режим на теста нямате възможност да се върнете към "
                                      "текущия въпрос!"),
                       QStringLiteral("Действително ли ще оставите този въпрос без отговор?")};
            m.style = kStyleYesNo + kStyleDefaultSecond;
            break;
        case 20:
            m.lines = {
                QStringLiteral("Прекалено честото повтаряне на един и същ материал"),
                QStringLiteral("не довежда до разбиране на материята, а до наизустяване му!")};
            m.style = kStyleOk + kStyleStopIcon;
            break;
        case 22:
            m.lines = {QStringLiteral("Чрез този бутон ще изключите един от неверните отговори,"),
                       QStringLiteral("но ще получите по-малък брой точки за този въпрос!"),
                       QStringLiteral("    Желаете ли подобна помощ?")};
            m.style = kStyleYesNo + kStyleDefaultSecond;
            break;
        case 23:
            m.lines = {QStringLiteral("Това беше последният въпрос от"),
                       QStringLiteral("теста. Използвайте бутон оцени.")};
            m.style = kStyleOk + kStyleDefaultSecond;
            break;
        case 24:
            m.lines = {QStringLiteral("Трябва първо да отговорите на"),
                       QStringLiteral("поставения въпрос от теста.")};
            m.style = kStyleOk + kStyleDefaultSecond;
            break;
        case 25:
            m.lines = {QStringLiteral("Трябва да сте отговорили на задължителния"),
                       QStringLiteral("брой въпроси от теста. В случая те са ") +
                           QString::number(context.mandatoryCount)};
            m.style = kStyleOk + kStyleDefaultSecond;
            break;
        case 26:
            m.lines = {
                QStringLiteral("В момента работи обучителен режим на теста и е препоръчително"),
                QStringLiteral("да се запознаете с приложените разяснения чрез бутон ''Обясни''"),
                QStringLiteral("Действително ли не желаете да се запознаете с обясненията? ")};
            m.style = kStyleYesNo + kStyleDefaultSecond;
            break;
        case 54:
            m.lines = {
                digits, QStringLiteral("Моля, възстановете оригиналния конфигурационен файл"),
                context.testCode + QStringLiteral(".CFG и едва след това стартирайте теста")};
            m.style = kStyleOk + kStyleStopIcon;
            break;
        case 58:
            m.lines = {digits,
                       QStringLiteral("Моля, актуализирайте инсталацията на конфигурационен файл"),
                       context.testCode + QStringLiteral(".CFG и съответстващият му изпълним "
                                                         "файл. Различни версии.")};
            // Same style as 54, 16: OK with the stop icon. The two messages differ only in the
            // wording of their last two lines.
            m.style = kStyleOk + kStyleStopIcon;
            break;
        default:
            m.known = false;
            // lines stays empty, so prompt() is "" and no icon or default bit is set.
            m.style = kStyleOk;
            break;
    }
    return m;
}

}  // namespace core
