// windows-1251 text and the two scramblings of the configuration file's text fields.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <random>

#include "config_test_util.h"
#include "engine/core/config.h"
#include "engine/core/cp1251.h"

using namespace core;

namespace {

// Builds a byte array from byte values given as ints, so codes above 127 can be listed without
// escapes.
QByteArray bytes(std::initializer_list<int> codes) {
    QByteArray out;
    for (int c : codes) out.append(static_cast<char>(c));
    return out;
}

// A field of 36 blanks with the given characters placed at 1-based positions.
QByteArray field(std::initializer_list<std::pair<int, int>> placed) {
    QByteArray f(36, ' ');
    for (auto [position, code] : placed) f[position - 1] = static_cast<char>(code);
    return f;
}

}  // namespace

// --- windows-1251 --------------------------------------------------------------------------------

TEST(Cp1251, EncodesCyrillicAndSigns) {
    // Eleven characters, blanks included, give eleven bytes: windows-1251 holds each of them in a
    // single byte.
    EXPECT_EQ(toCp1251(QStringLiteral("Аа Яя Ёё №€")),
              bytes({0xC0, 0xE0, 0x20, 0xDF, 0xFF, 0x20, 0xA8, 0xB8, 0x20, 0xB9, 0x88}));
    EXPECT_EQ(toCp1251(QString()), QByteArray());
}

TEST(Cp1251, WritesOneQuestionMarkPerCharacterItCannotHold) {
    EXPECT_EQ(toCp1251(QStringLiteral("a中b")), QByteArray("a?b"));
    // The emoji is two UTF-16 units in a QString, yet it yields a single '?'.
    EXPECT_EQ(toCp1251(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));  // surrogate pair
    EXPECT_EQ(toCp1251(QStringLiteral("中中")), QByteArray("??"));
}

TEST(Cp1251, EveryByteRoundTripsNulIncluded) {
    // All byte values but 0x98 are collected, 255 in all, NUL among them. Each must decode to
    // exactly one character and encode back to the same byte.
    QByteArray all;
    for (int c = 0; c < 256; ++c)
        if (c != 0x98) all.append(static_cast<char>(c));  // 0x98 has no character
    const QString text = fromCp1251(all);
    EXPECT_EQ(text.size(), all.size());
    EXPECT_EQ(toCp1251(text), all);
    // The unmapped byte inside a text decodes to U+FFFD, and the bytes on either side still decode
    // to their own letters.
    EXPECT_EQ(fromCp1251(QByteArray("\xC0\x98\xC1", 3)), QStringLiteral("А\uFFFDБ"));
}

// --- the text scrambling of records 51..59 -------------------------------------------------------

TEST(ConfigText, DecodesAHandMadeFieldByTheSteps) {
    // Plain "AB", stored last character first: position i adds i * PositionStep + LengthBias + 1;
    // character 35 holds the length + LengthBias.
    const int off1 = 1 * PositionStep + LengthBias + 1;
    // For a 2-character text, position 1 holds the last plain character and position 2 the first,
    // each shifted by its own offset. The length code goes to character 35.
    const int off2 = 2 * PositionStep + LengthBias + 1;
    EXPECT_EQ(DecodeConfigText(field({{1, 'B' + off1}, {2, 'A' + off2}, {35, 2 + LengthBias}})),
              QByteArray("AB"));
    // A stored code below its offset wraps by WrapAddend: plain 0xFF at position 1.
    EXPECT_EQ(DecodeConfigText(field({{1, 0xFF + off1 - WrapAddend}, {35, 1 + LengthBias}})),
              bytes({0xFF}));
    // Characters after the length and character 36 are not read.
    QByteArray noisy = field({{1, 'Z' + off1}, {35, 1 + LengthBias}});
    // Index 1 is character 2, beyond the one-character length, and index 35 is character 36.
    // Neither may change the result.
    noisy[1] = 'q';
    noisy[35] = 'q';
    EXPECT_EQ(DecodeConfigText(noisy), QByteArray("Z"));
    // A length code of exactly LengthBias means length zero and gives an empty text.
    EXPECT_EQ(DecodeConfigText(field({{35, LengthBias}})), QByteArray());
}

