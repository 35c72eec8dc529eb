#include <cstdlib>

#include "core/core_test.h"
#include "core/text/script_string_util.h"
#include "core/text/zlib_util.h"
#include "platform/archive/gzip.h"
#include "platform/assets/text_asset.h"
#include "platform/crypto/base64.h"
#include "platform/runtime/local.h"
#include "support/heap.h"
#include "support/mutations.h"
#include "support/thread_time.h"

namespace Framework {
namespace {

using namespace Engine;

using ScriptText = Testing::CoreTest;

TEST_F(ScriptText, CompressedTextIsPlainGzipBothWays) {
    folder.Write("ours.gz", Base64::Decode(Eval<std::string>(R"(Velk.ScriptStringUtil.CompressString("a\0\255"))")));
    ASSERT_EQ(std::system(("cd '" + folder.Path() + "' && gzip -d ours.gz && gzip -9 < ours > theirs.gz").c_str()), 0);
    EXPECT_EQ(folder.Read("ours"), std::string("a\0\xFF", 3));

    const std::string theirs = folder.Read("theirs.gz");
    ZlibUtil::init();
    EXPECT_EQ(ZlibUtil::Decompress(theirs), std::string("a\0\xFF", 3)) << "native code shares the scripts' gzip";
    SetGlobal("theirs", Base64::Encode(theirs));
    SetGlobal("cut", Base64::Encode(theirs.substr(0, theirs.size() - 1)));
    Lua(R"lua(
        local util = Velk.ScriptStringUtil
        equal(util.DecompressString(theirs), "a\0\255")
        equal(util.DecompressString(util.CompressString("")), "")
        fails("cut short", util.DecompressString, cut)
        fails("Base64", util.DecompressString, "?")
        equal({util.StrToASCII("aé😀"), util.ASCIIToStr("aé"), util.ByteToStr("a\255")}, {"a???", "a??", "a\u{FFFD}"})
    )lua");
}

TEST_F(ScriptText, TheWordFilterMasksThroughFillersAndVariantForms) {
    SetGlobal("forms", Create<TextAsset>("\uFEFF說=说\r\n說=x\n話=话"));
    Lua(R"lua(
        Framework.DirtyWordFilter.AddT2SChineseTextAsset(forms)
        for _, case in ipairs {
            {"abc", "a-b--c", "******"},
            {"abc", "a-b---c"},
            {"ab\nabcd", "abcx", "**cx"},
            {"ab", "ABxab", "**x**"},
            {"AB", "AB"},
            {"abc\naxd", "abxd"},
            {"\r\n说话\r\nb", "😀說😀話，Ｂ!", "😀****，*!"},
            {"a", ""},
        } do
            local filter = Framework.DirtyWordFilter.New()
            filter:AddContent(case[1])
            equal({filter:Filter(case[2])}, {case[3] ~= nil, case[3]})
        end

        local filter = Framework.DirtyWordFilter.New()
        filter:AddKey("ab")
        filter:AddKey(("z"):rep(200000))
        filter.ReplacementChar = "×"
        equal({filter:Filter("ab")}, {true, "××"})
        equal({filter:CheckWithoutFilter("a😀😀b")}, {true, "ab"})
        for _, line in ipairs {"=x", "x=", "x", "\n"} do
            fails("traditional=simplified", Framework.DirtyWordFilter.AddT2SChinese, line)
        end
    )lua");
}

// A word list costs some tens of bytes for each of its characters, and a line too long to be a keyword nothing.
TEST_F(ScriptText, TheWordFilterHoldsItsWordsInBoundedMemory) {
    Lua(R"lua(
        local words = {("z"):rep(100000)}
        for i = 1, 20000 do words[#words + 1] = tostring(i * 7919) end
        list = table.concat(words, "\n")
        filter = Framework.DirtyWordFilter.New()
        collectgarbage()
    )lua");
    const size_t before = Testing::HeapBytes();
    Lua("filter:AddContent(list) collectgarbage()");
    const double perCharacter = double(Testing::HeapBytes() - before) / Eval<double>("#list");
    EXPECT_LT(perCharacter, 64);
    Lua(R"lua(equal({filter:Filter("a79190b")}, {true, "a*****b"}))lua");
}

// Each start of a text walks the keywords that it begins for as far as they go on, so a word list that lost its line
// breaks, one keyword of all its words, had every text that walked along it checked in a time that grew with its
// length times the keyword's: 20,000 letters took seconds. Such a keyword is not kept.
TEST_F(ScriptText, TheWordFilterChecksALongTextAgainstALongKeywordInLinearTime) {
    Lua(R"lua(
        filter = Framework.DirtyWordFilter.New()
        filter:AddContent(("z"):rep(100000) .. "y\nab\n" .. ("x"):rep(64))
        text = ("z"):rep(20000)
    )lua");
    const double start = Testing::ThreadSeconds();
    Lua(R"lua(equal({filter:Filter(text)}, {false, nil}))lua");
    EXPECT_LT(Testing::ThreadSeconds() - start, 0.5);
    Lua(R"lua(equal({filter:Filter("zab" .. ("x"):rep(64))}, {true, "z" .. ("*"):rep(66)}))lua");
}

// A small stream that unpacks without end fails as a damaged one does, once it has made its bound.
TEST_F(ScriptText, DecompressingStopsAtItsBound) {
    Local<DecompressLimits>().maxBytes = 1 << 20;
    const std::string bomb = Gzip(std::string(16 << 20, '\0'));
    SetGlobal("bomb", Base64::Encode(bomb));
    Lua(R"lua(
        local util = Velk.ScriptStringUtil
        fails("more than 1048576 bytes", util.DecompressString, bomb)
        equal(#util.DecompressString(util.CompressString(("x"):rep(1048576))), 1048576)
    )lua");
    EXPECT_THROW(ZlibUtil::Decompress(bomb), Error) << "native code shares the bound";
}

TEST_F(ScriptText, DamagedCompressedTextDecompressesOrRaises) {
    const std::string text = Eval<std::string>(R"(Velk.ScriptStringUtil.CompressString(("a\0\255 text "):rep(20)))");
    Testing::MutateEach(
        {{"compressed text", text, [](const std::string& bytes) { Velk::ScriptStringUtil::DecompressString(bytes); }}},
        300);
}

}  // namespace
}  // namespace Framework
