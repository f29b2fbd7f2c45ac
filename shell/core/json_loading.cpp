/*
 * Reads the catalogue, the settings, the personal lists and the list of open lessons into members
 * that other classes use. The main load, coLoadJsonFile, takes the shipped and personal files
 * first and the open list last, then sets OnInited, which FlowManager waits for; the downloads
 * begun in wake() run beside it. The catalogue is streamed through JsonReader and its result kept
 * across scenes, while the smaller documents are parsed whole. Broken or absent input yields empty
 * lists rather than a stop, and m_EduJsonKeys maps a code to its position in EduJsonDataList.
 */
#include "shell/core/json_loading.h"

#include "engine/core/json_reader.h"
#include "engine/net/net.h"
#include "shell/core/app_version.h"
#include "shell/core/request_log.h"
#include "shell/core/server_checker.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

// The id must stay first: readEntry clears the record's id by index 0, and an entry that is no map
// is reported as lacking this member. Otherwise the order affects the speed of the lookup and
// which missing member is named.
const std::pair<const char*, String sEduJsonData::*> recordMembers[] = {
    {EDUCONTENTS_ID, &sEduJsonData::id},
    {EDUCONTENTS_SCHOOL, &sEduJsonData::school},
    {EDUCONTENTS_GRADE, &sEduJsonData::grade},
    {EDUCONTENTS_SEMESTER, &sEduJsonData::semester},
    {EDUCONTENTS_SUBJECT, &sEduJsonData::subject},
    {EDUCONTENTS_TOPIC, &sEduJsonData::topic},
    {EDUCONTENTS_DEVTYPE, &sEduJsonData::devtype},
    {EDUCONTENTS_PLANTYPE, &sEduJsonData::plantype},
    {EDUCONTENTS_DESCRIPTION, &sEduJsonData::description},
    {EDUCONTENTS_COMPANY, &sEduJsonData::company},
    {EDUCONTENTS_SUBTYPE, &sEduJsonData::subtype},
    {EDUCONTENTS_UNIT, &sEduJsonData::unit},
    {EDUCONTENTS_MEMORY, &sEduJsonData::memory},
    {EDUCONTENTS_GUIDE, &sEduJsonData::guide},
    {EDUCONTENTS_ARMARKER, &sEduJsonData::armarker},
    {EDUCONTENTS_ASERVICE, &sEduJsonData::aservice},
    {EDUCONTENTS_ISERVICE, &sEduJsonData::iservice},
    {EDUCONTENTS_BUNDLE, &sEduJsonData::bundle},
    {EDUCONTENTS_YEAR, &sEduJsonData::year},
    {EDUCONTENTS_DEVELOPER, &sEduJsonData::developer},
};

/// Null for a text that is absent, empty or no JSON object; only the last is logged.
Value documentFrom(const std::optional<String>& text, StringView origin) {
    if (!text || text->empty()) return {};
    std::optional<Value> document = Json::tryParse(*text);
    if (document && document->isMap()) return std::move(*document);
    logError("{0} is malformed and is left out.", origin);
    return {};
}

Value shippedDocument(const char* name) {
    try {
        // A shipped file is expected to exist, so a read that fails is logged as an error;
        // personal files go through tryReadText, where an absent one just gives no text.
        return documentFrom(Files::readText(Paths::join(Storage::streamingDirectory(), name)), name);
    } catch (const Fault& fault) {
        logError(fault.what());
        return {};
    }
}

Value personalDocument(const char* name) { return documentFrom(JsonLoading::GetFavorJson(Storage::path(name)), name); }

Value serverDocument(const String& path) {
    const std::optional<String> text = Files::tryReadText(path);
    const Value document = documentFrom(text, Paths::fileName(path));
    if (!document.isNull()) logInfo(*text);
    return document;
}

std::optional<String> textOfMember(const Value& record, const char* name) {
    const Value& member = record[StringView(name)];
    // A number is taken as its text, so a code may stand in the file as 151001003 or "151001003".
    // Other kinds count as absent.
    return member.isText() || member.isNumber() ? std::optional(member.toText()) : std::nullopt;
}

List<String> codesIn(const Value& document, const char* arrayName) {
    List<String> codes;
    for (const Value& entry : document[StringView(arrayName)]) {
        if (const auto code = textOfMember(entry, EDUCONTENTS_ID)) {
            codes.add(*code);
        } else {
            logError("An entry of \"{0}\" has no code and is left out.", arrayName);
        }
    }
    return codes;
}

