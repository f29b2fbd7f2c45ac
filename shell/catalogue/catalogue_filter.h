#pragma once

#include "shell/core/catalogue_records.h"

namespace vq::app {

/// The conditions that a lesson must meet to be shown. An empty text is no condition.
struct CatalogueFilter {
    String m_search_company;  ///< kept, but never tested
    String m_search_subtype, m_search_school, m_search_grade, m_search_semester, m_search_subject, m_search_devtype;
    String m_search_topic;  ///< a part of the title

    bool passes(const sEduJsonData& record) const;
    /// Overwrites the conditions for which the settings screen has stored a choice.
    void takeStoredChoices();

private:
    bool passesGrade(const String& grade) const;
};

/// One option of a filter dropdown. Option 0, "all", has no row, so row 0 is option 1.
struct FilterChoice {
    const char* stored;  ///< in the preferences
    const char* value;   ///< in the catalogue records
};

/// The options of the dropdowns on the catalogue screen and on the settings screen.
struct FilterChoices {
    using Table = List<FilterChoice>;

    static constexpr int firstMiddleSchoolOption = 5;

    static const Table companies, kinds, semesters, subjects, lessonTypes;
    /// The grade dropdown sets both, from the same row.
    static const Table schools, grades;

    /// "" for option 0 and for one that does not exist.
    static String valueOf(const Table& table, int option);
    /// These give 0 where no option fits.
    static int optionWith(const Table& table, const String& value);
    static int gradeOptionWith(const String& school, const String& grade);
    static int storedOption(const Table& table, const char* key);
    static int storedGradeOption();
};

}  // namespace vq::app
