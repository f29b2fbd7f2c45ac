/*
 * Decides which lessons pass the chosen conditions, and translates between dropdown options,
 * stored preferences and the texts in the records. The tables are the link: option n is row n - 1,
 * and each row pairs the stored text with the record's text. takeStoredChoices goes from a
 * preference to an option to a condition, which passes then compares with a record. Schools and
 * grades are two tables read side by side, so their rows must stay in step.
 */
#include "shell/catalogue/catalogue_filter.h"

#include "engine/engine.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

constexpr FilterChoice elementarySchool{"e", DROPDOWN_SCHOOL_E}, middleSchool{"m", DROPDOWN_SCHOOL_M};

// The member pointer selects whether stored texts or record texts are compared. School and grade
// must match in the same row, because grade 3 occurs twice: with the elementary school it is row
// 0, option 1, and with the middle school row 6, option 7.
int gradeOptionBy(const char* FilterChoice::* column, const String& school, const String& grade) {
    for (int row = 0; row < FilterChoices::grades.size(); ++row) {
        if (school == FilterChoices::schools[row].*column && grade == FilterChoices::grades[row].*column)
            return row + 1;
    }
    return 0;
}

}  // namespace

const FilterChoices::Table FilterChoices::companies = {
    {"1", DROPDOWN_COMPANY_1}, {"2", DROPDOWN_COMPANY_2}, {"3", DROPDOWN_COMPANY_3}};
// Both rows have the same stored text, so only the value tells them apart; this table is of use to
// valueOf and optionWith, not to storedOption.
const FilterChoices::Table FilterChoices::kinds = {{"", DROPDOWN_SUBTYPE_1}, {"", DROPDOWN_SUBTYPE_2}};
const FilterChoices::Table FilterChoices::semesters = {{"1", "1"}, {"2", "2"}};
const FilterChoices::Table FilterChoices::subjects = {{"sc", DROPDOWN_SUBJECT_SC}, {"so", DROPDOWN_SUBJECT_SO}};
const FilterChoices::Table FilterChoices::lessonTypes = {
    {"ar", DROPDOWN_DEVTYPE_AR}, {"vr", DROPDOWN_DEVTYPE_VR}, {"360", DROPDOWN_DEVTYPE_360}};
// Four elementary rows, then three middle-school ones, matching grades row by row. A row added to
// one table needs its partner in the other, and firstMiddleSchoolOption must still point to the
// fifth.
const FilterChoices::Table FilterChoices::schools = {
    elementarySchool, elementarySchool, elementarySchool, elementarySchool, middleSchool, middleSchool, middleSchool};
const FilterChoices::Table FilterChoices::grades = {{"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"},
                                                    {"1", "1"}, {"2", "2"}, {"3", "3"}};

String FilterChoices::valueOf(const Table& table, int option) {
    // Option 0 becomes index -1, which hasIndex turns down like one past the end.
    return table.hasIndex(option - 1) ? table[option - 1].value : "";
}

int FilterChoices::optionWith(const Table& table, const String& value) {
    // A failed search gives -1, so adding 1 yields option 0, "all".
    return table.indexWhere([&](const FilterChoice& choice) { return value == choice.value; }) + 1;
}

int FilterChoices::gradeOptionWith(const String& school, const String& grade) {
    return gradeOptionBy(&FilterChoice::value, school, grade);
}

int FilterChoices::storedOption(const Table& table, const char* key) {
    const String stored = Preferences::getText(key);
    return table.indexWhere([&](const FilterChoice& choice) { return stored == choice.stored; }) + 1;
}

int FilterChoices::storedGradeOption() {
    return gradeOptionBy(&FilterChoice::stored, Preferences::getText(SETTING_SCHOOL),
                         Preferences::getText(SETTING_GRADE));
}

bool CatalogueFilter::passes(const sEduJsonData& record) const {
    const auto meets = [](const String& value, const String& wanted) { return wanted.empty() || value == wanted; };
    return meets(record.subtype, m_search_subtype) && meets(record.school, m_search_school) &&
           meets(record.semester, m_search_semester) && meets(record.subject, m_search_subject) &&
           meets(record.devtype, m_search_devtype) && passesGrade(record.grade) &&
           contains(record.topic, m_search_topic);
}

// An elementary grade must match exactly. Without a school, or for middle-school science, it is
// enough that the record's grade contains the wanted one. Middle school without a subject ignores
// the grade.
bool CatalogueFilter::passesGrade(const String& grade) const {
    if (m_search_grade.empty()) return true;
    if (m_search_school == DROPDOWN_SCHOOL_E) return grade == m_search_grade;
    if (m_search_school != DROPDOWN_SCHOOL_M || m_search_subject == DROPDOWN_SUBJECT_SC) {
        return contains(grade, m_search_grade);
    }
    // Middle-school social studies comes in two volumes, taught in the first and the third year.
    if (m_search_subject != DROPDOWN_SUBJECT_SO || m_search_grade == "2") return true;
    // The record's grade is the volume here: year 1 looks for "1" and year 3 for "2", while year 2
    // has already accepted both.
    return contains(grade, m_search_grade == "1" ? "1" : "2");
}

void CatalogueFilter::takeStoredChoices() {
    const auto take = [](String& condition, const FilterChoices::Table& table, const char* key) {
        // Option 0 means that nothing known is stored, and the condition keeps the value it had.
        if (const int option = FilterChoices::storedOption(table, key))
            condition = FilterChoices::valueOf(table, option);
    };
    take(m_search_company, FilterChoices::companies, SETTING_COMPANY);
    take(m_search_semester, FilterChoices::semesters, SETTING_SEMESTER);
    take(m_search_subject, FilterChoices::subjects, SETTING_SUBJECT);
    take(m_search_devtype, FilterChoices::lessonTypes, SETTING_DEVTYPE);
    // School and grade are replaced together or not at all, so they remain a pair that the
    // dropdown offers.
    if (const int option = FilterChoices::storedGradeOption()) {
        m_search_school = FilterChoices::valueOf(FilterChoices::schools, option);
        m_search_grade = FilterChoices::valueOf(FilterChoices::grades, option);
    }
}

}  // namespace vq::app
