/*
 * Reads and writes the configuration file of 48-byte records. Leading records carry a
 * little-endian double rounded into a signed 16-bit setting, one range carries a 36-byte text
 * field scrambled per position, and another carries masked grade lines. readConfiguration walks
 * the records in order, fills settings, strings and grade levels, and stops at the first malformed
 * record. The encoders write fields that the descramblers read back, so both depend on the same
 * constants.
 */
#include "config.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/cp1251.h"
#include "engine/core/numbers.h"

namespace core {

namespace {

// Every plain code 0..255 must have a stored code 0..255 at every position, and the length code
// must fit in a byte.
constexpr int kMaxOffset = kConfigTextWidth * PositionStep + LengthBias + 1;
// With every offset at most 256 and a wrap of 256, plain code plus offset needs at most one
// subtraction of 256 to fit a byte, so encodeAt loses no code and decodeAt can invert it.
static_assert(LengthBias >= 0 && PositionStep >= 0 && kMaxOffset <= 256 && WrapAddend == 256,
              "every windows-1251 text must survive the text scrambling");
static_assert(LengthBias + kConfigTextWidth <= 255, "the length code must fit in a byte");
static_assert(MaskByte != 0 && kGradeMarker != ' ', "grade records need a mask and a marker");

constexpr int kLengthCodeIndex = kConfigTextWidth - 2;  // character 35, 0-based

// The offset changes with the position, so decoding must use the same 1-based position the encoder
// used.
constexpr std::int16_t offsetAt(int position) {
    return static_cast<std::int16_t>(position * PositionStep + LengthBias + 1);
}

constexpr uchar code(char c) {
    return static_cast<uchar>(c);
}

// Decodes one stored code at a 1-based position; -1 when it stays negative after the wrap.
int decodeAt(uchar stored, int position) {
    // A stored byte below its position's offset is taken to have wrapped in encodeAt and gets
    // WrapAddend back.
    std::int16_t v = wrap16(static_cast<long long>(stored) - offsetAt(position));
    if (v < 0) v = wrap16(static_cast<long long>(v) + WrapAddend);
    return v < 0 || v > 255 ? -1 : v;
}

// Encodes one plain code at a 1-based position (the inverse of decodeAt).
uchar encodeAt(uchar plain, int position) {
    int stored = plain + offsetAt(position);
    if (stored > 255) stored -= WrapAddend;
    return static_cast<uchar>(stored);
}

double readNumber(const QByteArray& record) {
    // The eight bytes at kConfigNumberOffset are read little-endian, whatever the host's byte
    // order, and reinterpreted as a double.
    const auto bits = qFromLittleEndian<quint64>(record.constData() + kConfigNumberOffset);
    return std::bit_cast<double>(bits);
}

}  // namespace

// --- descramblers
// ---------------------------------------------------------------------------------

QByteArray DecodeConfigText(const QByteArray& text36, std::uint8_t width, bool* ok) {
    if (ok) *ok = true;
    const auto fail = [&] {
        if (ok) *ok = false;
        return QByteArray();
    };
    // The length code sits at index width - 2, so the field must reach that far.
    if (width < 2 || text36.size() < width - 1) return fail();
    const uchar c = code(text36[width - 2]);
    // In a 36-byte field, a code below LengthBias wraps to a large unsigned length that the field
    // cannot hold, so the check below fails it.
    const auto length = static_cast<std::uint8_t>(wrap16(static_cast<long long>(c) - LengthBias));
    const QByteArray t = text36.left(length);
    if (length > t.size()) return fail();  // the length code points past the field

    QByteArray result;
    result.reserve(length);
    // Field position i holds plain character length - i + 1, so the bytes come out reversed and
    // are turned round at the end. For example, "AB" is stored as B at position 1 and A at
    // position 2.
    for (int i = 1; i <= length; ++i) {
        const int v = decodeAt(code(t[i - 1]), i);
        if (v < 0) return fail();
        result.append(static_cast<char>(v));
    }
    std::reverse(result.begin(), result.end());
    return result;
}

// Undoes EncryptGradeLine. Reversal puts the marker last, blanks at the reversed end are dropped,
// and the last remaining byte is taken as the marker. The other bytes are unmasked, and the
// padding is left for the caller to trim.
QByteArray Fn_Decrypt(const QByteArray& text36, bool* ok) {
    QByteArray r = text36;
    std::reverse(r.begin(), r.end());
    while (!r.isEmpty() && r.back() == ' ') r.chop(1);
    if (r.isEmpty()) {  // an all-blank field holds no marker
        if (ok) *ok = false;
        return r;
    }
    if (ok) *ok = true;
    r.chop(1);  // the marker
    for (char& ch : r) ch = static_cast<char>(code(ch) ^ MaskByte);
    return r;
}

// Only blanks are trimmed; tabs and line breaks stay.
QByteArray TrimTrailingSpaces(const QByteArray& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.left(end);
}

QString TrimTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.left(end);
}

