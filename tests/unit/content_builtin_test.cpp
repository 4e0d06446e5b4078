// The built-in test: the bank's invariants and the facts of the test it carries.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "content/bank.h"

namespace {

using content::Bank;
using content::List;
using content::PictureBank;

// Every test reads the one bank returned by Bank::builtIn(), so all checks below describe the same
// built-in content.
const Bank& bank() {
    return Bank::builtIn();
}

// The question count is row 4 of slot 0 in ListAwtori0, read leniently so trailing text after the
// number is ignored; HeaderDescribesTheTest pins it at 30.
int questionCount() {
    return int(content::readLenient(bank().row(List::ListAwtori0, 0, 4)));
}
// Row 5 of the same header gives the number of options per question, the upper bound for every
// answer key.
int optionCount() {
    return int(content::readLenient(bank().row(List::ListAwtori0, 0, 5)));
}

// True only when the text opens with exactly the given number of blanks followed by another
// character. With blanks = 2, "  x" passes, "   x" fails because text[2] is a blank, and "  "
// fails because nothing follows the blanks.
bool startsWithBlanks(const QString& text, int blanks) {
    for (int i = 0; i < blanks; ++i) {
        if (i >= text.size() || text[i] != QLatin1Char(' ')) return false;
    }
    return text.size() > blanks && text[blanks] != QLatin1Char(' ');
}

// Walks every .txt file under the :/bank resource tree and checks its raw bytes. A list saved with
// another encoding or line ending therefore fails here, before any bank reader sees it.
TEST(ContentBuiltIn, ListFilesAreUtf8WithLineFeedsOnly) {
    int files = 0;
    QDirIterator it(QStringLiteral(":/bank"), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        ++files;
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString() << ": a BOM";
        EXPECT_FALSE(bytes.contains('\r')) << path.toStdString() << ": a CR";
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith('\n'))
            << path.toStdString() << ": the last row has no line end";
        // Decoding and re-encoding returns the same bytes only for valid UTF-8; an invalid
        // sequence comes back as replacement characters and the comparison fails.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << path.toStdString() << ": not UTF-8";
    }
    // Guards against an empty walk, which would let every check above pass without reading a file.
    EXPECT_GT(files, 0);
}

// The invariants every test in a bank must keep for the engine to read it.
TEST(ContentBuiltIn, KeepsTheInvariantsOfABank) {
    // Slot 0 carries the shared rows and slots 1..n the questions, so the loop below runs s from 0
    // to n inclusive.
    const int n = questionCount();
    const int options = optionCount();
    ASSERT_GE(n, 5);
    ASSERT_LE(n, content::kLastSlot);
    EXPECT_TRUE(content::readStrict(bank().row(List::QuestionFlags, 0, 0)).has_value());
    EXPECT_LE(bank().rowCount(List::ListAwtori1, 0), 256);

    for (int s = 0; s <= n; ++s) {
        SCOPED_TRACE(s);
        EXPECT_LE(bank().rowCount(List::TextOpis, s), 255);
        // Picture present exactly where the flag is "1" (slot 0 of the explanation bank is the
        // enlarged view's own box and never holds a picture).
        const struct {
            PictureBank bank;
            List flags;
        } banks[] = {{PictureBank::Question, List::QuestionFlags},
                     {PictureBank::Explanation, List::ExplanationFlags}};
        for (const auto& b : banks) {
            const QString flag = bank().row(b.flags, 0, s);
            const bool present = bank().picture(b.bank, s).hasPicture();
            // For the explanation bank's slot 0 only the absence of a picture is checked; its flag
            // row is not compared.
            if (s == 0 && b.bank == PictureBank::Explanation) {
                EXPECT_FALSE(present);
                continue;
            }
            // A flag other than "0" or "1" falls through both branches and leaves the picture
            // unchecked here; for slots from 1 on, readStrict below still requires the flag to be
            // a number.
            if (flag == QLatin1String("1")) {
                EXPECT_TRUE(present) << int(b.bank);
            } else if (flag == QLatin1String("0")) {
                EXPECT_FALSE(present) << int(b.bank);
            }
        }
        // Slot 0 has no answer key or weight, so the per-question checks start at slot 1.
        if (s == 0) continue;

        // Read strictly, a key such as " 3 " passes but "3a" or an empty row gives no value and
        // the ASSERT stops this slot.
        const auto key = content::readStrict(bank().row(List::Otgowori0, 0, s));
        ASSERT_TRUE(key.has_value());
        EXPECT_GE(*key, 1);
        EXPECT_LE(*key, options);
        EXPECT_TRUE(content::readStrict(bank().row(List::Otgowori1, 0, s)).has_value());
        EXPECT_TRUE(content::readStrict(bank().row(List::QuestionFlags, 0, s)).has_value());
        EXPECT_TRUE(content::readStrict(bank().row(List::ExplanationFlags, 0, s)).has_value());
    }
}

