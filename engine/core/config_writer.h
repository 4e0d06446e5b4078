// Writes configuration files from a small settings text: the logic of tools/write-config, here so
// that the tests build their files with it directly.
//
// Lines ("#" starts a comment; blank lines are ignored):
//
//     AllowGoBack = 1                   # a setting by its name: the Number of its record
//     record 36 = 2.5                   # any record 1..70 by number, any decimal value
//     text 54 = TAMRESKA                # a text record 51..59, scrambled
//     grade 71 = "50    Среден (3.00)"  # a grade record 71..83: the plain line, quoted
//     raw 71 = 20 20 41                 # any record's 36-byte text field verbatim, in hex
//     records = 100                     # the record count (default: the highest named)
//
// Setting names are those of engine/core/settings.h. Texts are UTF-8 here and windows-1251 in
// the file. A raw field of fewer than 36 bytes is padded with blanks. A text after "=" runs from
// its first non-blank character to the end of the line, trailing blanks removed; quote it
// ("...") to keep blanks or a "#"; inside quotes \" and \\ escape. A record nobody names holds
// the Number 0 and, in its text field, an empty text (51..59), an unused grade line (71..83) or
// blanks (elsewhere); bytes 8-11 are always zero. Settings that give no record (an empty text,
// only comments and blank lines, "records = 0") are refused, as the program would refuse the
// empty file.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>

namespace core {

// One record as it will be written.
struct ConfigRecordData {
    double number = 0.0;
    QByteArray text;  // exactly 36 bytes; blanks when not set
};

class ConfigBuilder {
  public:
    void setNumber(int record, double value);  // 1..70 (any record 1.. accepted)
    bool setText(int record, const QString& text, QString* error = nullptr);   // scrambled text
    bool setGrade(int record, const QString& line, QString* error = nullptr);  // scrambled grade
    void setRawText(int record, const QByteArray& field);  // verbatim, padded/cut to 36
    void setRecordCount(int count);                        // -1: the highest record named
    int recordCount() const;
    QByteArray bytes() const;  // count * 48 bytes

  private:
    ConfigRecordData& record(int number);
    std::map<int, ConfigRecordData> records_;
    int count_ = -1;
};

struct ConfigWriteResult {
    bool ok = false;
    QByteArray bytes;   // the file's bytes when ok
    QString error;      // "line 3: unknown setting \"Foo\"" when not ok
    int errorLine = 0;  // 0 when no one line is at fault (no record at all)
};

// Parses the settings text and produces the file's bytes.
ConfigWriteResult buildConfiguration(const QString& settingsText);

}  // namespace core
