// Structure of assets/form1-picture.svg: the window stretches this drawing
// into its picture box, so the frame, the shape list and the palette are
// fixed. The file is read with a small tag scanner; it is plain SVG written
// with presentation attributes only, which the checks below also enforce.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef PICTURE_SVG
#error "PICTURE_SVG must name the picture file"
#endif

namespace {

struct Element {
  std::string name;
  std::map<std::string, std::string> attrs;
  // Values of inheritable attributes after looking up the ancestors.
  std::map<std::string, std::string> inherited;

  std::string attr(const std::string& key) const { return lookup(attrs, key); }
  std::string resolved(const std::string& key) const { return lookup(inherited, key); }

 private:
  static std::string lookup(const std::map<std::string, std::string>& m, const std::string& key) {
    const auto it = m.find(key);
    return it == m.end() ? std::string{} : it->second;
  }
};

const char* const kInheritable[] = {"fill", "fill-rule"};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Every start tag in document order. Comments, the XML declaration and
// doctype are skipped; a malformed tag makes the result empty.
std::vector<Element> scan(const std::string& text) {
  std::vector<Element> out;
  std::vector<std::map<std::string, std::string>> open;  // inherited per open element
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string::npos) {
    if (text.compare(pos, 4, "<!--") == 0) {
      pos = text.find("-->", pos);
      if (pos == std::string::npos) return {};
      continue;
    }
    if (text.compare(pos, 2, "<?") == 0 || text.compare(pos, 2, "<!") == 0) {
      pos = text.find('>', pos);
      if (pos == std::string::npos) return {};
      continue;
    }
    const std::size_t end = text.find('>', pos);
    if (end == std::string::npos) return {};
    std::string tag = text.substr(pos + 1, end - pos - 1);
    pos = end + 1;
    if (!tag.empty() && tag[0] == '/') {
      if (open.empty()) return {};
      open.pop_back();
      continue;
    }
    const bool self_closing = !tag.empty() && tag.back() == '/';
    if (self_closing) tag.pop_back();

    Element e;
    std::size_t i = 0;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    e.name = tag.substr(0, i);
    while (true) {
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size()) break;
      const std::size_t eq = tag.find('=', i);
      if (eq == std::string::npos || eq + 1 >= tag.size()) return {};
      const char quote = tag[eq + 1];
      if (quote != '"' && quote != '\'') return {};
      const std::size_t close = tag.find(quote, eq + 2);
      if (close == std::string::npos) return {};
      std::string key = tag.substr(i, eq - i);
      key.erase(key.find_last_not_of(" \t\r\n") + 1);
      e.attrs[key] = tag.substr(eq + 2, close - eq - 2);
      i = close + 1;
    }

    e.inherited = open.empty() ? std::map<std::string, std::string>{} : open.back();
    for (const char* key : kInheritable) {
      if (auto it = e.attrs.find(key); it != e.attrs.end()) e.inherited[key] = it->second;
    }
    out.push_back(e);
    if (!self_closing) open.push_back(e.inherited);
  }
  return open.empty() ? out : std::vector<Element>{};
}

std::vector<double> numbers(const std::string& s) {
  std::string spaced = s;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<double> out;
  double v = 0;
  while (in >> v) out.push_back(v);
  if (!in.eof()) out.clear();  // something that is not a number
  return out;
}

struct Subpaths {
  int count = 0;
  bool all_closed = true;
  bool straight_only = true;
};

Subpaths subpaths(const std::string& d) {
  Subpaths r;
  bool in_subpath = false;
  for (char c : d) {
    if (!std::isalpha(static_cast<unsigned char>(c))) continue;
    if (c == 'e' || c == 'E') continue;  // exponent of a number
    switch (c) {
      case 'M': case 'm':
        if (in_subpath) r.all_closed = false;
        in_subpath = true;
        ++r.count;
        break;
      case 'Z': case 'z':
        if (!in_subpath) r.all_closed = false;
        in_subpath = false;
        break;
      case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        break;
      default:
        r.straight_only = false;
    }
  }
  if (in_subpath) r.all_closed = false;
  return r;
}