TEST(ContentBuiltIn, HeaderDescribesTheTest) {
    // The header has exactly six rows: three non-empty lines, a fixed word in row 3 compared after
    // toUpper, the question count in row 4 and the option count in row 5.
    EXPECT_EQ(bank().rowCount(List::ListAwtori0, 0), 6);
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(bank().row(List::ListAwtori0, 0, row).isEmpty()) << row;
    }
    EXPECT_EQ(bank().row(List::ListAwtori0, 0, 3).toUpper(), QStringLiteral("TAMRESKA"));
    EXPECT_EQ(questionCount(), 30);
    EXPECT_EQ(optionCount(), 4);
}

TEST(ContentBuiltIn, TextListsHaveTheirRows) {
    // Slot 0 of each text list holds the shared rows and starts with an empty row 0; slots 1..30
    // hold per-question rows.
    EXPECT_EQ(bank().rowCount(List::TextWyp, 0), 135);
    EXPECT_EQ(bank().row(List::TextWyp, 0, 0), QString());
    EXPECT_EQ(bank().rowCount(List::Distrak, 0), 11);
    EXPECT_EQ(bank().rowCount(List::TextOpis, 0), 4);
    EXPECT_EQ(bank().row(List::TextOpis, 0, 0), QString());

    ASSERT_EQ(bank().rowCount(List::ListAwtori1, 0), 11);
    EXPECT_EQ(bank().row(List::ListAwtori1, 0, 0), QString());
    for (int row = 1; row <= 10; ++row) {
        // Rows 1..10 must start with exactly seven blanks, no more and no fewer.
        EXPECT_TRUE(startsWithBlanks(bank().row(List::ListAwtori1, 0, row), 7)) << row;
    }

    for (int s = 1; s <= 30; ++s) {
        SCOPED_TRACE(s);
        // Two rows, the empty row 0 plus the question, except slots 20 and 26, which have one
        // more.
        EXPECT_EQ(bank().rowCount(List::TextWyp, s), s == 20 || s == 26 ? 3 : 2);
        EXPECT_FALSE(bank().row(List::TextWyp, s, 1).trimmed().isEmpty()) << "the question";
        // Five Distrak rows: the empty row 0 and one for each of the four options, none blank
        // after trimming.
        EXPECT_EQ(bank().rowCount(List::Distrak, s), 5);
        for (int option = 1; option <= 4; ++option) {
            EXPECT_FALSE(bank().row(List::Distrak, s, option).trimmed().isEmpty()) << option;
        }
        const int explanationRows = bank().rowCount(List::TextOpis, s);
        // The explanation has one or two rows after row 0, each indented by exactly five blanks.
        EXPECT_TRUE(explanationRows == 2 || explanationRows == 3) << explanationRows;
        for (int row = 1; row < explanationRows; ++row) {
            EXPECT_TRUE(startsWithBlanks(bank().row(List::TextOpis, s, row), 5)) << row;
        }
        // No per-question help material anywhere.
        for (const List list : {List::TextWyp, List::Distrak, List::TextOpis}) {
            EXPECT_EQ(bank().row(list, s, 0), QString()) << int(list);
        }
    }
    // Slots after the thirtieth, up to kLastSlot, must be empty in all three text lists.
    for (int s = 31; s <= content::kLastSlot; ++s) {
        for (const List list : {List::TextWyp, List::Distrak, List::TextOpis}) {
            EXPECT_EQ(bank().rowCount(list, s), 0) << int(list) << " slot " << s;
        }
    }
}