TEST(ConfigText, FlagsALengthOutsideTheField) {
    // LengthBias + 37 claims 37 characters, one more than the field. LengthBias - 1 claims a
    // negative length. Each must turn ok false.
    for (int code : {LengthBias + 37, LengthBias - 1, 255}) {
        bool ok = true;
        DecodeConfigText(field({{35, code}}), 36, &ok);
        EXPECT_FALSE(ok) << "length code " << code;
    }
    // ok starts false, so a true value can only come from the call. 36 dots are encodable because
    // a full-length text needs '.' as its second character.
    bool ok = false;
    DecodeConfigText(EncodeConfigText(QByteArray(36, '.')), 36, &ok);
    EXPECT_TRUE(ok);
}

TEST(ConfigText, EveryByteAtEveryPositionRoundTrips) {
    for (int c = 0; c < 256; ++c) {
        // Length 34 has no required character, so every byte value can fill the whole text.
        const QByteArray plain(34, static_cast<char>(c));
        QString error;
        const QByteArray stored = EncodeConfigText(plain, &error);
        // ASSERT stops the loop on a failed encoding and prints the writer's error text.
        ASSERT_EQ(stored.size(), 36) << error.toStdString();
        EXPECT_EQ(DecodeConfigText(stored), plain) << "byte " << c;
    }
}

TEST(ConfigText, EveryLengthRoundTrips) {
    std::mt19937 random(1251);
    for (int length = 0; length <= 36; ++length) {
        QByteArray plain;
        for (int i = 0; i < length; ++i) plain.append(static_cast<char>(random() % 256));
        int position = 0;
        // For lengths 35 and 36 this returns the character that one position must hold, and
        // position 0 means no constraint. Overwriting that place makes every length from 0 to 36
        // encodable.
        const char required = requiredCharForLength(length, &position);
        if (position > 0) plain[position - 1] = required;
        EXPECT_EQ(DecodeConfigText(EncodeConfigText(plain)), plain) << "length " << length;
    }
}

