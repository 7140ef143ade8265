#include "fluids/property_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/data_files.h"
#include "fluids/natural_gas_components.h"
#include "record/fixed_text.h"
#include "testing/property_fixture.h"
#include "testing/scratch_dir.h"

namespace {

class PropertyDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { property_file_search_local_only(true); }
    // The switch is one variable for the whole process, so it has to be put back or later tests
    // would inherit it.
    void TearDown() override { property_file_search_local_only(false); }

    // The record numbers of the filled entries.
    std::vector<int> numbers() const {
        std::vector<int> v;
        // Empty entries are skipped wherever they stand, so entries left over from a fuller page
        // would show up in the list.
        for (const auto& e : page.entries)
            if (e.record_number != 0) v.push_back(e.record_number);
        return v;
    }
    static std::vector<int> range(int first, int last) {
        std::vector<int> v;
        // Both ends are included; a last below first, as in range(0, -1), gives an empty list.
        for (int k = first; k <= last; ++k) v.push_back(k);
        return v;
    }

    ScratchDir dir;
    PropertyPage page;
};

TEST_F(PropertyDatabaseTest, AllRecordsPageByPage) {
    // One record more than a page holds: page 1 starts at 1 x 15 + 1 = 16 and gets a single entry,
    // page 2 would start at 31.
    write_property_file(numbered_names(16));
    EXPECT_EQ(load_page(page, "", page_all, 0), 15);
    EXPECT_EQ(numbers(), range(1, 15));
    EXPECT_STREQ(page.entries[0].name, "FLUID 1");
    EXPECT_STREQ(page.entries[0].formula, "F1");
    EXPECT_EQ(load_page(page, "", page_all, 1), 1);
    EXPECT_EQ(numbers(), range(16, 16));
    EXPECT_EQ(load_page(page, "", page_all, 2), 0);
    EXPECT_EQ(numbers(), range(0, -1));
    EXPECT_EQ(load_page(page, "", 4, 0), 0);  // no such mode
}

TEST_F(PropertyDatabaseTest, ByNameFromTheFirstEntryShownCaseSensitive) {
    write_property_file(std::vector<std::string>{"METHANE", "ETHANE", "methanol", "METHANOL", "MET", "ME",
                                                 "METHYL AMINE", "PROPANE"});
    // The page is still empty, so the search starts at record 1. Record 6, "ME", is shorter than
    // the key and does not match.
    EXPECT_EQ(load_page(page, "MET", page_by_name, 0), 4);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4, 5, 7}));
    // The search starts at the record of the page's first entry.
    page.entries[0].record_number = 4;
    // Record 1, METHANE, also begins with the key but lies before the start and is left out.
    EXPECT_EQ(load_page(page, "METH", page_by_name, 0), 2);
    EXPECT_EQ(numbers(), (std::vector<int>{4, 7}));
    // Entry 0 still holds 4 here; without the clearing the search would begin there and miss
    // record 3.
    clear_page(page);
    EXPECT_EQ(load_page(page, "met", page_by_name, 0), 1);
    EXPECT_EQ(numbers(), (std::vector<int>{3}));
    clear_page(page);
    EXPECT_EQ(load_page(page, "METHANE GAS", page_by_name, 0), 0);
}

TEST_F(PropertyDatabaseTest, ByNumberFromTheKey) {
    write_property_file(numbered_names(45));
    EXPECT_EQ(load_page(page, "12", page_by_number, 0), 15);
    EXPECT_EQ(numbers(), range(12, 26));
    // Records 40 to 45 are all that remain, hence 6 entries.
    EXPECT_EQ(load_page(page, "40", page_by_number, 0), 6);
    EXPECT_EQ(numbers(), range(40, 45));
    EXPECT_EQ(load_page(page, "0", page_by_number, 0), 15);  // below 1: from the first record
    EXPECT_EQ(numbers(), range(1, 15));
    EXPECT_EQ(load_page(page, "9999", page_by_number, 0), 0);
}

TEST_F(PropertyDatabaseTest, FindRecord) {
    write_property_file(numbered_names(20));
    PropertyRecord r;
    EXPECT_EQ(find_record(17, r), 1);
    EXPECT_STREQ(r.name, "FLUID 17");
    // A buffer that holds the number already is not read again.
    set_text(r.name, "KEPT");
    EXPECT_EQ(find_record(17, r), 1);
    EXPECT_STREQ(r.name, "KEPT");
    clear_record(r);
    // The failed search reads through the whole file and leaves the last record, 20, in the
    // buffer.
    EXPECT_EQ(find_record(21, r), 0);
    // A cleared buffer holds number 0, which is no record.
    clear_record(r);
    EXPECT_EQ(find_record(0, r), 0);
    EXPECT_EQ(find_record(-3, r), 0);
}

