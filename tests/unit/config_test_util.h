// Shared helpers of the configuration tests: files are built with the configuration writer.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>

#include "engine/core/config.h"
#include "engine/core/config_writer.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << "hex " << b.toHex(' ').toStdString();
}
QT_END_NAMESPACE

namespace configtest {

inline const QString kTestCode = QStringLiteral("TAMRESKA");

// The file's bytes for a settings text; a bad text fails the test that asked.
inline QByteArray configFile(const QString& settings) {
    const core::ConfigWriteResult written = core::buildConfiguration(settings);
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    return written.bytes;
}

inline core::ConfigReadResult readSettings(const QString& settings,
                                           const QString& testCode = kTestCode) {
    return core::readConfiguration(configFile(settings), testCode);
}

}  // namespace configtest
