// The window stretches assets/form1-picture.svg into its picture box: what
// matters is its frame (a viewBox at the origin, stretched without keeping the
// aspect), its colours, and that every shape is filled even-odd (the rings
// have holes) with nothing a renderer might draw otherwise: no strokes, text,
// images, gradients or style sheets.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <vector>

#ifndef PICTURE_SVG
#error "PICTURE_SVG must name the picture file"
#endif

namespace {

// Keeps two views of an element: the attributes of its own tag, which the checks for styles and
// strokes read, and the fill values in force, which the checks of colours read.
struct Element {
    QString name;
    QHash<QString, QString> attributes;  // as written
    QString fill, fillRule;              // after inheritance from the ancestors
    // A rect or a circle does not count as a shape here; the list of allowed names in the last
    // test is what rejects it.
    bool shape() const { return name == u"polygon" || name == u"path"; }
};

// Every element in document order, or an error message.
std::vector<Element> readPicture(QString& error) {
    QFile file(QStringLiteral(PICTURE_SVG));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    std::vector<Element> elements;
    std::vector<Element> open;  // the ancestors, for inherited attributes
    // atEnd() is also true after a parse error, so a malformed file ends the loop; hasError()
    // below tells the two endings apart.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // The reader reports an EndElement for a self-closing tag such as <path/> too, so
            // pushes and pops stay balanced.
            open.pop_back();
        } else if (token == QXmlStreamReader::StartElement) {
            Element element;
            element.name = xml.name().toString();
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            // One look at the parent is enough, because its fill already includes what it
            // inherited. With no fill on the whole chain the value stays empty, not SVG's default
            // black, and the palette check then fails.
            element.fill = element.attributes.value(QStringLiteral("fill"), open.empty() ? QString() : open.back().fill);
            element.fillRule = element.attributes.value(QStringLiteral("fill-rule"), open.empty() ? QString() : open.back().fillRule);
            // Pushed after the lookups above, which need the parent, not this element, at the
            // back.
            open.push_back(element);
            elements.push_back(element);
        }
    }
    // The elements read before the error are still returned, so a caller must look at the error
    // first.
    if (xml.hasError()) error = xml.errorString();
    return elements;
}

// Splits at commas and spaces: "0,0 10,5" gives 0, 0, 10, 5. One part that is no number, such as
// "10px" or "10-5", empties the whole result, so callers check the size or compare the list.
std::vector<double> numbers(QString text) {
    std::vector<double> out;
    for (const QString& part : text.replace(u',', u' ').split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        out.push_back(part.toDouble(&ok));
        if (!ok) return {};
    }
    return out;
}

// The file is parsed once for the suite, and the tests share the elements without changing them.
class PictureStructure : public ::testing::Test {
protected:
    // A failure to read is stored here and reported by SetUp, so that it fails each test of the
    // suite with its message.
    static void SetUpTestSuite() {
        QString error;
        elements_ = readPicture(error);
        error_ = error.toStdString();
    }
    // A failed ASSERT here keeps the test's body from running, which is why the bodies may take
    // elements_.front() unchecked.
    void SetUp() override {
        ASSERT_EQ(error_, "") << PICTURE_SVG;
        ASSERT_FALSE(elements_.empty());
    }

    static std::vector<Element> shapes() {
        std::vector<Element> out;
        for (const Element& element : elements_) {
            if (element.shape()) out.push_back(element);
        }
        return out;
    }

    static inline std::vector<Element> elements_;
    static inline std::string error_;
};

