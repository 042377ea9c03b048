/*
 * Tests the file-backed configuration store, which opens keys one level at a time and writes typed
 * values under the open key. A second store on the same file reads the values back, matching key
 * and value names without regard to case. Reading a missing value, a value of another kind, or a
 * binary of the wrong size throws EConfig_Error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/config_store.h"
#include "support/temp_folder.h"

using platform::EConfig_Error;
using platform::TConfig_Store;

TEST(ConfigStore, KeysOpenLevelByLevelAndNamesIgnoreCase) {
    test_support::Temp_Folder folder;
    const std::string file = (folder.Path() / "sub/registry.cfg").string();
    {
        TConfig_Store store(file);
        // Without create, a missing key is not opened and no key is current, so writes throw.
        EXPECT_FALSE(store.Open_Key("Software", false));
        EXPECT_FALSE(store.Key_Open());
        EXPECT_THROW(store.Write_Integer("x", 1), EConfig_Error);
        ASSERT_TRUE(store.Open_Key("Software", true));
        ASSERT_TRUE(store.Open_Key("Maker", true));
        EXPECT_FALSE(store.Open_Key("Missing", false));  // the open key stays
        // The tab, quotes, backslash and control byte must all survive the round trip through the
        // file unchanged.
        store.Write_String("Text", std::string("tab\there \"q\" \\ \x01 end"));
        store.Write_Integer("Number", -42);
        store.Write_Double("Real", 2.5);
        store.Write_Binary("Short", {1, 2, 3});
        ASSERT_TRUE(store.Close_Key());
    }
    // The first store is destroyed before this one opens, so its writes must already be in the
    // file.
    TConfig_Store store(file);
    ASSERT_TRUE(store.Open_Key("SOFTWARE", false));
    ASSERT_TRUE(store.Open_Key("maker", false));
    EXPECT_EQ(store.Read_String("text"), std::string("tab\there \"q\" \\ \x01 end"));
    EXPECT_EQ(store.Read_Integer("NUMBER"), -42);
    EXPECT_EQ(store.Read_Double("Real"), 2.5);
    EXPECT_EQ(store.Read_Binary("Short"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_THROW(store.Read_Double("Short"), EConfig_Error);   // not 8 bytes
    EXPECT_THROW(store.Read_Integer("Text"), EConfig_Error);   // another kind
    EXPECT_THROW(store.Read_String("Nothing"), EConfig_Error); // missing
    EXPECT_TRUE(store.Value_Exists("real"));
}