// --- encoders ------------------------------------------------------------------------------------

char requiredCharForLength(int length, int* position) {
    // Only lengths 35 and 36 reach index kLengthCodeIndex, where the length code is also written.
    // Shorter texts give position 0 and no requirement.
    if (length != kConfigTextWidth - 1 && length != kConfigTextWidth) {
        if (position) *position = 0;
        return 0;
    }
    // Field character 35 carries both the length code and plain character length - 34.
    if (position) *position = length - kLengthCodeIndex;
    // The required byte is the plain character that encodeAt at that position turns into the
    // length code. For length 36 it is plain[1]; for 35 it is plain[0].
    return static_cast<char>(
        decodeAt(static_cast<uchar>(length + LengthBias), kLengthCodeIndex + 1));
}

QByteArray EncodeConfigText(const QByteArray& plain, QString* error) {
    const int length = static_cast<int>(plain.size());
    if (length > kConfigTextWidth) {
        if (error)
            *error = QStringLiteral("a text holds at most 36 characters, not %1").arg(length);
        return {};
    }
    int position = 0;
    const char required = requiredCharForLength(length, &position);
    if (position > 0 && plain[position - 1] != required) {
        if (error)
            *error = QStringLiteral(
                         "a text of %1 characters must have the byte 0x%2 as its character %3 "
                         "(it shares its place with the length code)")
                         .arg(length)
                         .arg(code(required), 2, 16, QLatin1Char('0'))
                         .arg(position);
        return {};
    }
    // Unused places stay blank. The length code is written last over the byte the check above made
    // equal to it.
    QByteArray field(kConfigTextWidth, ' ');
    for (int i = 1; i <= length; ++i)
        field[i - 1] = static_cast<char>(encodeAt(code(plain[length - i]), i));
    field[kLengthCodeIndex] = static_cast<char>(length + LengthBias);
    return field;
}

// A line over 35 characters gives an empty array. Otherwise the line is padded to 35, masked and
// written backwards into places 35 down to 1, with the marker at place 0.
QByteArray EncryptGradeLine(const QByteArray& plain) {
    constexpr int kLineWidth = kConfigTextWidth - 1;
    if (plain.size() > kLineWidth) return {};
    QByteArray padded = plain.leftJustified(kLineWidth, ' ');
    QByteArray field(kConfigTextWidth, ' ');
    field[0] = kGradeMarker;
    for (int j = 0; j < kLineWidth; ++j)
        field[kConfigTextWidth - 1 - j] = static_cast<char>(code(padded[j]) ^ MaskByte);
    return field;
}

// --- grade lines ---------------------------------------------------------------------------------

double readDecimalPrefix(const QByteArray& text) {
    // Whitespace is removed wherever it stands, so " 1 2" reads as 12.
    QByteArray s;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') s.append(ch);
    qsizetype i = 0;
    double sign = 1.0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') sign = -1.0;
        ++i;
    }
    // Reading stops at the first character that does not fit. For example, "7a" gives 7, "-1.5e2"
    // gives -150, and an empty text gives 0.
    double value = 0.0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') value = value * 10.0 + (s[i++] - '0');
    if (i < s.size() && s[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value += (s[i++] - '0') * scale;
            scale /= 10.0;
        }
    }
    // An exponent letter needs a character after it. Exponent digits are read only while the value
    // is below 400, and a letter with no digits is ignored.
    if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        qsizetype j = i + 1;
        int expSign = 1;
        if (s[j] == '+' || s[j] == '-') expSign = s[j++] == '-' ? -1 : 1;
        int exponent = 0;
        bool digits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9' && exponent < 400) {
            exponent = exponent * 10 + (s[j++] - '0');
            digits = true;
        }
        if (digits) value *= std::pow(10.0, expSign * exponent);
    }
    return sign * value;
}