/// A record of the catalogue as read, and the first of `recordMembers` that it lacks, if any.
struct CatalogueEntry {
    sEduJsonData record;
    // An index into `recordMembers`, or its size, 20, when nothing is missing. The initial 0
    // stands for an entry that is no map, which therefore lacks the id.
    int missing = 0;
};

/// As a record's members are read from the parsed document: the last of a name holds, and only a text or a number.
CatalogueEntry readEntry(JsonReader& reader) {
    CatalogueEntry entry;
    if (reader.peek() != JsonReader::Kind::Map) {
        reader.skip();
        return entry;
    }
    bool isRead[std::size(recordMembers)] = {};
    // The members come in the order of `recordMembers`, so the one after the last found is tried first.
    size_t expected = 0;
    reader.enterMap();
    while (const std::optional<StringView> name = reader.nextMember()) {
        // Say the id was found last and the next name is the grade: index 1 is tried, then 2
        // matches. The search wraps round at the end; after 20 misses `field` is back where it
        // began, the check below fails and the member is skipped.
        size_t field = expected;
        for (size_t tried = 0; tried < std::size(recordMembers) && *name != recordMembers[field].first; ++tried) {
            field = (field + 1) % std::size(recordMembers);
        }
        if (*name != recordMembers[field].first) {
            reader.skip();
            continue;
        }
        std::optional<String> text = reader.readText();
        // A repeated member overrides the earlier one even when it is unusable: a later list makes
        // the member count as missing.
        isRead[field] = bool(text);
        if (text) entry.record.*recordMembers[field].second = std::move(*text);
        expected = (field + 1) % std::size(recordMembers);
    }
    entry.missing = int(std::ranges::find(isRead, false) - std::begin(isRead));
    // A repeated id that turned out unusable leaves the earlier text in the record. It is cleared
    // so that the log does not name a code that no longer holds.
    if (!isRead[0]) entry.record.id.clear();
    return entry;
}

/// The shipped catalogue's records, read in one pass rather than parsed into a document first, as it lists every
/// lesson. Empty if the file is malformed.
std::optional<List<CatalogueEntry>> catalogueEntries(const String& text) {
    if (text.empty()) return List<CatalogueEntry>();
    List<CatalogueEntry> entries;
    try {
        JsonReader reader(text);
        if (reader.peek() != JsonReader::Kind::Map) fail("not a map");
        reader.enterMap();
        while (const std::optional<StringView> name = reader.nextMember()) {
            if (*name != EDUCONTENTS) {
                reader.skip();
                continue;
            }
            // Of two lists the last holds; the members of a map count as its entries.
            entries.clear();
            if (reader.peek() == JsonReader::Kind::List) {
                reader.enterList();
                while (reader.nextItem()) entries.add(readEntry(reader));
            } else if (reader.peek() == JsonReader::Kind::Map) {
                reader.enterMap();
                while (reader.nextMember()) entries.add(readEntry(reader));
            } else {
                reader.skip();
            }
        }
        reader.end();
    } catch (const Fault&) {
        // A fault anywhere gives up the records read so far, so the grid never gets a part of a
        // broken file.
        return std::nullopt;
    }
    return entries;
}

/// The records of a shipped catalogue that the grid takes, in its order and without their favourite marks, and what
/// reading them logs.
struct ListedRecords {
    String text;
    bool isMalformed = false;
    int entries = 0;
    List<sEduJsonData> records;
    // From a record's code to its position in `records`.
    Map<String, int> keys;
    List<String> errors;
};

ListedRecords listRecords(String text) {
    ListedRecords listed{.text = std::move(text)};
    std::optional<List<CatalogueEntry>> entries = catalogueEntries(listed.text);
    listed.isMalformed = !entries;
    if (!entries) return listed;
    listed.entries = entries->size();
    for (CatalogueEntry& entry : *entries) {
        sEduJsonData& record = entry.record;
        if (entry.missing < int(std::size(recordMembers))) {
            listed.errors.add(formatText("The catalogue record \"{0}\" has no \"{1}\" and is left out.", record.id,
                                         recordMembers[entry.missing].first));
            continue;
        }
        // Tested before the code is looked up, so a record without the "O" does not take its code
        // from a later one that has it.
        if (record.aservice != "O") continue;
        if (listed.keys.contains(record.id)) {
            listed.errors.add(
                formatText("The catalogue record \"{0}\" is there twice; the first one holds.", record.id));
            continue;
        }
        // The size before the add is the position the record will get: 0 for the first. The key
        // comes first because the move below may empty the record's id.
        listed.keys.add(record.id, listed.records.size());
        listed.records.add(std::move(record));
    }
    return listed;
}

}  // namespace

