/*
 * Reads a test bank from a folder: text lists go into a map keyed by list and slot, and picture
 * entries go into two arrays of slots 0..40, one per picture bank. Row and picture queries answer
 * with empty values when out of range or missing. The bank owns its data through a raw pointer; a
 * moved-from bank holds null, and each accessor checks for it. Pictures are decoded on request,
 * and in each bank only the slot asked for last keeps its image. The file also holds the lenient
 * and strict number readers and the rule-built class choices.
 */
#include "bank.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>
#include <array>
#include <map>
#include <utility>

// The built-in bank is a resource of this static library; registering it from here makes it
// available to every executable that links the library, whatever else it initialises.
static void initBankResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so the registration sits in a function at
    // global scope.
    Q_INIT_RESOURCE(bank);
}

namespace content {

namespace {

// Per-slot lists have one file per slot; the other lists have one file, and their slot argument is
// ignored.
bool isPerSlot(List list) {
    return list == List::TextWyp || list == List::Distrak || list == List::TextOpis ||
           list == List::RevealOrder;
}

// Reveal orders run 0..255; the other per-slot lists run 0..40.
int lastSlotOf(List list) {
    return list == List::RevealOrder ? kLastRevealOrder : kLastSlot;
}

QString fileOf(List list, int slot) {
    // The slot is zero-padded to at least two digits: slot 7 gives "07.txt", slot 255 gives
    // "255.txt".
    const QString nn = QStringLiteral("%1.txt").arg(slot, 2, 10, QLatin1Char('0'));
    switch (list) {
        case List::TextWyp:
            return QStringLiteral("text_wyp/") + nn;
        case List::Distrak:
            return QStringLiteral("distrak/") + nn;
        case List::TextOpis:
            return QStringLiteral("text_opis/") + nn;
        case List::RevealOrder:
            return QStringLiteral("reveal/") + nn;
        case List::Otgowori0:
            return QStringLiteral("answer_key.txt");
        case List::Otgowori1:
            return QStringLiteral("weights.txt");
        case List::ListAwtori0:
            return QStringLiteral("header.txt");
        case List::ListAwtori1:
            return QStringLiteral("instructions.txt");
        case List::QuestionFlags:
            return QStringLiteral("question_flags.txt");
        case List::ExplanationFlags:
            return QStringLiteral("explanation_flags.txt");
    }
    // Reached only for a value outside the enum.
    return {};
}

constexpr List kAllLists[] = {
    List::TextWyp,          List::Distrak,     List::TextOpis,    List::Otgowori0,
    List::Otgowori1,        List::ListAwtori0, List::ListAwtori1, List::QuestionFlags,
    List::ExplanationFlags, List::RevealOrder,
};

// The rows of one list file; a missing file has none.
QStringList readRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    // A UTF-8 byte order mark is dropped so that it does not start the first row.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Only "\n" separates rows, so a "\r" before it stays in the row. Splitting "a\nb\n" gives
    // "a", "b", ""; the empty last part is dropped. An empty file splits into one empty part and
    // ends with no rows.
    QStringList rows = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // The text after the last line end is a row only when it is not empty.
    if (rows.last().isEmpty()) rows.removeLast();
    return rows;
}

bool isBlank(QChar ch) {
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n');
}

}  // namespace

struct Bank::Data {
    struct Picture {
        QString file;  // empty: the entry holds no picture
        PictureArea area;
        // Mutable, so that the const picture() can store and drop a decoded image.
        mutable std::optional<QImage> image;  // decoded when asked for, while it is shown
    };

    std::map<std::pair<List, int>, QStringList> lists;
    std::array<std::array<Picture, kLastSlot + 1>, 2> pictures;
    // Of each picture bank only the entry asked for last keeps its image (the one on screen):
    // its slot, or -1.
    mutable std::array<int, 2> decodedSlot{-1, -1};

    // Single lists are always stored under slot 0; a per-slot list outside its range gives null,
    // as does a list whose file was missing.
    const QStringList* list(List list, int slot) const {
        if (!isPerSlot(list)) {
            slot = 0;
        } else if (slot < 0 || slot > lastSlotOf(list)) {
            return nullptr;
        }
        const auto it = lists.find({list, slot});
        return it == lists.end() ? nullptr : &it->second;
    }

    const Picture* picture(PictureBank bank, int slot) const {
        if (slot < 0 || slot > kLastSlot) return nullptr;
        return &pictures[bank == PictureBank::Question ? 0 : 1][slot];
    }
};

Bank::Bank() : d_(new Data) {}
Bank::~Bank() {
    delete d_;
}
// The moved-from bank keeps a null pointer, which its destructor deletes harmlessly; move
// assignment swaps, so the other bank frees the old data.
Bank::Bank(Bank&& other) noexcept : d_(std::exchange(other.d_, nullptr)) {}
Bank& Bank::operator=(Bank&& other) noexcept {
    std::swap(d_, other.d_);
    return *this;
}

const Bank& Bank::builtIn() {
    // A function-local static is initialised once even when first reached from several threads, as
    // main does from a worker thread.
    static const Bank bank = [] {
        initBankResources();
        return load(QStringLiteral(":/bank"));
    }();
    return bank;
}

