/*
 * Turns a line-oriented settings text into the bytes of a configuration file made of 48-byte
 * records. buildConfiguration strips each line's comment, splits it at the first "=", and acts on
 * the key: "records" sets the count, "record", "text", "grade" or "raw" with a number address one
 * record, and any other key is looked up as a setting name whose index plus one is its record.
 * Each accepted value goes into a ConfigBuilder, which maps record numbers to a Number and a
 * 36-byte text and gives a record its default text the first time it is touched. bytes() then
 * walks records 1..count and fills the unnamed ones with defaults, so the output is always count *
 * 48 bytes.
 */
#include "config_writer.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>
#include <bit>

#include "engine/core/config.h"
#include "engine/core/cp1251.h"
#include "engine/core/settings.h"

namespace core {

namespace {

// Limits both "records =" and the record number of "raw", so bytes() reserves at most 10000 * 48 =
// 480000 bytes.
constexpr int kMaxRecordNumber = 10000;  // a bound for raw records and the record count

// The text field a record holds when nothing sets it: an empty text in the text records, an
// empty (unused) grade line in the grade records, blanks elsewhere.
QByteArray defaultText(int record) {
    // The scrambled form of the empty text rather than blanks, so the reader's descrambler turns
    // the field back into an empty string.
    if (record >= kConfigFirstTextRecord && record <= kConfigLastTextRecord)
        return EncodeConfigText(QByteArray());
    // The scrambled empty grade line: once decoded and trimmed its first three characters are
    // blanks, so parseGradeLine treats the level as unused.
    if (record >= kConfigFirstGradeRecord && record <= kConfigLastGradeRecord)
        return EncryptGradeLine(QByteArray());
    return QByteArray(kConfigTextWidth, ' ');
}

// Bytes 0-7 hold the double's bit pattern in little-endian order, bytes 8-11 stay zero and bytes
// 12-47 take the text. bit_cast copies NaN and infinities exactly. replace relies on text being 36
// bytes long, which record() and setRawText make sure of.
QByteArray recordBytes(const ConfigRecordData& data) {
    QByteArray out(kConfigRecordSize, '\0');
    qToLittleEndian<quint64>(std::bit_cast<quint64>(data.number), out.data() + kConfigNumberOffset);
    out.replace(kConfigTextOffset, kConfigTextWidth, data.text);
    return out;
}

// Strips a comment: "#" outside double quotes.
QString withoutComment(const QString& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        // Inside quotes a backslash skips the next character, so in text 51 = "a\"#b" the escaped
        // quote does not close the string and "#b" stays.
        if (quoted && ch == u'\\') {
            ++i;
        } else if (ch == u'"') {
            quoted = !quoted;
        } else if (ch == u'#' && !quoted) {
            return line.left(i);
        }
    }
    return line;
}

// A text value: quoted ("...", with \" and \\) or the bare text as it stands.
bool parseTextValue(const QString& value, QString* text, QString* error) {
    // An unquoted value is taken as it stands. The caller has already trimmed it, so inner blanks
    // stay and outer blanks are gone.
    if (!value.startsWith(u'"')) {
        *text = value;
        return true;
    }
    QString out;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar ch = value[i];
        // A backslash takes the next character literally, whatever it is. A lone backslash at the
        // very end falls through to the plain branch and is kept.
        if (ch == u'\\' && i + 1 < value.size()) {
            out.append(value[++i]);
        } else if (ch == u'"') {
            // The closing quote must be the last character: "ab" x fails. Trailing blanks were
            // already trimmed, so "ab"   passes.
            if (i + 1 != value.size()) {
                *error = QStringLiteral("unexpected characters after the closing quote");
                return false;
            }
            *text = out;
            return true;
        } else {
            out.append(ch);
        }
    }
    *error = QStringLiteral("the closing quote is missing");
    return false;
}

bool parseNumber(const QString& value, double* number) {
    // An empty value such as "AllowGoBack =" sets ok to false and is refused.
    bool ok = false;
    *number = value.toDouble(&ok);  // C locale: "2.5", "-3", "1e5", "inf", "nan"
    return ok;
}

bool parseHex(const QString& value, QByteArray* bytes) {
    QString digits = value;
    // Removing whitespace makes "20 20 41" and "202041" equal. The pattern then needs an even
    // number of hex digits. An empty value passes and gives an empty field, which setRawText pads
    // to 36 blanks.
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(digits).hasMatch()) return false;
    *bytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

}  // namespace

// --- ConfigBuilder -------------------------------------------------------------------------------

ConfigRecordData& ConfigBuilder::record(int number) {
    auto it = records_.find(number);
    // The first touch creates the record with Number 0 and its default text. A later setNumber on
    // a text record therefore keeps the encoded empty text.
    if (it == records_.end())
        it = records_.emplace(number, ConfigRecordData{0.0, defaultText(number)}).first;
    return it->second;
}

void ConfigBuilder::setNumber(int recordNumber, double value) {
    record(recordNumber).number = value;
}

bool ConfigBuilder::setText(int recordNumber, const QString& text, QString* error) {
    const QByteArray field = EncodeConfigText(toCp1251(text), error);
    if (field.isEmpty()) return false;
    record(recordNumber).text = field;
    return true;
}

bool ConfigBuilder::setGrade(int recordNumber, const QString& line, QString* error) {
    const QByteArray field = EncryptGradeLine(toCp1251(line));
    if (field.isEmpty()) {
        if (error) *error = QStringLiteral("a grade line holds at most 35 characters");
        return false;
    }
    record(recordNumber).text = field;
    return true;
}