const sEduJsonData* JsonLoading::recordOf(const String& code) const {
    const int* position = m_EduJsonKeys.find(code);
    // Points into the list, so it must not be kept across a change to that list.
    return position ? &EduJsonDataList[*position] : nullptr;
}

void JsonLoading::SetUsedEduJsonDataList(const String& code) {
    const String used = code;  // the argument may be an entry of the list
    // Moves a code to the front: [A, B, C] used with C becomes [C, A, B], and a code not yet
    // listed is simply put first.
    UsedEduJsonDataList.remove(used);
    UsedEduJsonDataList.insert(0, used);
}

void JsonLoading::GetKeyAndSetFavor(const String& code, bool isFavourite) {
    if (const int* position = m_EduJsonKeys.find(code)) EduJsonDataList[*position].bFavorit = isFavourite;
}

std::optional<String> JsonLoading::GetFavorJson(const String& path) {
    const std::optional<String> text = Files::tryReadText(path);
    logInfo("GetFavorJson String : " + text.value_or(""));
    return text;
}

void JsonLoading::wake() {
    for (const char* line : {"=================", " JSON Loading ...", "================="}) logInfo(line);
    // OnInited does not wait for these two downloads, so their results may come in after the
    // catalogue is open.
    download_tester_for_filesize();
    download_version_file();
    run(coLoadJsonFile());
}

Routine JsonLoading::coLoadJsonFile() {
    co_await nextFrame();
    readSettings();
    readPersonalLists();
    // Comes after the personal lists, from which the favourite marks are taken.
    readCatalogue();

    const char* openListName = _isTestVersion ? EDUCONTENTS_OPEN_TEST_JSON : EDUCONTENTS_OPEN_JSON;
    const Ref<ServerChecker> server = ServerChecker::Instance();
    Value openList;
    if (!server->_isOpenDataServer) {
        openList = shippedDocument(openListName);
    } else if (const String address = server->openListAddress(openListName); !address.empty()) {
        const HttpRequest request = HttpRequest::get(address);
        co_await request;
        if (request.ok()) {
            openList = documentFrom(request.text(), openListName);
        } else {
            logFailedRequest(request);
        }
    }
    // An empty address, a failed request or a malformed answer leaves `openList` null, which gives
    // no codes. OnInited is set all the same, as the start-up would otherwise wait for ever.
    OpenEduJsonDataList = codesIn(openList, EDUCONTENTS);
    OnInited = true;
}

void JsonLoading::readSettings() {
    const Value settings = shippedDocument(SETTING_JSON);
    if (settings.isNull()) return;
    const auto member = [&](const char* name) { return textOfMember(settings, name).value_or(""); };
    SettingDataList.add({member(SETTING_TUTORIAL), member(SETTING_DEVICE), member(SETTING_NETWORK)});
}

void JsonLoading::readPersonalLists() {
    FavJsonData = personalDocument(EDUCONTENTS_FAVORIT_JSON);
    Favor1EduJsonDataList = codesIn(FavJsonData, FAVOR_1);
    Favor2EduJsonDataList = codesIn(FavJsonData, FAVOR_2);
    Favor3EduJsonDataList = codesIn(FavJsonData, FAVOR_3);
    Favor4EduJsonDataList = codesIn(FavJsonData, FAVOR_4);
    UsedEduJsonDataList = codesIn(personalDocument(EDUCONTENTS_USED_JSON), USED);
    PopulEduJsonDataList = codesIn(personalDocument(EDUCONTENTS_POPULAR_JSON), POPULAR);
}

