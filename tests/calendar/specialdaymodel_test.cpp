// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/specialdaymodel.h"
#include "support/casename.h"
#include "support/specialdayrecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvent {
namespace {

using ::testing::ElementsAre;

using test::Record;
using test::Table;

// Fills every slot and names each record after its index, so a test can tell from a name where the
// record stood before a removal.
TSpecialDayTable Full()
{
    TSpecialDayTable table;
    for (int i = 0; i < MaxSpecialDays; ++i)
        table[std::size_t(i)] = Record("n" + std::to_string(i));
    return table;
}

// Reads through count and name, so it sees the used records and leaves out the empty slots behind
// them.
std::vector<std::string> Names(const TSpecialDayModel& model)
{
    std::vector<std::string> names;
    for (int i = 0; i < model.count(); ++i)
        names.push_back(model.name(i));
    return names;
}

// One typed name with the result of its check. The rename flag chooses between checkRename on
// record 0 and checkNewName.
struct NameCase {
    const char* description;
    bool rename; // else a new name
    const char* typed;
    const char* name; // after cleaning
    bool backslashesRemoved;
    TNameVerdict verdict;
};

class SpecialDayNameTest : public ::testing::TestWithParam<NameCase> {};

// The table holds "Birthday" (renamed in the rename rows) and "Anniversary".
TEST_P(SpecialDayNameTest, Verdict)
{
    const auto& c = GetParam();
    // Record 0 is the one being renamed, so Birthday must stay first: the rename rows depend on
    // that position.
    const TSpecialDayModel model(Table({Record("Birthday"), Record("Anniversary")}));
    const TNameCheck check = c.rename ? model.checkRename(0, c.typed) : model.checkNewName(c.typed);
    // The cleaned name is returned with every verdict, including the refusals. Backslash is the
    // separator of the stored record, so a name must not keep one.
    EXPECT_EQ(check.name, c.name);
    EXPECT_EQ(check.backslashesRemoved, c.backslashesRemoved);
    EXPECT_EQ(check.verdict, c.verdict);
}

constexpr auto kOk = TNameVerdict::Accepted;
constexpr auto kEmpty = TNameVerdict::Empty;
constexpr auto kTaken = TNameVerdict::Taken;

// Cleaning comes before the other checks: Birth\day becomes Birthday and is then taken, and two
// backslashes become an empty name. A new name is compared exactly, so birthday is free beside
// Birthday. A rename ignores case by default, and an unchanged name is accepted. BIRTHDAY,
// however, matches the record's own old name and counts as taken.
INSTANTIATE_TEST_SUITE_P(
    SpecialDayModel, SpecialDayNameTest,
    ::testing::Values(
        NameCase{"new name", false, "Holiday", "Holiday", false, kOk},
        NameCase{"new name taken exactly", false, "Anniversary", "Anniversary", false, kTaken},
        NameCase{"new name in other case is no duplicate", false, "birthday", "birthday", false, kOk},
        NameCase{"new name empty", false, "", "", false, kEmpty},
        NameCase{"backslashes removed from a new name", false, "a\\b\\", "ab", true, kOk},
        NameCase{"only backslashes leave nothing", false, "\\\\", "", true, kEmpty},
        NameCase{"cleaned new name can be taken", false, "Birth\\day", "Birthday", true, kTaken},
        NameCase{"rename unchanged", true, "Birthday", "Birthday", false, kOk},
        NameCase{"rename to another record's name", true, "Anniversary", "Anniversary", false, kTaken},
        NameCase{"rename to another name in other case", true, "ANNIVERSARY", "ANNIVERSARY", false, kTaken},
        NameCase{"rename changing only the case finds itself", true, "BIRTHDAY", "BIRTHDAY", false, kTaken},
        NameCase{"rename to a free name", true, "Wedding", "Wedding", false, kOk},
        NameCase{"rename empty", true, "", "", false, kEmpty},
        NameCase{"rename backslashes removed", true, "We\\dding", "Wedding", true, kOk}),
    test::CaseName{});

TEST(SpecialDayModelTest, RenameUsesTheGivenCaseRule)
{
    // The dialog folds case as its toolkit does; a rule that folds nothing lets a
    // change of case through.
    const auto exact = [](std::string_view a, std::string_view b) { return a == b; };
    // The second constructor argument replaces the default comparison used for renames. With exact
    // comparison BIRTHDAY matches no record, so the verdict changes from Taken to Accepted.
    const TSpecialDayModel model(Table({Record("Birthday")}), exact);
    EXPECT_EQ(model.checkRename(0, "BIRTHDAY").verdict, kOk);
}

// The search starts at 1 and takes the first number not in use, wherever the records stand: with 1
// and 3 taken it gives 2, and with 2 and 1 taken it gives 3.
TEST(SpecialDayModelTest, ProposedNameIsTheFirstFreeNumber)
{
    EXPECT_EQ(TSpecialDayModel().proposedName(), "新的1");
    EXPECT_EQ(TSpecialDayModel(Table({Record("新的1"), Record("新的3")})).proposedName(), "新的2");
    EXPECT_EQ(TSpecialDayModel(Table({Record("新的2"), Record("新的1")})).proposedName(), "新的3");
}

TEST(SpecialDayModelTest, AddAppendsTodayUpToThirty)
{
    TSpecialDayModel model(Table({Record("a")}));
    ASSERT_TRUE(model.add("b", Date{2024, 4, 8}));
    // A new record gets the date as month/day without leading zeros and without the year, choice 1
    // with its own yellow, a comment made from the name, and the reminder switched on.
    EXPECT_EQ(model.table()[1], Record("b", "4/8", "1", "$00FFFF", "bです", "1"));
    EXPECT_FALSE(model.isFull());

    TSpecialDayModel full(Full());
    EXPECT_TRUE(full.isFull());
    // When no slot is free, add returns false and must leave the table exactly as it was.
    EXPECT_FALSE(full.add("x", Date{2024, 4, 8}));
    EXPECT_EQ(full.table(), Full());
}

TEST(SpecialDayModelTest, RemoveShiftsTheLaterRecordsUp)
{
    TSpecialDayModel model(Table({Record("a"), Record("b"), Record("c")}));
    model.remove(0);
    EXPECT_THAT(Names(model), ElementsAre("b", "c"));
    // The used records have to stay together at the front, because an empty name marks the end of
    // the table. A stale copy of c left in the last slot would show up as a second record.
    EXPECT_EQ(model.table()[2], TSpecialDay{}) << "the freed slot is empty";

    TSpecialDayModel full(Full());
    // The last slot has no later record to move up, so this checks the edge of the shift. Removing
    // index 5 afterwards moves n6 into its place and leaves two records fewer than the maximum.
    full.remove(MaxSpecialDays - 1);
    EXPECT_EQ(full.count(), MaxSpecialDays - 1);
    full.remove(5);
    EXPECT_EQ(full.name(5), "n6");
    EXPECT_EQ(full.count(), MaxSpecialDays - 2);
}

TEST(SpecialDayModelTest, RenameKeepsTheOtherFields)
{
    // Every field has a value of its own, so a rename that reset or swapped one of them would be
    // noticed.
    TSpecialDayModel model(Table({Record("a", "4/8", "3", "clRed", "note", "1")}));
    model.rename(0, "b");
    EXPECT_EQ(model.table()[0], Record("b", "4/8", "3", "clRed", "note", "1"));
}

// A stored record, whose fields are all text, and the typed values the editors get from it: month,
// day, choice, colour, comment and reminder.
struct EntryCase {
    const char* description;
    TSpecialDay record;
    TSpecialDayEntry entry;
};

class SpecialDayEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SpecialDayEntryTest, EditorsShow)
{
    const auto& c = GetParam();
    EXPECT_EQ(TSpecialDayModel(Table({c.record})).entry(0), c.entry);
}

