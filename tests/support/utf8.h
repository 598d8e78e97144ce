// A text of the window as UTF-8, for test and benchmark messages and names:
// every character as itself, Cyrillic included.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8(std::u16string_view text);

}  // namespace testing_support
