// The configuration file: fixed records of 48 bytes that the setup tool writes and the test window
// reads once at start-up. Reading is pure here: the window reads the file's bytes under a lock and
// hands them over; what to show and when to end stays with the window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/core/settings.h"

namespace core {

// --- layout of a record -------------------------------------------------------------------------
constexpr int kConfigRecordSize = 48;
constexpr int kConfigNumberOffset = 0;  // IEEE 754 double, little-endian
constexpr int kConfigTextOffset = 12;   // 36 single-byte characters
constexpr int kConfigTextWidth = 36;
constexpr int kConfigLastNumberRecord = 70;
constexpr int kConfigFirstTextRecord = 51;
constexpr int kConfigLastTextRecord = 59;
constexpr int kConfigFirstGradeRecord = 71;
constexpr int kConfigLastGradeRecord = 83;
constexpr int kConfigTestCodeRecord = 54;
constexpr int kConfigVersionRecord = 58;
constexpr int kConfigStringCount = 21;  // ConfigStrings 0..20; 1..9 hold records 51..59
constexpr int kMaxGradeLevels = 13;

// The version that record 58 must carry.
inline constexpr char kProgramVersion[] = "1.27";

// --- the scrambling constants (shared by the reader and tools/write-config) ---------------------
// Text records: field character i (1-based) carries a plain code raised by
// i * PositionStep + LengthBias + 1, less WrapAddend when that passes 255; character 35 carries
// the plain length + LengthBias.
constexpr std::int16_t LengthBias = 3;
constexpr std::int16_t PositionStep = 7;
constexpr std::int16_t WrapAddend = 256;
// Grade records: every character of the line XOR MaskByte.
constexpr std::uint8_t MaskByte = 0xA5;

// The marker character the writer puts in front of a scrambled grade line (any non-blank).
constexpr char kGradeMarker = '*';

// --- descramblers --------------------------------------------------------------------------------
// The text descrambler of records 51..59: text is the 36-character field, width 36. Returns the
// plain bytes. ok (when given) becomes false when the field breaks the format: a length outside
// 0..36 or a code that stays negative after the single WrapAddend.
QByteArray DecodeConfigText(const QByteArray& text36, std::uint8_t width = kConfigTextWidth,
                            bool* ok = nullptr);

// The grade-line descrambler of records 71..83; the line before trimming. An all-blank field gives
// an empty text (ok false when given).
QByteArray Fn_Decrypt(const QByteArray& text36, bool* ok = nullptr);

// The text without its trailing blanks (" " only).
QByteArray TrimTrailingSpaces(const QByteArray& text);
QString TrimTrailingSpaces(const QString& text);

// --- encoders (the inverses, for the setup tool and the tests) -----------------------------------
// The 36-character field that DecodeConfigText turns back into plain. Empty (with a reason in
// error) when plain cannot be stored: more than 36 characters, or a 35- or 36-character text
// whose character at the place of the length code differs from the one that place holds
// (requiredCharForLength tells which).
QByteArray EncodeConfigText(const QByteArray& plain, QString* error = nullptr);
// For a text of 35 or 36 characters the length code shares a field character with the text: the
// text's character 1 (35 characters) or 2 (36 characters) must be this byte. 0 for other lengths
// (no constraint).
char requiredCharForLength(int length, int* position = nullptr);

// The 36-character field that Fn_Decrypt turns back into plain followed by blanks: plain is
// padded with blanks to 35 characters, preceded by kGradeMarker. Empty when plain is longer than
// 35 characters.
QByteArray EncryptGradeLine(const QByteArray& plain);

// --- grade lines ---------------------------------------------------------------------------------
// A trimmed grade line's level, when the line is used: the first three characters are not all
// blanks and the line is longer than 8 characters.
struct GradeLevel {
    bool used = false;
    int threshold = 0;  // characters 1-2 as a decimal number, rounded half even; may be negative
    QByteArray label;   // characters 7 to the end (windows-1251)
};
GradeLevel parseGradeLine(const QByteArray& trimmedLine);

// Characters read as a decimal number the classic way: blanks anywhere are ignored, an optional
// sign, digits, an optional point and fraction; a text not beginning with a number reads 0.
double readDecimalPrefix(const QByteArray& text);

// --- the whole file ------------------------------------------------------------------------------
// The file's length passes: a multiple of 48 (0 passes).
bool configLengthValid(qint64 length);

struct ConfigReadResult {
    TestSettings settings;          // records 1..70; missing records leave 0
    QStringList strings;            // ConfigStrings: 21 texts, 1..9 from records 51..59
    std::uint8_t mismatchCode = 0;  // 0, 54 (test code) or 58 (version; wins over 54)
    GradingScale grading;           // levels 1..gradeCount filled; level 0 untouched
    int recordCount = 0;
    bool formatError = false;   // the file breaks a limit of the format: treat it as unusable
    QString formatErrorReason;  // short, for logs and tests (English)
};

// Reads the whole file's bytes. testCode is compared with record 54 case-insensitively, the
// version of record 58 exactly with kProgramVersion. Reading stops at the first format error.
ConfigReadResult readConfiguration(const QByteArray& file, const QString& testCode);

// The adjustments made right after reading: StartQuestion below 1 becomes 1; off a fixed disk
// (driveType != 2) ResultFileKind becomes 0. The menu and the run-interval check are the
// window's.
constexpr std::uint8_t kFixedDiskDriveType = 2;
void applyAdjustments(TestSettings& settings, std::uint8_t driveType);

}  // namespace core
