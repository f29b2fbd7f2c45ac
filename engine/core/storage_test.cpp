/*
 * Tests the code that reads, writes and keeps data: JSON and XML text, files, preferences,
 * settings and the temporary folder. The JSON tests compare three routes through the same text:
 * parsing to a tree, skipping, and reading member by member. The file tests hold a background
 * write open to show what readers see meanwhile. Files are written below the storage directory,
 * and the settings tests share two settings declared at the top, whose values last from one test
 * to the next within a process.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/core.h"
#include "engine/core/json_reader.h"

namespace vq {
namespace {

// Constructing these registers them, so `Settings::load` accepts their keys. The defaults fix the
// kinds: an Int, and a Float that takes whole numbers as well.
const Setting trialCount("trial_count", 3, "Only for tests.");
const Setting trialRatio("trial_ratio", 0.5, "Only for tests.");

TEST(Json, KeepsOrderKindsAndShortFloats) {
    const String text = R"({"z":[1,2.0,null,true],"이름":"a\"\n","a":{}})";
    // The byte order mark in front is dropped; the rest must come back byte for byte, with "z"
    // before "a" and 2.0 still a float.
    EXPECT_EQ(Json::write(Json::parse("\xef\xbb\xbf" + text)), text);
    // 0.1f must be written as 0.1 and not as its longer double value. Of the vector's four
    // components only the first two count, and the byte that is no UTF-8 becomes the replacement
    // character.
    EXPECT_EQ(Json::write(Value().add(0.1f).add(Value::vector({1, 0.3f, 0, 0}, 2)).add("\xff")),
              "[0.1,[1.0,0.3],\"\ufffd\"]");
    // The 100,000 open brackets must end in a Fault, not in an exhausted stack.
    for (const String& bad : {String(), String("{\"a\":"), String("[1] 2"), String(100'000, '[')}) {
        EXPECT_THROW(Json::parse(bad), Fault) << bad.substr(0, 10);
    }
}

/// A document through the reader, with texts and numbers as it spells them and flags as Null.
Value readWhole(JsonReader& reader) {
    switch (reader.peek()) {
        case JsonReader::Kind::List: {
            Value list = Value::list();
            reader.enterList();
            while (reader.nextItem()) list.add(readWhole(reader));
            return list;
        }
        case JsonReader::Kind::Map: {
            Value map = Value::map();
            reader.enterMap();
            while (const std::optional<StringView> name = reader.nextMember()) {
                // Copied before the recursion reads on, so the key does not depend on how long the
                // reader's view stays valid.
                const String key(*name);
                map.set(key, readWhole(reader));
            }
            return map;
        }
        default: {
            // An empty result stands for a flag or null, which both become Null here, just as
            // `spelled` turns them into Null.
            const std::optional<String> text = reader.readText();
            return text ? Value(*text) : Value();
        }
    }
}

/// The parser's document, spelled as the reader spells it.
Value spelled(const Value& value) {
    // Numbers become texts here because `readWhole` yields texts for them; without this the two
    // trees could not be compared.
    if (value.isText() || value.isNumber()) return value.toText();
    if (!value.isList() && !value.isMap()) return {};
    Value container = value.isMap() ? Value::map() : Value::list();
    for (int index = 0; index < value.size(); ++index) {
        value.isMap() ? container.set(value.keys()[index], spelled(value[index]))
                      : container.add(spelled(value[index]));
    }
    return container;
}

TEST(Json, TakesTheEdgesOfItsGrammarAndSaysWhereATextFails) {
    // 200 levels are the most that is accepted. In the deeper text the bracket at column 201 is
    // the first one refused.
    const String deep = String(200, '[') + String(200, ']'), tooDeep = String(201, '[') + String(201, ']');
    String deepMap;
    // Each level adds five characters. With a list around the whole, the 200th map is level 201
    // and starts at column 1 + 199 * 5 + 1 = 997, as the table expects.
    for (int level = 0; level < 200; ++level) deepMap += R"({"a":)";
    deepMap += "1" + String(200, '}');
    // What is taken, written back compactly, or why and where it is refused.
    const List<std::pair<String, String>> cases = {
        {R"({"id": "m1", "topic": "자석\n\"놀이\"", "n": -0, "x": [1, {"y": null}], "z": true, "w": false})",
         R"({"id":"m1","topic":"자석\n\"놀이\"","n":0,"x":[1,{"y":null}],"z":true,"w":false})"},
        {"\xef\xbb\xbf {\"a\" : [ ] , \"b\":{}}\r\n\t", R"({"a":[],"b":{}})"},
        {"[0, -1, 12.5, 1e3, -2.5E-3, 1E+2, -0.0, 1e-400, 9223372036854775807, -9223372036854775808, "
         "9223372036854775808, 18446744073709551616, -9223372036854775809]",
         "[0,-1,12.5,1000.0,-0.0025,100.0,-0.0,0.0,9223372036854775807,-9223372036854775808,9223372036854775808.0,"
         "18446744073709551616.0,-9223372036854775808.0]"},
        {R"(["\u00e9\u20AC\ud83d\ude00\u0041\/\b\f\r\t", "é€😀", "\u0000", "\u007f", ")"
         "\x7f\"]",
         "[\"é€😀A/\\b\\f\\r\\t\",\"é€😀\",\"\\u0000\",\"\x7f\",\"\x7f\"]"},
        // The last of a member given twice holds, in the place of the first.
        {R"({"a": {"b": {"c": 1}}, "d": 2, "a": [3], "d": "x"})", R"({"a":[3],"d":"x"})"},
        {"\"plain\"", "\"plain\""},
        {deep, deep},
        {deepMap, deepMap},
        // A NUL ends the text, as it ends a C string.
        {String("[1]\0 x", 6), "[1]"},
        {String("[1,\0 2]", 7), "the text ends before a value at line 1, column 4"},
        {"", "the text ends before a value at line 1, column 1"},
        {"\xef\xbb\xbf ", "the text ends before a value at line 1, column 2"},
        {" \xef\xbb\xbf{}", "an unexpected character at line 1, column 2"},
        {"\f[1]", "an unexpected character at line 1, column 1"},
        {"{\"a\":1", "expected a comma or the map's end at line 1, column 7"},
        {"[1,]", "a comma before the list's end at line 1, column 4"},
        {"[,1]", "an unexpected character at line 1, column 2"},
        {"{\"a\":1,}", "expected a member's name at line 1, column 8"},
        {"\xef\xbb\xbf{\r\n  \"a\": 1,\r\n  }", "expected a member's name at line 3, column 3"},
        {"{1:2}", "expected a member's name at line 1, column 2"},
        {"{\"a\" 1}", "expected a colon at line 1, column 6"},
        {"[\"a\": 1]", "expected a comma or the list's end at line 1, column 5"},
        {"[1] 2", "more follows the value at line 1, column 5"},
        {"01", "more follows the value at line 1, column 2"},
        {"0x10", "more follows the value at line 1, column 2"},
        {"-", "a bad number at line 1, column 2"},
        {"1.e5", "a bad number at line 1, column 3"},
        {"1e+", "a bad number at line 1, column 4"},
        {"+1", "an unexpected character at line 1, column 1"},
        {".5", "an unexpected character at line 1, column 1"},
        {"[-1e400]", "a number too large at line 1, column 2"},
        {"NaN", "an unexpected character at line 1, column 1"},
        {"tru", "an unknown word at line 1, column 1"},
        {"nulls", "more follows the value at line 1, column 5"},
        {"[\"\t\"]", "a control character in a text at line 1, column 3"},
        {"\"\\x\"", "a bad escape in a text at line 1, column 2"},
        {"\"\\u12g4\"", "a bad escape in a text at line 1, column 2"},
        {"\"\\u12\"", "a bad escape in a text at line 1, column 2"},
        {"\"\\", "a text without its end at line 1, column 2"},
        {"\"unended", "a text without its end at line 1, column 9"},
        {"\"\\ud83d\"", "a lone surrogate in a text at line 1, column 2"},
        {"\"a\\ude00\"", "a lone surrogate in a text at line 1, column 3"},
        {"\"\\ud83d\\u0041\"", "a lone surrogate in a text at line 1, column 2"},
        {"\"\xff\"", "a text that is no UTF-8 at line 1, column 2"},
        {"\"a\x80\"", "a text that is no UTF-8 at line 1, column 3"},
        {"\"\xc0\xaf\"", "a text that is no UTF-8 at line 1, column 2"},
        {"\"\xe0\x80\x80\"", "a text that is no UTF-8 at line 1, column 2"},
        {"\"\xed\xa0\x80\"", "a text that is no UTF-8 at line 1, column 2"},
        {"\"\xf4\x90\x80\x80\"", "a text that is no UTF-8 at line 1, column 2"},
        {"\"\xe2\x82\"", "a text that is no UTF-8 at line 1, column 2"},
        {tooDeep, "it is nested too deeply at line 1, column 201"},
        {"[" + deepMap + "]", "it is nested too deeply at line 1, column 997"},
        {"// note\n{}", "an unexpected character at line 1, column 1"},
    };
    // Turns a result or a Fault into one string, so that accepted and refused texts share a single
    // comparison.
    const auto outcome = [](auto&& read) -> String {
        try {
            return read();
        } catch (const Fault& fault) {
            // Cuts off as many characters as the common prefix has, without checking that they are
            // that prefix.
            return String(fault.what()).substr(StringView("bad JSON: ").size());
        }
    };
    for (const auto& [text, expected] : cases) {
        // Written as JSON so that control characters show in a failure's message, and cut short
        // because some cases run to over a thousand characters.
        const String shown = Json::write(Value(text.substr(0, 60)));
        EXPECT_EQ(outcome([&] { return Json::write(Json::parse(text)); }), expected) << shown;
        // A value that is only skipped is checked as well, and a document read member by member spells its texts and
        // numbers as they are spelled from the tree.
        const String skipped = outcome([&] {
            JsonReader reader(text);
            reader.skip();
            reader.end();
            return String();
        });
        // Empty means that `skip` and `end` took the whole text. Only then is it read again
        // outside `outcome`, where a Fault would leave the test and drop the remaining cases.
        if (skipped.empty()) {
            JsonReader reader(text);
            const Value whole = readWhole(reader);
            reader.end();
            EXPECT_EQ(Json::write(whole), Json::write(spelled(Json::parse(text)))) << shown;
        } else {
            EXPECT_EQ(skipped, expected) << shown;
        }
    }
}

TEST(Xml, WritesRecordsThatItReadsBackAndRefusesBadText) {
    const Value record = Value().set("name", "<물 & 불>").set("scores", Value().add(3).add(4));
    // "int" names the element made for each list entry, so the scores 3 and 4 become two such
    // children.
    const XmlElement root = XmlElement::parse(XmlElement::fromValue("Pupil", record, "int").write());
    EXPECT_EQ(root.childText("name"), "<물 & 불>");
    EXPECT_EQ(root.child("scores")->childrenNamed("int").size(), 2);
    // The inner text joins that of all descendants: the name, then 3 and 4 without a separator.
    // The markup characters in the name must have been escaped and restored on the way.
    EXPECT_EQ(root.innerText, "<물 & 불>34");

    const String levels(100'000, '.');
    // Replacing each dot gives 100,000 opening tags and then as many closing ones. That text is
    // well formed, so only its depth can be the ground for refusing it.
    for (const String& bad :
         {String(), String("<a><b></a>"), replaceAll(levels, ".", "<a>") + replaceAll(levels, ".", "</a>")}) {
        EXPECT_THROW(XmlElement::parse(bad), Fault) << bad.substr(0, 10);
    }
}

TEST(Files, AWriteReplacesWhollyAndLeavesNoLitter) {
    const String folder = Storage::path("new/folder"), path = folder + "/note";
    // Leaves a file such as an interrupted write might, to show that it neither hinders the next
    // write nor remains in the folder.
    Files::writeText(path + ".partial", "left by a killed run");
    Files::writeText(path, "old");
    {
        // Goes out of scope with its data written but never committed. Until then readers see the
        // old text, and afterwards it must not replace the "new" that was written in the meantime.
        AtomicFile abandoned(path);
        abandoned.write("half", 4);
        EXPECT_EQ(Files::readText(path), "old");
        Files::writeText(path, "new");
    }
    EXPECT_EQ(Files::readText(path), "new");
    EXPECT_EQ(Files::namesIn(folder), List<String>{"note"});
    // `path` is a file, so nothing can be created beneath it; and a folder cannot be read as text.
    EXPECT_THROW(Files::writeText(path + "/below", ""), Fault);
    EXPECT_THROW(Files::readText(folder), Fault);
    for (const char* name : {"", "..", "../x", "a\\b"}) EXPECT_FALSE(Paths::isPlainName(name)) << name;
}

TEST(Files, ALaterWriteCountsAsWrittenAndIsAwaitedByReaders) {
    const String folder = Storage::path("later"), path = folder + "/picture", blocked = folder + "/file/below";
    Files::writeText(folder + "/file", "");
    Log::record();
    std::atomic<bool> isReleased = false;
    // Holds the background write open until the flag is set, so the checks below run while it is
    // still pending.
    Files::writeLater(path, [&] {
        while (!isReleased) std::this_thread::yield();
        return std::string("slow");
    });
    // The parent of this path is a regular file, so the write is bound to fail, and does so away
    // from the caller.
    Files::writeLater(blocked, [] { return std::string("lost"); });
    EXPECT_TRUE(Files::exists(path));
    // Another thread has to open the gate, since the calls below block this one until the write is
    // done. The delay makes it likely that they really wait.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        isReleased = true;
    });
    EXPECT_EQ(Files::namesIn(folder), (List<String>{"file", "picture"}));
    EXPECT_EQ(Files::readText(path), "slow");
    // Joined before the flag leaves scope, as the thread refers to it; destroying a thread that is
    // still joinable would end the program.
    release.join();
    Files::finishWrites();
    EXPECT_FALSE(Files::exists(blocked));
    // A failed later write throws nothing to its caller; one log entry with the path is its only
    // trace.
    EXPECT_EQ(Log::count(folder + "/file"), 1);
    Files::writeLater(path, [] { return std::string("again"); });
    Files::writeText(path, "last");  // in the order of the calls
    EXPECT_EQ(Files::readText(path), "last");
}

TEST(Preferences, AreSavedAtTheFramesEndWithTheirKinds) {
    Preferences::setInt("level", 3);
    Preferences::setFloat("volume", 1);
    Preferences::setText("이름", "하늘");
    // Running the hooks of the frame's end stands in for a frame and saves the values. The reload
    // then makes the checks read what reached the file.
    FrameHook::runAll(Stage::FrameEnd);
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("level"), 3);
    EXPECT_EQ(Preferences::getFloat("volume"), 1);
    // The volume was set as a whole 1 but stays a float through the file, so asking for an int
    // gives the fallback.
    EXPECT_EQ(Preferences::getInt("volume", -1), -1);
    EXPECT_EQ(Preferences::getText("이름"), "하늘");
}

TEST(Preferences, ACorruptFileIsSetAside) {
    // The closing brace is left out, so the file does not parse. The fallback of 1 rather than 3
    // shows that nothing was salvaged, and the copy set aside keeps the text unchanged.
    Files::writeText(Storage::path("preferences.json"), "{\"level\": 3");
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("level", 1), 1);
    EXPECT_EQ(Files::readText(Storage::path("preferences.json.corrupt")), "{\"level\": 3");
    EXPECT_EQ(Log::count("is corrupt"), 1);
}

TEST(Settings, ABadFileGivesOneClearMessageAndChangesNothing) {
    const String path = Storage::path("settings.json");
    // In the first case a valid member comes before the unknown one. Were members set while they
    // are checked, the count would be 5 and the check after the loop would fail.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"trial_count": 5, "trail": 1})", "there is no setting \"trail\""},
        {R"({"trial_count": 1.5})", "\"trial_count\" takes a whole number"},
        {"[]", "one JSON object"},
        {"{\n,", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        Files::writeText(path, text);
        const auto namesFileAndFault = testing::AllOf(testing::StartsWith(path), testing::HasSubstr(message));
        EXPECT_THAT([&] { Settings::load(path); }, testing::ThrowsMessage<Fault>(namesFileAndFault));
    }
    EXPECT_EQ(trialCount.integer(), 3);

    // A whole number for a Float setting is accepted. The new ratio stays in force for whatever
    // runs later in this process.
    Files::writeText(path, R"({"trial_ratio": 2})");
    Settings::load(path);
    EXPECT_EQ(trialRatio.number(), 2);
}

// Each test keeps its temporary files, and those of the programs that it starts, in the folder that it is given with
// its storage, which goes as it ends: in the shared temporary folder a name of its own could be another program's
// file, and removing it there took that program's file away.
TEST(Storage, ATestsTemporaryFilesLieInAFolderOfItsOwn) {
    const std::filesystem::path own = std::filesystem::path(Storage::directory()).parent_path();
    const auto isOwn = [&](const std::filesystem::path& folder) {
        const std::filesystem::path inside = std::filesystem::weakly_canonical(folder).lexically_relative(own);
        // A folder outside gives a relative path that starts with "..", and one with no relation
        // to it an empty path. The folder itself gives "." and counts as inside.
        return !inside.empty() && *inside.begin() != "..";
    };
    EXPECT_TRUE(isOwn(std::filesystem::temp_directory_path())) << std::filesystem::temp_directory_path();
    EXPECT_TRUE(isOwn(testing::TempDir())) << testing::TempDir();
}

}  // namespace
}  // namespace vq