TEST(ConfigText, SharedLengthPlaceConstrainsOnlyTheLongestTexts) {
    int position = -1;
    // Up to 34 characters there is no constraint: the returned character is 0 and the position 0.
    EXPECT_EQ(requiredCharForLength(34, &position), 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(requiredCharForLength(35, &position), '-');
    EXPECT_EQ(position, 1);
    EXPECT_EQ(requiredCharForLength(36, &position), '.');
    EXPECT_EQ(position, 2);

    QString error;
    // 36 'x' characters lack the '.' at position 2, so encoding returns an empty array and fills
    // the error text.
    EXPECT_TRUE(EncodeConfigText(QByteArray(36, 'x'), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(EncodeConfigText(QByteArray(37, '.'), &error).isEmpty());
}

// --- the grade-line scrambling of records 71..83 -------------------------------------------------

TEST(ConfigGradeText, DecryptsAHandMadeField) {
    // "AB " stored from character 36 backwards, XOR MaskByte, behind a marker and leading blanks.
    const QByteArray f = field({{32, '!'},
                                {33, ' ' ^ MaskByte},
                                {34, 'B' ^ MaskByte},
                                {35, 'A' ^ MaskByte},
                                {36, 'C' ^ MaskByte}});
    // Characters 36, 35, 34 and 33 unmask to C, A, B and a blank. The marker '!' at 32 ends the
    // line.
    EXPECT_EQ(Fn_Decrypt(f), QByteArray("CAB "));
    EXPECT_EQ(TrimTrailingSpaces(Fn_Decrypt(f)), QByteArray("CAB"));

    // A line filling characters 2..36: the marker stands at character 1.
    QByteArray full(36, static_cast<char>('x' ^ MaskByte));
    full[0] = 'M';
    EXPECT_EQ(Fn_Decrypt(full), QByteArray(35, 'x'));

    bool ok = true;
    // A field of blanks holds no marker, so the result is empty and ok turns false.
    EXPECT_EQ(Fn_Decrypt(QByteArray(36, ' '), &ok), QByteArray());
    EXPECT_FALSE(ok);
}

TEST(ConfigGradeText, LinesUpTo35CharactersRoundTrip) {
    for (const QByteArray& line :
         {QByteArray(), QByteArray("50    ") + toCp1251(QStringLiteral("Среден (3.00)")),
          QByteArray("   unused"), QByteArray(35, '9'), QByteArray("a\x85 b")}) {
        // Every line, the empty one included, is stored in exactly 36 characters. The comparison
        // trims trailing blanks on both sides, so only leading and inner blanks, as in '
        // unused', take part in the round trip.
        const QByteArray stored = EncryptGradeLine(line);
        ASSERT_EQ(stored.size(), 36);
        EXPECT_EQ(TrimTrailingSpaces(Fn_Decrypt(stored)), TrimTrailingSpaces(line));
    }
    // 36 characters do not fit, because the marker takes one of the 36 places; the result is
    // empty.
    EXPECT_TRUE(EncryptGradeLine(QByteArray(36, '9')).isEmpty());
}

TEST(ConfigGradeText, TrimTrailingSpacesRemovesBlanksOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"   ", ""}, {"a  ", "a"}, {" a", " a"}, {"a\t", "a\t"}, {"a b ", "a b"}};
    // Each case runs through both the byte and the string overload. Only ' ' is trimmed, so a
    // trailing tab stays.
    for (auto [in, out] : cases) {
        EXPECT_EQ(TrimTrailingSpaces(QByteArray(in)), QByteArray(out)) << in;
        EXPECT_EQ(TrimTrailingSpaces(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    }
}

// --- grade lines ---------------------------------------------------------------------------------

TEST(ConfigGradeLine, ThresholdAndLabel) {
    struct Case {
        const char* line;
        bool used;
        int threshold;
        const char* label;
    };
    // A line counts from 9 characters on: two characters of threshold, four ignored, and the label
    // from character 7. In '99xxxx Long label' the label therefore starts with the blank at 7.
    const Case cases[] = {
        {"50    abc", true, 50, "abc"},     // 9 characters: a label of 3
        {"50    ab", false, 0, ""},         // 8 characters: skipped
        {" 5    Label", true, 5, "Label"},  // blank and digit, either order
        {"5     Label", true, 5, "Label"},
        {"   xxxxxxxx", false, 0, ""},      // three leading blanks: unused
        {"  7   Label", true, 0, "Label"},  // two blanks only: used, threshold of "  " is 0
        {"ab    Label", true, 0, "Label"},  // not a number: 0
        {"1a    Label", true, 1, "Label"},
        {".5    Label", true, 0, "Label"},   // 0.5 rounds half to even
        {"-5    Label", true, -5, "Label"},  // negative: the reader refuses it
        {"99xxxx Long label", true, 99, " Long label"},
    };
    for (const Case& c : cases) {
        const GradeLevel level = parseGradeLine(QByteArray(c.line));
        EXPECT_EQ(level.used, c.used) << c.line;
        // For an unused line only the flag is checked.
        if (!c.used) continue;
        EXPECT_EQ(level.threshold, c.threshold) << c.line;
        EXPECT_EQ(level.label, QByteArray(c.label)) << c.line;
    }
}

TEST(ConfigGradeLine, ReadsDecimalsTheClassicWay) {
    // Blanks anywhere are skipped, so '1 2' gives 12. A sign and an exponent are read, and reading
    // stops at the first other character. A bare sign, an empty text or an exponent without digits
    // adds nothing.
    const std::pair<const char*, double> cases[] = {
        {"12", 12}, {" 5", 5}, {"5 ", 5}, {"1 2", 12}, {"-3", -3},   {"+4", 4}, {"2.5", 2.5},
        {"x1", 0},  {"", 0},   {"-", 0},  {"7x", 7},   {"1e2", 100}, {"1e", 1}, {".25", 0.25}};
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(readDecimalPrefix(QByteArray(text)), value) << text;
}