void ConfigBuilder::setRawText(int recordNumber, const QByteArray& field) {
    // A shorter field is padded with blanks and a longer one is cut: 20 20 41 becomes those three
    // bytes followed by 33 blanks.
    record(recordNumber).text = field.left(kConfigTextWidth).leftJustified(kConfigTextWidth, ' ');
}

void ConfigBuilder::setRecordCount(int count) {
    count_ = count;
}

int ConfigBuilder::recordCount() const {
    // An explicit count wins even when it is below the highest record named. With records = 10 and
    // record 36 set, only 480 bytes are written. Without a count, the highest key of the ordered
    // map is used.
    if (count_ >= 0) return count_;
    return records_.empty() ? 0 : records_.rbegin()->first;
}

QByteArray ConfigBuilder::bytes() const {
    QByteArray out;
    const int count = recordCount();
    out.reserve(qsizetype(count) * kConfigRecordSize);
    for (int r = 1; r <= count; ++r) {
        const auto it = records_.find(r);
        // Unnamed records get a fresh default here and are not inserted, which keeps bytes()
        // const.
        out.append(
            recordBytes(it != records_.end() ? it->second : ConfigRecordData{0.0, defaultText(r)}));
    }
    return out;
}

// --- the settings text ---------------------------------------------------------------------------

ConfigWriteResult buildConfiguration(const QString& settingsText) {
    ConfigWriteResult result;
    ConfigBuilder builder;
    // Splits on "\n" only. A trailing "\r" from CRLF text is removed by trimmed() below.
    const QStringList lines = settingsText.split(u'\n');
    static const QRegularExpression keyed(
        QStringLiteral("^(record|text|grade|raw)\\s+([+-]?\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);

    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index + 1);
        // Marks the result failed, clears the bytes and tags the line number. Each caller returns
        // it at once, so parsing stops at the first bad line.
        const auto fail = [&](const QString& message) {
            result.ok = false;
            result.bytes.clear();
            result.errorLine = lineNumber;
            result.error = QStringLiteral("line %1: %2").arg(lineNumber).arg(message);
            return result;
        };

        QString line = withoutComment(lines[index]).trimmed();
        if (line.isEmpty()) continue;
        // Only the first "=" splits, so a value may itself contain "=".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return fail(QStringLiteral("expected \"name = value\": \"%1\"").arg(line));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();

        if (key.compare(QStringLiteral("records"), Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 0 || count > kMaxRecordNumber)
                return fail(QStringLiteral("the record count must be 0..%1, not \"%2\"")
                                .arg(kMaxRecordNumber)
                                .arg(value));
            builder.setRecordCount(count);
            continue;
        }

        const QRegularExpressionMatch m = keyed.match(key);
        if (!m.hasMatch()) {
            // A key that is not a kind and a number must be a setting name whose index is 0..69.
            // Index 0 maps to record 1 and index 69 to record 70.
            const int setting = settingIndexByName(key.toUtf8().constData());
            if (setting < 0 || setting >= kConfigLastNumberRecord)
                return fail(QStringLiteral("unknown setting \"%1\"").arg(key));
            double number = 0;
            if (!parseNumber(value, &number))
                return fail(QStringLiteral("\"%1\" is not a number").arg(value));
            builder.setNumber(setting + 1, number);
            continue;
        }

        const QString kind = m.captured(1).toLower();
        // Digits too large for an int read as 0, which then fails the range check of every kind.
        const int r = m.captured(2).toInt();
        const auto outside = [&](int first, int last) {
            return fail(QStringLiteral("%1 must name a record %2..%3, not %4")
                            .arg(kind)
                            .arg(first)
                            .arg(last)
                            .arg(r));
        };
        QString error;
        if (kind == u"record") {
            if (r < 1 || r > kConfigLastNumberRecord) return outside(1, kConfigLastNumberRecord);
            double number = 0;
            if (!parseNumber(value, &number))
                return fail(QStringLiteral("\"%1\" is not a number").arg(value));
            builder.setNumber(r, number);
        } else if (kind == u"text") {
            if (r < kConfigFirstTextRecord || r > kConfigLastTextRecord)
                return outside(kConfigFirstTextRecord, kConfigLastTextRecord);
            QString text;
            // The text is parsed first. setText then reports through error when the encoder cannot
            // store it.
            if (!parseTextValue(value, &text, &error) || !builder.setText(r, text, &error))
                return fail(error);
        } else if (kind == u"grade") {
            if (r < kConfigFirstGradeRecord || r > kConfigLastGradeRecord)
                return outside(kConfigFirstGradeRecord, kConfigLastGradeRecord);
            QString text;
            if (!parseTextValue(value, &text, &error) || !builder.setGrade(r, text, &error))
                return fail(error);
        } else {  // raw
            // raw may address any record up to 10000, including text and grade records, whose
            // scrambled field it replaces verbatim. Unless "records" is given, the count grows to
            // cover it.
            if (r < 1 || r > kMaxRecordNumber) return outside(1, kMaxRecordNumber);
            QByteArray bytes;
            if (!parseHex(value, &bytes) || bytes.size() > kConfigTextWidth)
                return fail(
                    QStringLiteral("raw needs up to 36 bytes in hex, not \"%1\"").arg(value));
            builder.setRawText(r, bytes);
        }
    }
    // Also reached when "records = 0" is given, even with other records named, because the
    // explicit count wins. errorLine stays 0.
    if (builder.recordCount() == 0) {
        result.error = QStringLiteral("no record to write: the settings name none");
        return result;
    }
    result.ok = true;
    result.bytes = builder.bytes();
    return result;
}

}  // namespace core
