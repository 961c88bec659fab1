/*
 * Checks, for both the French and the English text tables, that file_error_text gives each listed
 * FileError a phrase of its own. It must append a given detail in brackets, and give the bare
 * phrase when there is no detail.
 */
#include "core/state/file_status_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kalven {
namespace {

// The errors whose text each table must hold; the final size check needs them to be distinct
// values.
constexpr FileError kToldErrors[] = {FileError::Truncated, FileError::BadCount, FileError::BadIndex,
                                     FileError::BadValue,  FileError::ZeroStep, FileError::TooLong,
                                     FileError::System};

// Every error told by a phrase of its own, in each table, the detail after it in brackets.
TEST(FileErrorText, EachErrorHasItsOwnPhraseInEveryTable) {
    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        TextTable texts;
        texts.OUVRE_TEXTES(std::string(KALVEN_TABLE_DIR) + "/" + language + "/KALVEN.TBL");
        std::set<std::string> phrases;
        for (FileError error : kToldErrors) {
            const std::string told = file_error_text(file_failure(error, "in English", "X = 7"), texts);
            // Everything before the bracketed detail; if the detail is absent, find gives npos,
            // the whole text is kept and the next check fails.
            const std::string phrase = told.substr(0, told.find(" (X = 7)"));
            EXPECT_EQ(told, phrase + " (X = 7)");
            EXPECT_FALSE(phrase.empty());
            EXPECT_EQ(phrase.find("???"), std::string::npos);
            phrases.insert(phrase);
            EXPECT_EQ(file_error_text(file_failure(error, "in English"), texts), phrase);
        }
        // Any two errors sharing a phrase would collapse into one set entry and make this count
        // fall short.
        EXPECT_EQ(phrases.size(), std::size(kToldErrors));
    }
}

}  // namespace
}  // namespace kalven
