// Windows-1251 text: the single-byte code page of the configuration file and the result file.
#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Encodes the text in windows-1251. A character that windows-1251 cannot hold (one with no code,
// or outside the Basic Multilingual Plane) is written as one "?".
QByteArray toCp1251(const QString& text);

// Decodes windows-1251 bytes. The one byte without a character (0x98) becomes U+FFFD.
QString fromCp1251(const QByteArray& bytes);

}  // namespace core
