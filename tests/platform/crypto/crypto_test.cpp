/*
 * Checks MD5 digests read between additions, and Base64 both ways, including the texts that
 * decoding must refuse.
 */
#include <gtest/gtest.h>

#include "platform/crypto/base64.h"
#include "platform/crypto/md5.h"
#include "platform/text/numbers.h"

namespace Engine {
namespace {

TEST(Md5, GivesThePublishedDigestsPieceByPiece) {
    Md5 digest;
    // Reading the digest must not finish it: the same object goes on to digest "abc".
    EXPECT_EQ(digest.Hex(), "d41d8cd98f00b204e9800998ecf8427e");
    digest.Add("a");
    digest.Add("bc");
    EXPECT_EQ(digest.Hex(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xFF\0\0\0", 4}, "/wAAAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Whitespace may split a group of four: "Zm" and "9v" still decode as one.
    EXPECT_EQ(Base64::Decode("Zm\r\n9v "), "foo");
    for (const auto* text : {"Zg", "Zg=a", "====", "Zg==Zg==", "Zm9*", "Zm9v----", "Zm9\xC3"}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace Engine
