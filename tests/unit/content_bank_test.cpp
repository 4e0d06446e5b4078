// Bank::load on small folders of the on-disk format.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "content/bank.h"

namespace {

using content::Bank;
using content::List;
using content::PictureBank;

// Each test gets a fresh temporary folder, which load() reads as a bank.
class ContentBankLoad : public ::testing::Test {
  protected:
    void write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        // Missing subfolders such as text_wyp are made before the file is opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(bytes);
    }

    void writeImage(const QString& name, int width, int height, const char* format) {
        QDir().mkpath(dir_.filePath(QStringLiteral("pictures")));
        // A solid blue image of the given size, saved under pictures/ in the given format.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(dir_.filePath(QStringLiteral("pictures/") + name), format));
    }

    Bank load() { return Bank::load(dir_.path()); }

    QTemporaryDir dir_;
};

TEST_F(ContentBankLoad, RowsAreKeptVerbatimAndReadEmptyPastTheEnd) {
    // Six lines with a final line end give six rows. The final line end adds no row, while the
    // empty third line stays an empty row.
    write("header.txt", "Заглавие\n  с интервали  \n\nTAMRESKA\n 30\n4\n");
    write("instructions.txt", "");
    // Without a final line end the last line still counts, giving three rows.
    write("answer_key.txt", "note\n1\n2");  // the last line has no line end
    write("text_wyp/05.txt", "\nВъпрос пети\n");
    write("distrak/40.txt", "\n");
    const Bank bank = load();

    // header.txt feeds ListAwtori0, instructions.txt ListAwtori1 and answer_key.txt Otgowori0.
    // Files in text_wyp and distrak go to the slot their name gives.
    EXPECT_EQ(bank.rowCount(List::ListAwtori0, 0), 6);
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, 0), QStringLiteral("Заглавие"));
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, 1), QStringLiteral("  с интервали  "));
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, 2), QString());
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, 4), QStringLiteral(" 30"));
    // Rows past the end and negative rows read as empty strings.
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, 6), QString()) << "row 6 of a list with 6 rows";
    EXPECT_EQ(bank.row(List::ListAwtori0, 0, -1), QString());

    EXPECT_EQ(bank.rowCount(List::ListAwtori1, 0), 0) << "an empty file has no rows";
    EXPECT_EQ(bank.row(List::ListAwtori1, 0, 0), QString());

    EXPECT_EQ(bank.rowCount(List::Otgowori0, 0), 3);
    EXPECT_EQ(bank.row(List::Otgowori0, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(bank.row(List::Otgowori0, 17, 2), QStringLiteral("2")) << "single lists ignore slot";

    EXPECT_EQ(bank.rowCount(List::TextWyp, 5), 2);
    EXPECT_EQ(bank.row(List::TextWyp, 5, 0), QString());
    EXPECT_EQ(bank.row(List::TextWyp, 5, 1), QStringLiteral("Въпрос пети"));
    // A file holding only a line end is one empty row, unlike an empty file.
    EXPECT_EQ(bank.rowCount(List::Distrak, 40), 1) << "one empty row";
    EXPECT_EQ(bank.row(List::Distrak, 40, 0), QString());
}

TEST_F(ContentBankLoad, MissingListsAndSlotsOutOfRangeHaveNoRows) {
    write("text_wyp/05.txt", "a\n");
    // Slot 41 is past the last TextWyp slot, so this file is never reachable.
    write("text_wyp/41.txt", "beyond the last slot\n");
    const Bank bank = load();

    const struct {
        List list;
        int slot;
    } cases[] = {
        {List::TextWyp, 4},     {List::TextWyp, 41},      {List::TextWyp, -1},
        {List::Distrak, 5},     {List::TextOpis, 0},      {List::Otgowori1, 0},
        {List::ListAwtori0, 0}, {List::QuestionFlags, 0}, {List::ExplanationFlags, 0},
        {List::RevealOrder, 0}, {List::RevealOrder, 256},
    };
    // Slots without a file, slots out of range and lists whose file is absent all report no rows
    // and an empty row 0.
    for (const auto& c : cases) {
        EXPECT_EQ(bank.rowCount(c.list, c.slot), 0) << int(c.list) << " slot " << c.slot;
        EXPECT_EQ(bank.row(c.list, c.slot, 0), QString());
    }
    // A default-constructed bank behaves the same way.
    EXPECT_EQ(Bank().rowCount(List::TextWyp, 5), 0) << "an empty bank";
}

TEST_F(ContentBankLoad, ReadsRevealListsPastTwoDigitsAndDropsAByteOrderMark) {
    // The file starts with a UTF-8 byte order mark, which must not end up in the first row.
    write("reveal/00.txt",
          "\xEF\xBB\xBF"
          "120\n");
    // A three-digit name reaches slot 120.
    write("reveal/120.txt", "5\n");
    const Bank bank = load();
    EXPECT_EQ(bank.row(List::RevealOrder, 0, 0), QStringLiteral("120"));
    EXPECT_EQ(bank.row(List::RevealOrder, 120, 0), QStringLiteral("5"));
}

TEST_F(ContentBankLoad, PictureEntriesTakeTheirBoxFromTheListNotFromTheImage) {
    writeImage("start.jpg", 40, 30, "JPG");
    write("pictures/two words.gif",
          QByteArray::fromHex("47494638396103000200f00000ff0000000000"  // a 3 x 2 GIF89a
                              "21f90400000000002c0000000003000200000202845f003b"));
    // W lines feed the question bank and O lines the explanation bank. Each gives slot, file name,
    // outer width and outer height; blanks between fields may repeat, and a file name may contain
    // one.
    write("pictures.txt",
          "W 0 start.jpg 8500 6900\n"
          "O  3  two words.gif  900 600\n"
          "O 4 missing.jpg 1000 2000\n"
          "X 5 bad.jpg 10 10\n"
          "W 41 beyond.jpg 10 10\n"
          "W 6 short.jpg 10\n");
    const Bank bank = load();

    const content::PictureEntry start = bank.picture(PictureBank::Question, 0);
    ASSERT_TRUE(start.hasPicture());
    EXPECT_EQ(start.image.size(), QSize(40, 30));
    EXPECT_EQ(start.area.outerWidth, 8500);
    EXPECT_EQ(start.area.outerHeight, 6900);
    // The inner box is the outer box less 60 on each axis.
    EXPECT_EQ(start.area.innerWidth(), 8500 - 60);
    EXPECT_EQ(start.area.innerHeight(), 6900 - 60);

    const content::PictureEntry gif = bank.picture(PictureBank::Explanation, 3);
    ASSERT_TRUE(gif.hasPicture()) << "a file name with a blank";
    EXPECT_EQ(gif.image.size(), QSize(3, 2));
    EXPECT_EQ(gif.area.outerWidth, 900);
    EXPECT_EQ(gif.area.outerHeight, 600);
    EXPECT_FALSE(bank.picture(PictureBank::Question, 3).hasPicture()) << "the other bank";

    // A listed file that is absent keeps the box from the list but has no picture.
    const content::PictureEntry missing = bank.picture(PictureBank::Explanation, 4);
    EXPECT_FALSE(missing.hasPicture());
    EXPECT_EQ(missing.area.outerWidth, 1000);
    EXPECT_EQ(missing.area.outerHeight, 2000);

    // Unlisted entries, malformed lines and slots out of range: no picture, the empty box.
    const struct {
        PictureBank bank;
        int slot;
    } empty[] = {{PictureBank::Question, 1},  {PictureBank::Explanation, 0},
                 {PictureBank::Question, 5},  {PictureBank::Explanation, 5},
                 {PictureBank::Question, 6},  {PictureBank::Question, 40},
                 {PictureBank::Question, 41}, {PictureBank::Explanation, -1}};
    // An unknown letter, slot 41, a line without a height, and in-range slots nobody listed all
    // give no picture, a 3495 by 3495 box and no file name.
    for (const auto& e : empty) {
        const content::PictureEntry entry = bank.picture(e.bank, e.slot);
        EXPECT_FALSE(entry.hasPicture()) << e.slot;
        EXPECT_EQ(entry.area.outerWidth, 3495) << e.slot;
        EXPECT_EQ(entry.area.outerHeight, 3495) << e.slot;
        EXPECT_EQ(bank.pictureArea(e.bank, e.slot).outerWidth, 3495) << e.slot;
        EXPECT_TRUE(bank.pictureFile(e.bank, e.slot).isEmpty()) << e.slot;
    }
}

TEST_F(ContentBankLoad, PicturesAreDecodedOnFirstUseAndKept) {
    writeImage("q1.jpg", 20, 10, "JPG");
    write("pictures.txt", "W 1 q1.jpg 300 150\n");
    const Bank bank = load();
    // pictureArea and pictureFile answer from the list without decoding the image.
    EXPECT_EQ(bank.pictureArea(PictureBank::Question, 1).outerWidth, 300);
    EXPECT_TRUE(bank.pictureFile(PictureBank::Question, 1).endsWith(QStringLiteral("/q1.jpg")));

    // Replaced after loading but before the first use: the new picture is the one decoded.
    writeImage("q1.jpg", 64, 48, "JPG");
    // The first picture() call decodes the file as it is at that moment.
    EXPECT_EQ(bank.picture(PictureBank::Question, 1).image.size(), QSize(64, 48));

    // Gone after the first use: the decoded picture stays.
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("pictures/q1.jpg"))));
    // The file is gone, yet the decoded copy is still returned.
    EXPECT_EQ(bank.picture(PictureBank::Question, 1).image.size(), QSize(64, 48));
}