TEST(ContentBuiltIn, KeysFollowTheRuleAndWeightsAreOne) {
    for (int s = 1; s <= 30; ++s) {
        // The key cycles 1, 2, 3, 4 with the slot: (s - 1) % 4 + 1 gives 1 for slot 1, 4 for slot
        // 4 and 1 again for slot 5. Every weight in Otgowori1 is the text "1".
        EXPECT_EQ(bank().row(List::Otgowori0, 0, s), QString::number((s - 1) % 4 + 1)) << s;
        EXPECT_EQ(bank().row(List::Otgowori1, 0, s), QStringLiteral("1")) << s;
    }
    // Through readStrict, slot 7 gives (7 - 1) % 4 + 1 = 3 and slot 30 gives 29 % 4 + 1 = 2.
    EXPECT_EQ(content::readStrict(bank().row(List::Otgowori0, 0, 7)), 3.0);
    EXPECT_EQ(content::readStrict(bank().row(List::Otgowori0, 0, 30)), 2.0);
}

// The expected picture layout of one bank: the flag list that governs it, the slots holding a
// picture, and how many of those are JPEG and how many GIF.
struct PictureFacts {
    PictureBank bank;
    List flags;
    std::set<int> withPicture;
    int jpeg;
    int gif;
};

TEST(ContentBuiltIn, PicturesSitInTheirSlotsWithTheirFormatsAndSizes) {
    // Explanation pictures sit in slots 1..4, 7..26 and 30, 25 in all, matching 14 JPEG plus 11
    // GIF; the ten question slots likewise match 7 plus 3.
    std::set<int> explanationSlots = {1, 2, 3, 4, 30};
    for (int s = 7; s <= 26; ++s) explanationSlots.insert(s);
    const PictureFacts facts[] = {
        {PictureBank::Question, List::QuestionFlags, {0, 1, 2, 13, 14, 17, 18, 22, 28, 29}, 7, 3},
        {PictureBank::Explanation, List::ExplanationFlags, explanationSlots, 14, 11},
    };
    for (const PictureFacts& f : facts) {
        SCOPED_TRACE(int(f.bank));
        int jpeg = 0, gif = 0;
        // Pictures are checked in every slot up to kLastSlot, while flag rows are compared only
        // for slots 0..30.
        for (int s = 0; s <= content::kLastSlot; ++s) {
            SCOPED_TRACE(s);
            const bool expected = f.withPicture.count(s) > 0;
            if (s <= 30) {
                EXPECT_EQ(bank().row(f.flags, 0, s),
                          expected ? QStringLiteral("1") : QStringLiteral("0"));
            }
            const content::PictureEntry entry = bank().picture(f.bank, s);
            EXPECT_EQ(entry.hasPicture(), expected);
            if (!expected) {
                // An empty slot still has a box, and its outer size is fixed at 3495 by 3495 in
                // both banks.
                EXPECT_EQ(entry.area.outerWidth, 3495);
                EXPECT_EQ(entry.area.outerHeight, 3495);
                continue;
            }
            const QString file = bank().pictureFile(f.bank, s);
            // Each picture adds to the JPEG or GIF total by the format QImageReader reports; any
            // other format adds to neither, so the totals no longer match.
            QImageReader reader(file);
            const QByteArray format = reader.format();
            jpeg += format == "jpeg";
            gif += format == "gif";
            QFile raw(file);
            ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
            // A GIF must also open with one of the two standard six-byte GIF signatures.
            const QByteArray head = raw.read(6);
            if (format == "gif") {
                EXPECT_TRUE(head == "GIF87a" || head == "GIF89a") << head.constData();
            }
            const qint64 bytes = QFileInfo(file).size();
            // File sizes must lie between 8000 bytes and 118 KiB, that is 120832 bytes.
            EXPECT_GE(bytes, 8 * 1000);
            EXPECT_LE(bytes, 118 * 1024);

            // These bounds apply to the decoded image held in the entry, not to the file.
            const QSize size = entry.image.size();
            EXPECT_GE(size.width(), 157);
            EXPECT_LE(size.width(), 600);
            EXPECT_GE(size.height(), 275);
            EXPECT_LE(size.height(), 460);
        }
        EXPECT_EQ(jpeg, f.jpeg);
        EXPECT_EQ(gif, f.gif);
    }
}