Bank Bank::load(const QString& folder) {
    Bank bank;
    const QDir dir(folder);
    for (const List list : kAllLists) {
        const int last = isPerSlot(list) ? lastSlotOf(list) : 0;
        for (int slot = 0; slot <= last; ++slot) {
            const QString path = dir.filePath(fileOf(list, slot));
            // Missing files leave no map entry, so that list reads as no rows.
            if (!QFile::exists(path)) continue;
            bank.d_->lists[{list, slot}] = readRows(path);
        }
    }

    const QStringList entries = readRows(dir.filePath(QStringLiteral("pictures.txt")));
    for (const QString& entry : entries) {
        // SkipEmptyParts merges runs of spaces. In "W 3 my pic.png 3495 2000" the slot is 3, the
        // sizes are the last two fields, and the name is fields 2 to 3 joined: "my pic.png". With
        // fewer than five fields slotOk stays false and the entry is ignored.
        QStringList fields = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool slotOk = false, widthOk = false, heightOk = false;
        const int slot = fields.size() >= 5 ? fields[1].toInt(&slotOk) : -1;
        const int width = fields.size() >= 5 ? fields[fields.size() - 2].toInt(&widthOk) : 0;
        const int height = fields.size() >= 5 ? fields.last().toInt(&heightOk) : 0;
        const QString kind = fields.value(0);
        const bool kindOk = kind == QLatin1String("W") || kind == QLatin1String("O");
        if (!slotOk || !widthOk || !heightOk || !kindOk || slot < 0 || slot > kLastSlot) {
            qWarning("content bank: pictures.txt: ignored entry \"%s\"", qUtf8Printable(entry));
            continue;
        }
        // A file name may hold blanks: it is everything between the slot and the sizes.
        const QString name = fields.mid(2, fields.size() - 4).join(QLatin1Char(' '));
        // A later entry for the same bank and slot replaces an earlier one.
        auto& picture = bank.d_->pictures[kind == QLatin1String("W") ? 0 : 1][slot];
        picture.file = dir.filePath(QStringLiteral("pictures/") + name);
        picture.area = PictureArea{width, height};
    }
    return bank;
}

QString Bank::row(List list, int slot, int row) const {
    const QStringList* rows = d_ ? d_->list(list, slot) : nullptr;
    if (!rows || row < 0 || row >= rows->size()) return QString();
    return rows->at(row);
}

int Bank::rowCount(List list, int slot) const {
    const QStringList* rows = d_ ? d_->list(list, slot) : nullptr;
    return rows ? int(rows->size()) : 0;
}

// An entry without a file gives a null image with its area. Otherwise a missing image is decoded
// after the bank's previously decoded slot releases its image. A failed decode keeps the null
// image, so it warns again only after that slot has been released and asked for once more.
PictureEntry Bank::picture(PictureBank bank, int slot) const {
    const Data::Picture* picture = d_ ? d_->picture(bank, slot) : nullptr;
    if (!picture) return PictureEntry{};
    if (picture->file.isEmpty()) return PictureEntry{QImage(), picture->area};
    if (!picture->image) {
        int& decoded = d_->decodedSlot[bank == PictureBank::Question ? 0 : 1];
        if (decoded >= 0) d_->picture(bank, decoded)->image.reset();
        decoded = slot;
        picture->image = QImage(picture->file);
        if (picture->image->isNull()) {
            qWarning("content bank: cannot decode picture %s", qUtf8Printable(picture->file));
        }
    }
    return PictureEntry{*picture->image, picture->area};
}

PictureArea Bank::pictureArea(PictureBank bank, int slot) const {
    const Data::Picture* picture = d_ ? d_->picture(bank, slot) : nullptr;
    return picture ? picture->area : PictureArea{};
}

QString Bank::pictureFile(PictureBank bank, int slot) const {
    const Data::Picture* picture = d_ ? d_->picture(bank, slot) : nullptr;
    return picture ? picture->file : QString();
}

// The buffer starts with "0", so ".5" reads 0.5. A sign counts only before any digit or point. " -
// 4 .5x" builds "04.5" and returns -4.5. A result of zero is never negated, so "-0" gives 0.0.
double readLenient(const QString& text) {
    QByteArray number("0");
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    for (const QChar ch : text) {
        if (isBlank(ch)) continue;
        if ((ch == QLatin1Char('+') || ch == QLatin1Char('-')) && !signSeen && !digitSeen &&
            !pointSeen) {
            signSeen = true;
            negative = ch == QLatin1Char('-');
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digitSeen = true;
            number.append(char(ch.unicode()));
        } else if (ch == QLatin1Char('.') && !pointSeen) {
            pointSeen = true;
            number.append('.');
        } else {
            break;
        }
    }
    // Text without a digit, such as "+." or "abc", reads 0.
    if (!digitSeen) return 0.0;
    const double value = number.toDouble();
    return negative && value != 0.0 ? -value : value;
}

// Digits are required on both sides of a point, so ".5" and "5." have no value, and only spaces
// and tabs may surround the number.
std::optional<double> readStrict(const QString& text) {
    static const QRegularExpression kNumber(
        QStringLiteral("^[ \\t]*([+-]?[0-9]+(\\.[0-9]+)?)[ \\t]*$"));
    const QRegularExpressionMatch match = kNumber.match(text);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// Right-aligned to width 2: " 1" to " 9", then "10" to "30".
QStringList classNumberChoices() {
    QStringList choices;
    for (int number = 1; number <= 30; ++number) {
        choices << QStringLiteral("%1").arg(number, 2);
    }
    return choices;
}

// Grades 9 to 12 with six letters each, 24 choices from " 9а" to "12е".
QStringList classChoices() {
    static constexpr char16_t kLetters[] = u"абвгде";
    QStringList choices;
    for (int grade = 9; grade <= 12; ++grade) {
        for (int i = 0; i < 6; ++i) {
            choices << QStringLiteral("%1").arg(grade, 2) + QChar(kLetters[i]);
        }
    }
    return choices;
}

}  // namespace content
