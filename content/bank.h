// The built-in test: text lists, picture banks and reveal orders, read in place.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace content {

// Every list of text rows the bank holds. Per-slot lists (TextWyp, Distrak, TextOpis) take a
// question slot 0..40; the single lists ignore the slot argument.
enum class List {
    TextWyp,       // Text_wyp.Text_wyp(s): row 0 help, row 1 question text
    Distrak,       // Distrak(s): row 0 answer help, rows 1.. the options
    TextOpis,      // Text_Opis(s): row 0 general help, rows 1.. the explanation
    Otgowori0,     // Otgowori(0): row s = answer key of slot s
    Otgowori1,     // Otgowori(1): row s = weight of slot s
    ListAwtori0,   // List_awtori(0): the six header rows
    ListAwtori1,   // List_awtori(1): the start instructions
    QuestionFlags, // Test_GraW.Grafika_Spi(0): row s = question picture flag
    ExplanationFlags,  // Test_GraO.Grafika_Spi(0): row s = explanation picture flag
    RevealOrder,   // reveal-order list e (slot = e): 0 is the effect-count list
};

enum class PictureBank { Question /* Test_GraW */, Explanation /* Test_GraO */ };

constexpr int kLastSlot = 40;
constexpr int kTwipsPerPixel = 15;
constexpr int kEmptyBoxTwips = 3495;
constexpr int kBorderTwips = 60;  // a 2-pixel border on each side

// The designed box of a picture entry, in twips.
struct PictureArea {
    int outerWidth = kEmptyBoxTwips;
    int outerHeight = kEmptyBoxTwips;
    int innerWidth() const { return outerWidth - kBorderTwips; }
    int innerHeight() const { return outerHeight - kBorderTwips; }
};

struct PictureEntry {
    QImage image;  // null when the entry holds no picture
    PictureArea area;
    bool hasPicture() const { return !image.isNull(); }
};

class Bank {
public:
    // The bank embedded in this build (decodes pictures lazily, on first use).
    static const Bank& builtIn();

    // Read rule 1: a row at or past the end (or of a missing list) reads "".
    QString row(List list, int slot, int row) const;
    int rowCount(List list, int slot) const;
    PictureEntry picture(PictureBank bank, int slot) const;

    // Loads a bank from a folder of the on-disk format (used by the built-in bank with a
    // resource path, and by tests with a temporary folder).
    static Bank load(const QString& folder);

    Bank();
    ~Bank();
    Bank(Bank&&) noexcept;
    Bank& operator=(Bank&&) noexcept;

private:
    struct Data;
    Data* d_;
};

// Read rule 2: blanks skipped, the leading number counts (sign, digits, one decimal point),
// anything else (or nothing) reads 0.
double readLenient(const QString& text);
// Read rule 3: the whole text must be a decimal number; otherwise no value.
std::optional<double> readStrict(const QString& text);

// The registration choices klas(0) and klas(1), built by rule.
QStringList classNumberChoices();
QStringList classChoices();

}  // namespace content