// By the whole name, letters of either case alike; no part of a name.
TEST_F(PropertyDatabaseTest, FindRecordNamed) {
    write_property_file({"METHANE", "CARBON DIOXIDE", "N-BUTANE"});
    PropertyRecord r;
    EXPECT_EQ(find_record_named("carbon dioxide", r), 1);
    EXPECT_EQ(r.record_number, 2);
    EXPECT_EQ(find_record_named("N-Butane", r), 1);
    EXPECT_EQ(r.record_number, 3);
    EXPECT_EQ(find_record_named("CARBON", r), 0);
    EXPECT_EQ(r.record_number, 0);
    EXPECT_EQ(find_record_named("", r), 0);
}

// The start-up check of the natural-gas components' records: every record
// the table names must hold the name it gives.
TEST_F(PropertyDatabaseTest, NaturalGasRecordsCheckedByName) {
    auto read = [](int number, PropertyRecord& r) { return find_record(number, r) != 0; };
    std::vector<std::string> names = numbered_names(71);
    EXPECT_EQ(natural_gas_records_mismatched(read), (1u << 21) - 1);  // none of them holds its name
    for (const NaturalGasComponent& c : natural_gas_components)
        names[static_cast<std::size_t>(c.record_number - 1)] = std::string(c.database_name);
    names[25] = "ETHYLENE";  // record 26, methane's
    write_property_file(names);
    EXPECT_EQ(natural_gas_records_mismatched(read), 1u);
    names.resize(69);  // n-decane's record 71 missing
    names[25] = "METHANE";
    write_property_file(names);
    EXPECT_EQ(natural_gas_records_mismatched(read), 1u << 13);
}

TEST_F(PropertyDatabaseTest, PartRecordAtTheEndIsNoRecord) {
    write_property_file(numbered_names(3));
    Bytes b = get_file("property.dat");
    // Three records take 1914 bytes; with 1913 left, record 3 has only 637 of its 638.
    b.resize(b.size() - 1);
    put_file("property.dat", b);
    EXPECT_EQ(load_page(page, "", page_all, 0), 2);
    PropertyRecord r;
    EXPECT_EQ(find_record(3, r), 0);
}

TEST_F(PropertyDatabaseTest, MissingOrNotARegularFile) {
    PropertyRecord r;
    EXPECT_EQ(property_file_path(), "");
    EXPECT_EQ(load_page(page, "", page_all, 0), 0);
    EXPECT_EQ(find_record(1, r), 0);
    // A FIFO would block a plain open for ever; a directory cannot be read.
    ASSERT_EQ(::mkfifo("property.dat", 0600), 0);
    EXPECT_EQ(property_file_path(), "");
    EXPECT_EQ(load_page(page, "", page_all, 0), 0);
    // The FIFO must go before a directory can take the same name.
    std::filesystem::remove("property.dat");
    std::filesystem::create_directory("property.dat");
    EXPECT_EQ(property_file_path(), "");
    EXPECT_EQ(find_record(1, r), 0);
}

TEST_F(PropertyDatabaseTest, SearchOrderCurrentDirectoryThenBuildTree) {
    // The installed location is now tried before the build tree, so the path expected below holds
    // only when no database is installed relative to the test program.
    property_file_search_local_only(false);
    // Nothing here: the build tree's generated database (150 fluids).
    EXPECT_EQ(property_file_path(), std::string(QUORVEL_BUILD_DATA_DIR) + "/property.dat");
    PropertyRecord r;
    EXPECT_EQ(find_record(26, r), 1);
    EXPECT_STREQ(r.name, "METHANE");
    // A directory of that name is passed over.
    std::filesystem::create_directory("property.dat");
    EXPECT_EQ(property_file_path(), std::string(QUORVEL_BUILD_DATA_DIR) + "/property.dat");
    std::filesystem::remove("property.dat");
    // A file in the current directory comes first.
    write_property_file(numbered_names(2));
    EXPECT_EQ(property_file_path(), "property.dat");
    // The buffer still holds number 26, which find_record would accept without opening the
    // two-record file.
    clear_record(r);
    EXPECT_EQ(find_record(26, r), 0);
}

}  // namespace
