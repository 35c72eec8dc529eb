/*
 * Checks which relative names IsContentPath accepts: either slash may separate, but nothing may be
 * absolute, climb by "..", or end a component in ".replacement~", in upper or lower case.
 */
#include "content/paths/content_path.h"

#include <gtest/gtest.h>

namespace Framework {
namespace {

TEST(ContentPath, OnlyRelativeNamesThatStayUnderTheirRootAreAllowed) {
    using namespace std::string_literals;
    for (const std::string& name : {"a"s, "ui/main.data"s, "./ui//main.data"s, "ui\\main.data"s, "folder/"s, "a..b/c"s,
                                    "a/b:c"s, "a.replacement~b"s, std::string(242, 'n') + "\\x"s}) {
        EXPECT_TRUE(IsContentPath(name)) << name;
    }
    // The s suffix keeps what follows the NUL in "a\0b". A component of 242 letters passes above,
    // one of 243 fails here.
    for (const std::string& name : {""s, "."s, "/x"s, "\\x"s, "//host/x"s, "C:x"s, "c:\\x"s, "http://h/x"s, "../x"s,
                                    "a/../../x"s, "a\\..\\..\\x"s, ".."s, "a/.."s, "a\0b"s, "a.replacement~"s,
                                    "A.Replacement~/b"s, "a\\b.replacement~\\"s, "a/"s + std::string(243, 'n')}) {
        EXPECT_FALSE(IsContentPath(name)) << name;
    }
}

}  // namespace
}  // namespace Framework