TEST(ContentBuiltIn, PictureBoxesFitTheirPicturesExceptThreeSmallerOnes) {
    // The three pictures whose boxes do not follow their image sizes are pinned exactly, by image
    // size and box size, and the loop below skips just these three.
    const struct {
        PictureBank bank;
        int slot;
        QSize image;
        int outerWidth;
        int outerHeight;
    } smaller[] = {
        {PictureBank::Question, 0, {600, 460}, 8500, 6900},
        {PictureBank::Explanation, 4, {548, 414}, 8250, 5895},
        {PictureBank::Explanation, 16, {541, 406}, 8100, 5715},
    };
    for (const auto& b : smaller) {
        const content::PictureEntry entry = bank().picture(b.bank, b.slot);
        EXPECT_EQ(entry.image.size(), b.image) << b.slot;
        EXPECT_EQ(entry.area.outerWidth, b.outerWidth) << b.slot;
        EXPECT_EQ(entry.area.outerHeight, b.outerHeight) << b.slot;
    }
    // Every other picture must have a box whose width and height are close to its image size after
    // pixels are converted to twips; slots without a picture are skipped.
    for (const PictureBank pictureBank : {PictureBank::Question, PictureBank::Explanation}) {
        for (int s = 0; s <= content::kLastSlot; ++s) {
            if ((pictureBank == PictureBank::Question && s == 0) ||
                (pictureBank == PictureBank::Explanation && (s == 4 || s == 16))) {
                continue;
            }
            const content::PictureEntry entry = bank().picture(pictureBank, s);
            if (!entry.hasPicture()) continue;
            // At most 8 pixels apart, compared in twips.
            const int tolerance = 8 * content::kTwipsPerPixel;
            const int imageWidth = entry.image.width() * content::kTwipsPerPixel;
            const int imageHeight = entry.image.height() * content::kTwipsPerPixel;
            EXPECT_LE(std::abs(entry.area.outerWidth - imageWidth), tolerance)
                << int(pictureBank) << " slot " << s;
            EXPECT_LE(std::abs(entry.area.outerHeight - imageHeight), tolerance)
                << int(pictureBank) << " slot " << s;
        }
    }
}

// A triangle's (or quadrilateral's) name straight before a side's name, "ABC AC = 5 cm", reads
// as one run of letters: the side must be set apart ("страната AC", or at least a comma).
TEST(ContentBuiltIn, NoTextPutsAFiguresNameStraightBeforeASide) {
    // Matches three or four Latin capitals, a blank and two more, bounded by word edges. "ABC AC"
    // and "ABCD BD" match, but "ABC ACD" does not, because \b fails after two letters. Cyrillic
    // letters are outside [A-Z], so "страната AC" never matches.
    const QRegularExpression runOfNames(QStringLiteral("\\b[A-Z]{3,4} [A-Z]{2}\\b"));
    for (int s = 1; s <= 30; ++s) {
        for (const List list : {List::TextWyp, List::Distrak, List::TextOpis}) {
            // Row 0 is skipped in each list, since it is empty in every question slot.
            for (int row = 1; row < bank().rowCount(list, s); ++row) {
                const QString text = bank().row(list, s, row);
                const QRegularExpressionMatch match = runOfNames.match(text);
                EXPECT_FALSE(match.hasMatch())
                    << "slot " << s << " list " << int(list) << " row " << row << ": \""
                    << match.captured().toStdString() << "\" in " << text.toStdString();
            }
        }
    }
}

