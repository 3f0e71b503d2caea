/*
 * Feeds small texts of "key = text" lines to a table and checks what each key then yields,
 * including when several added texts share a key.
 */
#include "ui/Core.Localization/KeyTable.h"

#include <gtest/gtest.h>

namespace Core::Localization {

namespace {

// Keeps a missing key (nullopt) apart from a key whose text is empty.
std::optional<std::string> TextOf(const KeyTable& table, std::string_view key) {
    return table.Find(key) ? std::optional(*table.Find(key)) : std::nullopt;
}

TEST(KeyTable, ReadsLines) {
    // Only the first run of equals signs splits a line, so "a = b = c" gives "b = c". "a=" defines
    // nothing, while "a =  " defines an empty text. A # starts a comment only as the very first
    // character.
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"a = 1\r\n\r\na = 2", "a", "1"},
        {"a=", "a", std::nullopt},
        {"a=\r\n", "a", std::nullopt},
        {"a =  ", "a", ""},
        {"=a=b", "a", "b"},
        {"a==b", "a", "b"},
        {"a = b = c", "a", "b = c"},
        {"  # x = y", "# x", "y"},
        {"#x = y", "#x", std::nullopt},
        {"a = one\\ntwo\rthree", "a", "one\ntwo\rthree"},
        {"a\n===", "a", std::nullopt},
        {"\uFEFFa\u00A0=\u3000b", "a", "b"},
    };
    for (const auto& [lines, key, text] : cases) {
        KeyTable table;
        table.Add(lines);
        EXPECT_EQ(TextOf(table, key), text) << lines;
    }
}

// The 1 from the first table stays even after that table is removed, because the second still
// holds the key. Only when both are gone can 4 take its place.
TEST(KeyTable, ASharedKeyKeepsItsFirstTextUntilItsLastTableGoes) {
    KeyTable table;
    const auto first = table.Add("a = 1\na = 2");
    const auto second = table.Add("a = 3");
    table.Remove(first);
    EXPECT_EQ(TextOf(table, "a"), "1");
    table.Remove(second);
    table.Add("a = 4");
    EXPECT_EQ(TextOf(table, "a"), "4");
}

} // namespace

} // namespace Core::Localization
