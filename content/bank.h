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
    TextWyp,           // Text_wyp.Text_wyp(s): row 0 help, row 1 question text
    Distrak,           // Distrak(s): row 0 answer help, rows 1.. the options
    TextOpis,          // Text_Opis(s): row 0 general help, rows 1.. the explanation
    Otgowori0,         // Otgowori(0): row s = answer key of slot s
    Otgowori1,         // Otgowori(1): row s = weight of slot s
    ListAwtori0,       // List_awtori(0): the six header rows
    ListAwtori1,       // List_awtori(1): the start instructions
    QuestionFlags,     // Test_GraW.Grafika_Spi(0): row s = question picture flag
    ExplanationFlags,  // Test_GraO.Grafika_Spi(0): row s = explanation picture flag
    RevealOrder,       // reveal-order list e (slot = e): 0 is the effect-count list
};

enum class PictureBank { Question /* Test_GraW */, Explanation /* Test_GraO */ };

constexpr int kLastSlot = 40;
constexpr int kLastRevealOrder = 255;  // reveal-order lists 0..255 (0 = the effect count)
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
    // The bank embedded in this build (decodes pictures lazily, when they are asked for).
    static const Bank& builtIn();

    // Read rule 1: a row at or past the end (or of a missing list) reads "".
    QString row(List list, int slot, int row) const;
    int rowCount(List list, int slot) const;
    // The entry's image, decoded when asked for. Of each picture bank the bank keeps only the
    // image of the entry asked for last (the one on screen, which a reveal reads on every tick);
    // asking for another entry of that bank lets it go, and it is decoded again when asked for.
    PictureEntry picture(PictureBank bank, int slot) const;
    // The entry's box alone, without decoding its image.
    PictureArea pictureArea(PictureBank bank, int slot) const;
    // The path of the entry's picture file; empty when the entry holds no picture.
    QString pictureFile(PictureBank bank, int slot) const;

    // Loads a bank from a folder of the on-disk format (used by the built-in bank with a
    // resource path, and by tests with a temporary folder). Every list is a UTF-8 text file with
    // one row per line, each line ended by "\n" (a last line without one still counts); rows are
    // kept verbatim. A missing file is a list with no rows. The files:
    //   header.txt, instructions.txt            List_awtori(0), List_awtori(1)
    //   text_wyp/NN.txt, distrak/NN.txt, text_opis/NN.txt   per slot NN = 00..40
    //   answer_key.txt, weights.txt             Otgowori(0), Otgowori(1)
    //   question_flags.txt, explanation_flags.txt   the two Grafika_Spi(0) flag lists
    //   reveal/NN.txt                           reveal-order list NN (00 = the effect count)
    //   pictures.txt                            "<W|O> <slot> <file> <outer width> <outer height>"
    //                                           per entry with a picture, the file in pictures/
    // The text lists are read here; the pictures are decoded on first use.
    static Bank load(const QString& folder);

    Bank();
    ~Bank();
    Bank(Bank&&) noexcept;
    Bank& operator=(Bank&&) noexcept;

  private:
    struct Data;
    Data* d_;
};

// Read rule 2: blanks (space, tab, line feed) skipped anywhere in the leading number, which is
// an optional sign, digits and one decimal point; reading stops at the first character that
// cannot continue it. Nothing numeric (or nothing at all) reads 0. "4.5" reads 4.5.
double readLenient(const QString& text);
// Read rule 3: the whole text must be a decimal number: optional blanks around, an optional sign,
// digits, an optional fraction (a point and digits). Anything else, "" included, has no value.
std::optional<double> readStrict(const QString& text);

// The registration choices klas(0) and klas(1), built by rule.
QStringList classNumberChoices();
QStringList classChoices();

}  // namespace content