// Why the diagonals of a parallelogram bisect each other: the two diagonals cut it into four
// triangles, and the opposite ones are congruent. The explanation has to say which triangles.
TEST(ContentBuiltIn, TheParallelogramsExplanationNamesTheOppositeTriangles) {
    // The checks assume option 3 is correct, which the key rule also gives for slot 27: (27 - 1) %
    // 4 + 1 = 3.
    ASSERT_EQ(bank().row(List::Otgowori0, 0, 27), QStringLiteral("3"));
    EXPECT_TRUE(bank().row(List::Distrak, 27, 3).contains(QStringLiteral("разполовяват")));
    const QString explanation = bank().row(List::TextOpis, 27, 1);
    EXPECT_TRUE(explanation.contains(QStringLiteral("четири триъгълника")))
        << explanation.toStdString();
    EXPECT_TRUE(explanation.contains(QStringLiteral("срещуположните са еднакви")))
        << explanation.toStdString();
}

// Question 2 asks for the altitude CH of the right triangle ABC. Its picture marks the asked
// segment in red with a red "?" right beside it: every red pixel lies on CH or within a few
// pixels of it, and none nearer to the legs AC or BC than to CH.
TEST(ContentBuiltIn, TheQuestionMarkOfPicture2StandsBesideTheAskedSegment) {
    ASSERT_TRUE(bank().row(List::TextWyp, 2, 1).endsWith(QStringLiteral("намерете CH.")));
    const QImage picture = bank().picture(PictureBank::Question, 2).image;
    // The vertex coordinates below are pixels of this 480 by 340 picture, so the ASSERT stops the
    // test before they are applied to a differently sized image.
    ASSERT_EQ(picture.size(), QSize(480, 340));
    // The vertices as the picture draws them (pixels).
    const QPointF a(53, 254), b(408, 254), c(162, 90), h(162, 254);
    // The distance of a point from the segment pq.
    const auto distance = [](QPointF point, QPointF p, QPointF q) {
        // Projects the point onto the line through p and q, clamps t to [0, 1] so the foot stays
        // on the segment, and measures to that foot. For point (170, 200) and CH from (162, 90) to
        // (162, 254): d = (0, 164), t = 110 * 164 / 164² ≈ 0.67, the foot is (162, 200) and the
        // distance is 8.
        const QPointF d = q - p;
        const double t =
            std::clamp(QPointF::dotProduct(point - p, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        return QLineF(point, p + t * d).length();
    };
    int red = 0, beside = 0, astray = 0;
    QPoint firstAstray;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // A pixel counts as red only with red at least 140 and both green and blue at most
            // 100.
            if (colour.red() < 140 || colour.green() > 100 || colour.blue() > 100) continue;
            ++red;
            const QPointF point(x, y);
            const double toCH = distance(point, c, h);
            // A red pixel is astray if it lies more than 18 pixels from CH, or if it is at least
            // as close to leg AC or BC as to CH. Only the first astray pixel's position is kept,
            // for the message.
            if (toCH > 18.0 || toCH >= distance(point, a, c) || toCH >= distance(point, b, c)) {
                if (astray++ == 0) firstAstray = QPoint(x, y);
            }
            // Red pixels 6 or more away from CH are taken as the question mark, and more than ten
            // of them are required below.
            beside += toCH >= 6.0;  // the "?" itself, not the red line
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(astray, 0) << "red pixels away from CH, the first at " << firstAstray.x() << ", "
                         << firstAstray.y();
    EXPECT_GT(beside, 10) << "no mark beside CH";
}

}  // namespace
