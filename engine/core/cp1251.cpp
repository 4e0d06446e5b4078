#include "cp1251.h"

#include <iconv.h>

#include <QList>
#include <cerrno>
#include <vector>

namespace core {

namespace {

// One conversion with the C library's iconv. On an input unit that the target cannot hold,
// `replacement` is written and `unitSize` input bytes are skipped.
QByteArray convert(const char* to, const char* from, const QByteArray& input, std::size_t unitSize,
                   const QByteArray& replacement) {
    QByteArray out;
    if (input.isEmpty()) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;

    std::vector<char> in(input.cbegin(), input.cend());
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    std::vector<char> buffer(4096);
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;  // the buffer is full: go round again
        // EILSEQ or EINVAL: a unit the target cannot hold, or a broken one at the end.
        out.append(replacement);
        const std::size_t skip = inLeft < unitSize ? inLeft : unitSize;
        inPtr += skip;
        inLeft -= skip;
    }
    iconv_close(cd);
    return out;
}

}  // namespace

QByteArray toCp1251(const QString& text) {
    // UTF-32 keeps one unit per character, so an unconvertible character is skipped whole.
    const QList<uint> codePoints = text.toUcs4();
    QByteArray utf32;
    utf32.reserve(codePoints.size() * 4);
    for (uint cp : codePoints) {
        utf32.append(static_cast<char>(cp & 0xFF));
        utf32.append(static_cast<char>((cp >> 8) & 0xFF));
        utf32.append(static_cast<char>((cp >> 16) & 0xFF));
        utf32.append(static_cast<char>((cp >> 24) & 0xFF));
    }
    return convert("WINDOWS-1251", "UTF-32LE", utf32, 4, QByteArray("?"));
}

QString fromCp1251(const QByteArray& bytes) {
    const QByteArray utf32 =
        convert("UTF-32LE", "WINDOWS-1251", bytes, 1, QByteArray("\xFD\xFF\x00\x00", 4));  // U+FFFD
    std::vector<char32_t> codePoints;
    codePoints.reserve(static_cast<std::size_t>(utf32.size() / 4));
    for (qsizetype i = 0; i + 3 < utf32.size(); i += 4) {
        const auto b = [&](qsizetype k) {
            return static_cast<char32_t>(static_cast<uchar>(utf32[i + k]));
        };
        codePoints.push_back(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
    }
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

}  // namespace core