// The bank keeps one decoded picture of each kind, the one shown: a question picture and an
// explanation picture stay decoded side by side, and the picture of another question replaces the
// one before it. A file removed after its picture was decoded tells whether the bank still holds
// the picture (kept) or has to decode it again (gone).
TEST_F(ContentBankLoad, OnlyThePicturesLastAskedForOfEachKindStayDecoded) {
    writeImage("q1.jpg", 20, 10, "JPG");
    writeImage("q2.jpg", 30, 10, "JPG");
    writeImage("e1.jpg", 40, 10, "JPG");
    write("pictures.txt", "W 1 q1.jpg 300 150\nW 2 q2.jpg 450 150\nO 1 e1.jpg 600 150\n");
    const Bank bank = load();
    const auto removeFile = [this](const char* name) {
        return QFile::remove(dir_.filePath(QStringLiteral("pictures/") + QLatin1String(name)));
    };

    ASSERT_TRUE(bank.picture(PictureBank::Question, 1).hasPicture());
    ASSERT_TRUE(bank.picture(PictureBank::Explanation, 1).hasPicture());
    ASSERT_TRUE(removeFile("q1.jpg"));
    ASSERT_TRUE(removeFile("e1.jpg"));
    // Both decoded pictures survive asking for the other kind, even though both files are already
    // gone.
    EXPECT_EQ(bank.picture(PictureBank::Question, 1).image.size(), QSize(20, 10))
        << "the explanation picture does not push the question picture out";
    EXPECT_EQ(bank.picture(PictureBank::Explanation, 1).image.size(), QSize(40, 10));

    // The next question's picture: the one before is let go, the explanation picture stays.
    EXPECT_EQ(bank.picture(PictureBank::Question, 2).image.size(), QSize(30, 10));
    // With q1.jpg removed, question 1 can no longer be decoded. Its lost picture shows that the
    // copy was dropped.
    EXPECT_FALSE(bank.picture(PictureBank::Question, 1).hasPicture())
        << "still kept after another question's picture was asked for";
    EXPECT_EQ(bank.picture(PictureBank::Explanation, 1).image.size(), QSize(40, 10));
}

TEST_F(ContentBankLoad, AMovedBankKeepsItsContent) {
    write("header.txt", "A\n");
    Bank first = load();
    // Move construction, and below it move assignment into a default bank, carry the rows over.
    Bank second(std::move(first));
    EXPECT_EQ(second.row(List::ListAwtori0, 0, 0), QStringLiteral("A"));
    Bank third;
    third = std::move(second);
    EXPECT_EQ(third.row(List::ListAwtori0, 0, 0), QStringLiteral("A"));
}

}  // namespace