void JsonLoading::readCatalogue() {
    std::optional<String> text;
    try {
        text = Files::readText(Paths::join(Storage::streamingDirectory(), EDUCONTENTS_INFO_JSON));
    } catch (const Fault& fault) {
        logError(fault.what());
    }
    // Kept while the file says the same, as it is read at every catalogue scene: a full build's catalogue took some
    // 4 ms of each return from a lesson to read and list again.
    static std::optional<ListedRecords> kept;
    // Being static, `kept` outlives this object, and it is listed afresh when the text differs at
    // all. Moving the text out leaves the optional engaged, so the test of `text` below still
    // holds.
    if (text && (!kept || kept->text != *text)) kept = listRecords(std::move(*text));
    const ListedRecords none;
    const ListedRecords& listed = text ? *kept : none;
    if (listed.isMalformed) logError("{0} is malformed and is left out.", EDUCONTENTS_INFO_JSON);
    logInfo("The catalogue has {0} records.", listed.entries);
    for (const String& error : listed.errors) logError(error);
    const auto isFavourite = [&](const String& code) {
        return Favor1EduJsonDataList.contains(code) || Favor2EduJsonDataList.contains(code) ||
               Favor3EduJsonDataList.contains(code) || Favor4EduJsonDataList.contains(code);
    };
    // With both lists empty the kept ones can be copied as they are, positions included. The marks
    // are set on the copy, because favourites may change between visits while `kept` stays without
    // them.
    if (EduJsonDataList.empty() && m_EduJsonKeys.empty()) {
        EduJsonDataList = listed.records;
        m_EduJsonKeys = listed.keys;
        for (sEduJsonData& record : EduJsonDataList) record.bFavorit = isFavourite(record.id);
        return;
    }
    // Records are already there, so the kept positions do not fit: with 3 present, the first one
    // added gets position 3.
    for (const sEduJsonData& record : listed.records) {
        if (m_EduJsonKeys.contains(record.id)) {
            logError("The catalogue record \"{0}\" is there twice; the first one holds.", record.id);
            continue;
        }
        m_EduJsonKeys.add(record.id, EduJsonDataList.size());
        EduJsonDataList.add(record);
        EduJsonDataList.last().bFavorit = isFavourite(record.id);
    }
}

Routine JsonLoading::download_version_file_go() {
    return coFetchServerFile(ServerChecker::Instance()->versionAddress(), "version_manage.json",
                             "[CASE3]Version SAve OK=> ", {this, &JsonLoading::LoadJsonVersion});
}

Routine JsonLoading::work_tester_for_filesize() {
    return coFetchServerFile(ServerChecker::Instance()->contentVolumeAddress(), "temp_3.json", "[CASE3]SAve OK=> ",
                             {this, &JsonLoading::LoadJsonData_3});
}

// The texts are taken by value because the routine goes on after the caller's temporaries are
// gone. `read` is called on success alone, so after a failure the members it would set keep their
// values.
Routine JsonLoading::coFetchServerFile(String address, String name, String savedLog, Callback<String> read) {
    if (address.empty()) co_return;
    const String path = Storage::path(name);
    // Fetched again at each visit, so a power cut costs no more than the next visit's download: a first visit's two
    // syncs took some 1-8 ms of its frames under load (random play of lessons that go back to the catalogue).
    const HttpRequest request = HttpRequest::download(address, path, {.durability = Durability::Unsynced});
    co_await request;
    if (!request.ok()) co_return logFailedRequest(request);
    logInfo("[CASE3]DOWN END=> " + Storage::directory());
    co_await nextFrame();
    logInfo(savedLog + path);
    read(path);
}

void JsonLoading::LoadJsonVersion(const String& path) {
    const Value document = serverDocument(path);
    if (document.isNull()) return;
    appVersion = document;

    const Value& history = document[StringView("version_history")];
    if (!history.isList() || history.size() == 0 || !history[0].isMap() || history[0].size() == 0) return;
    // Takes the first member of the first entry, whatever its name: "3.1.7" gives "3", "1" and
    // "7". A text with fewer than three parts, such as "3.1", changes none of them, and parts
    // beyond the third are ignored.
    const List<String> parts = split(history[0][0].toText(), ".");
    if (parts.size() < 3) return;
    NXT_VERSION_INFO_1 = parts[0];
    NXT_VERSION_INFO_2 = parts[1];
    NXT_VERSION_INFO_3 = parts[2];

    // Raises the stored version to this build's and never lowers it; offerApplicationUpdate
    // compares that stored version with the server's.
    const std::optional<AppVersion> stored = AppVersion::stored();
    if (!stored || *stored < AppVersion::ofThisBuild()) AppVersion::ofThisBuild().store();
}

void JsonLoading::LoadJsonData_3(const String& path) {
    // A missing or malformed file leaves the earlier sizes in place.
    if (const Value sizes = serverDocument(path); !sizes.isNull()) nodeSizeApp = sizes;
}

}  // namespace vq::app