// Each field falls back on its own. An unreadable date gives 1/1 but keeps choice 2, and an
// unreadable colour gives yellow but keeps the date. Colours hold red in the lowest byte, so clRed
// is 0x0000FF and yellow is 0x00FFFF.
INSTANTIATE_TEST_SUITE_P(
    SpecialDayModel, SpecialDayEntryTest,
    ::testing::Values(
        EntryCase{"every field read", Record("a", "4/8", "3", "clRed", "note", "1"), {4, 8, 3, 0x0000FF, "note", true}},
        EntryCase{"date that cannot be read shows 1/1", Record("a", "April 8", "2"), {1, 1, 2, 0x00FFFF, "", false}},
        EntryCase{"choice beyond 9 shows 0", Record("a", "4/8", "10"), {4, 8, 0, 0x00FFFF, "", false}},
        EntryCase{"choice that is no number shows 0", Record("a", "4/8", "x"), {4, 8, 0, 0x00FFFF, "", false}},
        EntryCase{"colour that cannot be read shows yellow",
                  Record("a", "4/8", "1", "yellowish"),
                  {4, 8, 1, 0x00FFFF, "", false}},
        EntryCase{
            "only flag 1 reminds", Record("a", "4/8", "0", "$00FFFF", "", "true"), {4, 8, 0, 0x00FFFF, "", false}}),
    test::CaseName{});