GradeLevel parseGradeLine(const QByteArray& trimmedLine) {
    GradeLevel level;
    // Lines of eight characters or fewer, or starting with three blanks, stay unused. For example,
    // "60    Good" gives threshold 60 and label "Good".
    if (trimmedLine.size() <= 8 || trimmedLine.startsWith("   ")) return level;
    level.used = true;
    const double threshold = roundHalfEven(readDecimalPrefix(trimmedLine.left(2)));
    // Clamping before the cast keeps the conversion within int range for huge values.
    level.threshold = static_cast<int>(std::clamp(threshold, -1.0e6, 1.0e6));
    level.label = trimmedLine.mid(6);
    return level;
}

// --- the whole file ------------------------------------------------------------------------------

bool configLengthValid(qint64 length) {
    // A zero length passes and gives no records.
    return length >= 0 && length % kConfigRecordSize == 0;
}

ConfigReadResult readConfiguration(const QByteArray& file, const QString& testCode) {
    ConfigReadResult result;
    // Filling the list with empty entries first lets each text record be stored by index.
    for (int i = 0; i < kConfigStringCount; ++i) result.strings.append(QString());
    // The result returned on failure keeps what was filled so far. Record 0 stands for the file as
    // a whole.
    const auto fail = [&](int record, const QString& reason) {
        result.formatError = true;
        result.formatErrorReason =
            record > 0 ? QStringLiteral("record %1: %2").arg(record).arg(reason) : reason;
        return result;
    };
    if (!configLengthValid(file.size()))
        return fail(0, QStringLiteral("length %1 is not a multiple of 48").arg(file.size()));

    const int n = static_cast<int>(file.size() / kConfigRecordSize);
    result.recordCount = n;
    int nextLevel = 1;
    const QString version = QString::fromLatin1(kProgramVersion);
    for (int r = 1; r <= n; ++r) {
        const QByteArray record = file.mid(qsizetype(r - 1) * kConfigRecordSize, kConfigRecordSize);
        const QByteArray text = record.mid(kConfigTextOffset, kConfigTextWidth);

        // The setting's index is the record number - 1. A non-finite number, or one rounding
        // outside 16 bits, stops reading.
        if (r <= kConfigLastNumberRecord) {
            const double number = readNumber(record);
            const double rounded = roundHalfEven(number);
            if (!std::isfinite(number) || rounded < -32768.0 || rounded > 32767.0)
                return fail(r, QStringLiteral("number %1 outside -32768..32767").arg(number));
            result.settings[r - 1] = static_cast<std::int16_t>(rounded);
        }

        // Text records start at strings index 1. A mismatched test code (compared ignoring case)
        // or version does not stop reading; if both differ, the later record's code wins.
        if (r >= kConfigFirstTextRecord && r <= kConfigLastTextRecord) {
            bool ok = true;
            const QByteArray plain = DecodeConfigText(text, kConfigTextWidth, &ok);
            if (!ok) return fail(r, QStringLiteral("text length outside 0..36 or a negative code"));
            const QString s = fromCp1251(plain);
            result.strings[r - kConfigFirstTextRecord + 1] = s;
            if (r == kConfigTestCodeRecord && s.toUpper() != testCode.toUpper())
                result.mismatchCode = kConfigTestCodeRecord;
            if (r == kConfigVersionRecord && s != version)
                result.mismatchCode = kConfigVersionRecord;
        } else if (r >= kConfigFirstGradeRecord && r <= kConfigLastGradeRecord) {
            bool ok = true;
            const QByteArray line = TrimTrailingSpaces(Fn_Decrypt(text, &ok));
            if (!ok) return fail(r, QStringLiteral("the grade record is all blank"));
            const GradeLevel level = parseGradeLine(line);
            // Unused lines take no level, so levels are numbered 1, 2, ... without gaps, and
            // gradeCount ends at the number of used lines.
            if (!level.used) continue;
            if (level.threshold < 0 || level.threshold > 255)
                return fail(
                    r, QStringLiteral("grade threshold %1 outside 0..255").arg(level.threshold));
            const auto k = static_cast<std::size_t>(nextLevel);
            result.grading.thresholds[k] = static_cast<std::uint8_t>(level.threshold);
            result.grading.labels[k] = fromCp1251(level.label);
            result.grading.gradeCount = static_cast<std::uint8_t>(nextLevel);
            ++nextLevel;
        }
    }
    return result;
}

void applyAdjustments(TestSettings& settings, std::uint8_t driveType) {
    // A start question below 1 becomes 1. Any drive type other than kFixedDiskDriveType sets
    // ResultFileKind to 0.
    if (settings[StartQuestion] < 1) settings[StartQuestion] = 1;
    if (driveType != kFixedDiskDriveType) settings[ResultFileKind] = 0;
}

}  // namespace core