TEST_F(PictureStructure, ShapesLieInAFrameThatStretches) {
    const Element& root = elements_.front();
    ASSERT_EQ(root.name, u"svg");
    // The four numbers are the left edge, the top edge, the width and the height; the size is
    // asserted before they are indexed.
    const std::vector<double> viewBox = numbers(root.attributes.value(QStringLiteral("viewBox")));
    ASSERT_EQ(viewBox.size(), 4u);
    EXPECT_EQ(viewBox[0], 0);
    EXPECT_EQ(viewBox[1], 0);
    // A width with a unit or a percent sign comes back from numbers() as an empty list and fails
    // as well.
    EXPECT_EQ(numbers(root.attributes.value(QStringLiteral("width"))), std::vector<double>{viewBox[2]});
    EXPECT_EQ(numbers(root.attributes.value(QStringLiteral("height"))), std::vector<double>{viewBox[3]});
    EXPECT_EQ(root.attributes.value(QStringLiteral("preserveAspectRatio")), u"none");

    // Without this the loop below would pass on a picture with no shapes.
    ASSERT_FALSE(shapes().empty());
    for (const Element& shape : shapes()) {
        // Polygons, and paths of straight lines only, so that the numbers are points.
        QString points = shape.attributes.value(shape.name == u"path" ? QStringLiteral("d") : QStringLiteral("points"));
        if (shape.name == u"path") {
            // Lower-case commands are relative, so their numbers would be offsets; H and V take
            // one number, not a pair. Allowing just M, L and Z leaves absolute points.
            EXPECT_FALSE(points.contains(QRegularExpression(QStringLiteral("[^MLZ0-9., -]")))) << "a path of more than lines";
            EXPECT_TRUE(points.trimmed().endsWith(u'Z')) << "an open path";
            // A space in place of a letter keeps neighbours apart: "M0 0L10 0L10 5Z" becomes the
            // points 0 0, 10 0 and 10 5.
            points.replace(QRegularExpression(QStringLiteral("[MLZ]")), QStringLiteral(" "));
        }
        const std::vector<double> p = numbers(points);
        // Six numbers are three points, the fewest that enclose an area, and an even count keeps
        // p[i + 1] within the list. Text that numbers() could not read stops here too.
        ASSERT_TRUE(p.size() >= 6 && p.size() % 2 == 0) << shape.name.toStdString();
        for (std::size_t i = 0; i < p.size(); i += 2) {
            EXPECT_TRUE(p[i] >= 0 && p[i] <= viewBox[2] && p[i + 1] >= 0 && p[i + 1] <= viewBox[3])
                << shape.name.toStdString() << " leaves the frame at " << p[i] << "," << p[i + 1];
        }
    }
}

TEST_F(PictureStructure, EveryShapeHasOneOfThePicturesColoursAndEachColourIsUsed) {
    // Written in upper case because the fills are upper-cased before the lookup: #ff4d00 matches,
    // while a short form such as #fff does not.
    const std::set<std::string> palette = {"#000000", "#FFFFFF", "#FF4D00", "#FFD1C2", "#00FF73",
                                           "#52FFA0", "#B8FBFF", "#FFFF00", "#FFF2EE"};
    std::set<std::string> used;
    for (const Element& shape : shapes()) {
        const std::string fill = shape.fill.toUpper().toStdString();
        EXPECT_TRUE(palette.count(fill)) << shape.name.toStdString() << " is filled with '" << fill << "'";
        used.insert(fill);
    }
    // Comparing the sets also catches a palette colour that no shape uses.
    EXPECT_EQ(used, palette);
}

TEST_F(PictureStructure, EvenOddFillsAndNothingElseToDraw) {
    for (const Element& shape : shapes()) EXPECT_EQ(shape.fillRule, u"evenodd") << shape.name.toStdString();
    const std::set<QString> allowed = {QStringLiteral("svg"), QStringLiteral("g"), QStringLiteral("polygon"),
                                       QStringLiteral("path")};
    for (const Element& element : elements_) {
        EXPECT_TRUE(allowed.count(element.name)) << "<" << element.name.toStdString() << "> in the picture";
        EXPECT_FALSE(element.attributes.contains(QStringLiteral("style"))) << "style on <" << element.name.toStdString() << ">";
        for (auto it = element.attributes.cbegin(); it != element.attributes.cend(); ++it) {
            // stroke="none" is let through since it draws nothing, but a stroke- attribute fails
            // whatever its value.
            if (it.key() == u"stroke") {
                EXPECT_EQ(it.value(), u"none") << "<" << element.name.toStdString() << "> is stroked";
            } else {
                EXPECT_FALSE(it.key().startsWith(u"stroke-")) << it.key().toStdString();
            }
        }
    }
}

}  // namespace