// "#RRGGBB" in upper case, or nothing when the value is not a solid hex colour.
std::optional<std::string> solid(const std::string& v) {
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::string up = "#";
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return std::nullopt;
    up += static_cast<char>(std::toupper(static_cast<unsigned char>(v[i])));
  }
  return up;
}

const std::set<std::string> kPalette = {
    "#000000", "#FFFFFF", "#FF4D00", "#FFD1C2", "#00FF73",
    "#52FFA0", "#B8FBFF", "#FFFF00", "#FFF2EE",
};

class PictureStructure : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(PICTURE_SVG, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    elements_ = scan(text.str());
    for (const Element& e : elements_) {
      if (e.name == "polygon" || e.name == "path") shapes_.push_back(e);
    }
  }

  static std::vector<Element> elements_;
  static std::vector<Element> shapes_;
};

std::vector<Element> PictureStructure::elements_;
std::vector<Element> PictureStructure::shapes_;

TEST_F(PictureStructure, RootIsTheStretchableFrame) {
  ASSERT_FALSE(elements_.empty()) << "cannot read " << PICTURE_SVG;
  const Element& root = elements_.front();
  ASSERT_EQ(root.name, "svg");
  EXPECT_EQ(numbers(root.attr("viewBox")), (std::vector<double>{0, 0, 3035, 3512}));
  EXPECT_EQ(root.attr("width"), "3035");
  EXPECT_EQ(root.attr("height"), "3512");
  EXPECT_EQ(root.attr("preserveAspectRatio"), "none");
}

TEST_F(PictureStructure, SixtyFivePolygonsAndOneTwoPartPath) {
  int polygons = 0;
  std::vector<const Element*> paths;
  for (const Element& e : shapes_) {
    if (e.name == "path") {
      paths.push_back(&e);
      continue;
    }
    ++polygons;
    const std::vector<double> p = numbers(e.attr("points"));
    EXPECT_TRUE(p.size() >= 6 && p.size() % 2 == 0) << "polygon " << polygons;
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
      EXPECT_TRUE(p[i] >= 0 && p[i] <= 3035 && p[i + 1] >= 0 && p[i + 1] <= 3512)
          << "polygon " << polygons << " leaves the frame at " << p[i] << "," << p[i + 1];
    }
  }
  EXPECT_EQ(polygons, 65);
  ASSERT_EQ(paths.size(), 1u);
  const Subpaths sp = subpaths(paths[0]->attr("d"));
  EXPECT_EQ(sp.count, 2);
  EXPECT_TRUE(sp.all_closed);
  EXPECT_TRUE(sp.straight_only);
}

TEST_F(PictureStructure, EveryShapeUsesThePaletteAndEveryColourIsUsed) {
  ASSERT_FALSE(shapes_.empty());
  std::set<std::string> used;
  for (const Element& e : shapes_) {
    const std::optional<std::string> c = solid(e.resolved("fill"));
    ASSERT_TRUE(c.has_value()) << e.name << " fill '" << e.resolved("fill") << "'";
    EXPECT_TRUE(kPalette.count(*c)) << *c << " is not one of the picture's colours";
    used.insert(*c);
  }
  EXPECT_EQ(used, kPalette);
}

TEST_F(PictureStructure, EvenOddFillsWithoutStrokesTextImagesOrGradients) {
  ASSERT_FALSE(shapes_.empty());
  for (const Element& e : shapes_) {
    EXPECT_EQ(e.resolved("fill-rule"), "evenodd") << e.name;
  }
  const std::set<std::string> forbidden = {
      "text", "tspan", "textpath", "image", "lineargradient", "radialgradient",
      "pattern", "style", "use", "foreignobject"};
  for (const Element& e : elements_) {
    EXPECT_FALSE(forbidden.count(lower(e.name))) << "<" << e.name << "> in the picture";
    EXPECT_FALSE(e.attrs.count("style")) << "style attribute on <" << e.name << ">";
    for (const auto& [key, value] : e.attrs) {
      if (key == "stroke") {
        EXPECT_EQ(value, "none") << "<" << e.name << "> is stroked";
      } else {
        EXPECT_NE(key.rfind("stroke-", 0), 0u) << key << " on <" << e.name << ">";
      }
    }
  }
}

}  // namespace