// Values from the editors, the outcome store must return, and the record it must leave behind.
struct StoreCase {
    const char* description;
    TSpecialDayEntry entry;
    TEntryOutcome outcome;
    TSpecialDay record; // after storing into Record("a", "4/8", "3", "clRed", "old", "1")
};

class SpecialDayStoreEntryTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(SpecialDayStoreEntryTest, RecordAfterwards)
{
    const auto& c = GetParam();
    // The entries are stored over this record. It must stay equal to kUnchanged, which the refused
    // rows expect to find afterwards.
    TSpecialDayModel model(Table({Record("a", "4/8", "3", "clRed", "old", "1")}));
    EXPECT_EQ(model.store(0, c.entry), c.outcome);
    EXPECT_EQ(model.table()[0], c.record);
}

// The expected record when store refuses an entry: none of the entry's fields may be written, not
// even the valid ones.
const TSpecialDay kUnchanged = Record("a", "4/8", "3", "clRed", "old", "1");

// A colour that has a name is written by name, so 0x00FF00 becomes clLime; others become eight hex
// digits, as in $00123456. The date is checked without a year, so 2/29 is valid and 2/30 is not.
// Backslashes in the comment do not refuse the entry; they are removed and the outcome reports it.
INSTANTIATE_TEST_SUITE_P(
    SpecialDayModel, SpecialDayStoreEntryTest,
    ::testing::Values(StoreCase{"every field stored",
                                {12, 31, 1, 0x00FF00, "new", false},
                                TEntryOutcome::Stored,
                                Record("a", "12/31", "1", "clLime", "new", "0")},
                      StoreCase{"29 February is a yearly date",
                                {2, 29, 0, 0x123456, "", true},
                                TEntryOutcome::Stored,
                                Record("a", "2/29", "0", "$00123456", "", "1")},
                      StoreCase{"30 February refused, record kept",
                                {2, 30, 1, 0, "x", false},
                                TEntryOutcome::DateRefused,
                                kUnchanged},
                      StoreCase{"month 13 refused", {13, 1, 1, 0, "x", false}, TEntryOutcome::DateRefused, kUnchanged},
                      StoreCase{"backslashes removed from the comment",
                                {4, 8, 3, 0x0000FF, "a\\b\\c", true},
                                TEntryOutcome::StoredWithoutBackslashes,
                                Record("a", "4/8", "3", "clRed", "abc", "1")}),
    test::CaseName{});

TEST(SpecialDayModelTest, BackslashesGoFromBetweenWholeCharacters)
{
    // Whole UTF-8 characters never hold the byte of a backslash.
    EXPECT_EQ(TSpecialDayModel::WithoutBackslashes("許\\可\\"), "許可");
}

} // namespace
} // namespace morvent
